/*
 * Finds the named blocks of a file by walking their headers, then turns the format fields into a
 * Formato and the sound data into a single stretch of samples. Opening reads the format first and
 * gives up before looking for the data if it cannot be decoded. Bytes come through the reader that
 * the caller supplies, which the finished sample source then owns.
 */
#include "players/suonatore/formats/wav.h"

#include <limits>
#include <utility>

namespace zelto::suonatore {
namespace {

constexpr int primoBlocco = 12;
constexpr int testaBlocco = 8;
constexpr int blocchiEsaminati = 64;

// Where the two blocks lie in the plainest file, and are taken to lie when they cannot be found.
constexpr int formatoConsueto = 20;
constexpr int datiConsueti = 44;

constexpr int formatoMinimo = 16;
constexpr int formatoEsteso = 26;
constexpr int codiceEsteso = 0xFFFE; // the true code follows the common fields

struct Blocco {
    std::int64_t inizio = 0;
    // Kept when the block is not found, since no true length is known then.
    std::int64_t lunghezza = std::numeric_limits<int>::max();
};

Blocco CercaBlocco(const LeggiByte& leggi, std::string_view nome, int inizioConsueto)
{
    // Each step passes the header, the contents and a padding byte after an odd length: a block of
    // 17 bytes at 12 puts the next header at 12 + 8 + 17 + 1 = 38.
    std::int64_t posizione = primoBlocco;
    for (int i = 0; i < blocchiEsaminati; ++i) {
        const std::string testa = leggi(posizione, testaBlocco);
        // The length follows the name directly, so the name must be given with its full four
        // characters, trailing space included.
        const std::int64_t lunghezza = LittleEndian(testa, nome.size(), 4);
        if (testa.starts_with(nome))
            return {.inizio = posizione + testaBlocco, .lunghezza = lunghezza};
        posizione += testaBlocco + lunghezza + lunghezza % 2;
    }
    return {.inizio = inizioConsueto};
}

Codifica CodificaWav(int codice)
{
    switch (codice) {
    case 1:
        return Codifica::Pcm;
    case 6:
        return Codifica::ALaw;
    case 7:
        return Codifica::MuLaw;
    case 512:
        return Codifica::CtAdpcm;
    default:
        return Codifica::Ignota;
    }
}

class CampioniWav : public Campioni {
public:
    CampioniWav(LeggiByte leggi, const Tratto& dati) : Campioni(std::move(leggi)), dati_(dati) {}

private:
    // Gives the one stretch on the first call and nothing afterwards, which ends the sound.
    std::optional<Tratto> ProssimoTratto() override { return std::exchange(dati_, std::nullopt); }

    std::optional<Tratto> dati_;
};

} // namespace

std::optional<Formato> LeggiIntestazioneWav(const LeggiByte& leggi)
{
    const std::string campi = leggi(CercaBlocco(leggi, "fmt ", formatoConsueto).inizio, formatoEsteso);
    if (campi.size() < formatoMinimo)
        return std::nullopt;

    // The extended form keeps its code at 24, which is why 26 bytes are asked for although 16 are
    // enough for a plain format.
    const bool esteso = LittleEndian(campi, 0, 2) == codiceEsteso;
    const int codice = static_cast<int>(LittleEndian(campi, esteso ? 24 : 0, 2));
    return Formato{.codice = codice,
                   .codifica = CodificaWav(codice),
                   .bit = Byte(campi, 14),
                   .canali = Byte(campi, 2),
                   .frequenza = LittleEndian(campi, 4, 4)};
}

std::unique_ptr<Campioni> ApriWav(LeggiByte leggi)
{
    const auto formato = LeggiIntestazioneWav(leggi);
    if (!formato || !formato->Decodificabile())
        return nullptr;
    // The search must come before the reader is moved into the new object.
    const Blocco dati = CercaBlocco(leggi, "data", datiConsueti);
    return std::make_unique<CampioniWav>(
        std::move(leggi), Tratto{.formato = *formato, .inizio = dati.inizio, .lunghezza = dati.lunghezza});
}

} // namespace zelto::suonatore
