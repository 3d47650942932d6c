/*
 * Walks the chain of blocks in a VOC file and hands the runs of sound and silence to Campioni.
 * LeggiBlocco takes one block apart, and FormatoDi works out the format of a sound from it and
 * from an extended block before it. CampioniVoc keeps the position, the pending extended block and
 * the current loop from one call to the next. ApriVoc looks ahead through the blocks before it
 * creates one, while LeggiIntestazioneVoc only describes the first sound.
 */
#include "players/suonatore/formats/voc.h"

#include <array>
#include <utility>

namespace zelto::suonatore {
namespace {

// The order is that of the type byte in the file, which is cast to this enum and also indexes
// campiPerTipo.
enum class Tipo { Fine, Suono, Seguito, Silenzio, Segno, Testo, Ripeti, FineRipeti, Esteso, NuovoSuono };

constexpr int primoBlocco = 26;
constexpr int testaBlocco = 4;
constexpr int lettiPerIntestazione = 50;
constexpr int senzaFine = 0xFFFF;

// The bytes of fields that each type has before its data.
constexpr std::array<int, 10> campiPerTipo{0, 2, 0, 3, 0, 0, 2, 0, 4, 12};

// So many blocks without a sound become a moment of silence, so that no file keeps the keys waiting.
constexpr int blocchiPerVolta = 64;
constexpr Formato pcm8{.codifica = Codifica::Pcm, .bit = 8, .canali = 1, .frequenza = 1'000};

struct Blocco {
    Tipo tipo = Tipo::Fine;
    std::string campi;
    std::int64_t inizioDati = 0;
    std::int64_t fine = 0;

    bool HaFormato() const { return tipo == Tipo::Suono || tipo == Tipo::NuovoSuono; }
};

// Nothing when the file ends within its fields. A type that does not exist ends the sound like the
// terminator.
std::optional<Blocco> LeggiBlocco(const LeggiByte& leggi, std::int64_t posizione)
{
    // Reads enough for the longest fields in one go. Past the end of the file the type reads as 0,
    // which is the terminator.
    const std::string byte = leggi(posizione, testaBlocco + campiPerTipo.back());
    const std::size_t tipo = Byte(byte, 0);
    if (tipo == 0 || tipo >= campiPerTipo.size())
        return Blocco{};

    const int campi = campiPerTipo[tipo];
    if (std::ssize(byte) < testaBlocco + campi)
        return std::nullopt;
    // The stated size includes the fields: a sound block of size 1002 has 1000 bytes of data from
    // posizione + 6. Taking at least the fields keeps the data from having a negative length and
    // the walk from standing still.
    return Blocco{.tipo = static_cast<Tipo>(tipo),
                  .campi = byte.substr(testaBlocco, campi),
                  .inizioDati = posizione + testaBlocco + campi,
                  .fine = posizione + testaBlocco + std::max<std::int64_t>(LittleEndian(byte, 1, 3), campi)};
}

Codifica CodificaVoc(int codice)
{
    constexpr std::array codifiche{Codifica::Pcm, Codifica::Adpcm4, Codifica::Adpcm3, Codifica::Adpcm2,
                                   Codifica::Pcm, Codifica::Ignota, Codifica::ALaw,   Codifica::MuLaw};
    if (codice < std::ssize(codifiche))
        return codifiche[codice];
    return codice == 512 ? Codifica::CtAdpcm : Codifica::Ignota;
}

std::int64_t Frequenza(int costanteDiTempo)
{
    // The constant is one byte, so the divisor is at least 1; 131 gives 1000000 / 125 = 8000.
    return 1'000'000 / (256 - costanteDiTempo);
}

// An extended block overrides the rate and the channels of the old-style block after it.
Formato FormatoDi(const Blocco& suono, const std::optional<Blocco>& esteso)
{
    if (suono.tipo == Tipo::NuovoSuono) {
        const int codice = static_cast<int>(LittleEndian(suono.campi, 6, 2));
        return {.codice = codice,
                .codifica = CodificaVoc(codice),
                .bit = Byte(suono.campi, 4),
                .canali = Byte(suono.campi, 5),
                .frequenza = LittleEndian(suono.campi, 0, 4)};
    }

    constexpr std::array bitPerImpaccamento{8, 4, 3, 2};
    Formato formato{.bit = 8, .canali = 1, .frequenza = Frequenza(Byte(suono.campi, 0))};
    // With an unknown packing the coding stays Ignota, which Decodificabile turns down.
    if (const int impaccamento = Byte(suono.campi, 1); impaccamento < std::ssize(bitPerImpaccamento)) {
        formato.codifica = CodificaVoc(impaccamento);
        formato.bit = bitPerImpaccamento[impaccamento];
    }
    if (esteso) {
        formato.canali = Byte(esteso->campi, 3) + 1;
        // The constant covers all channels together: 57536 with two channels gives 256000000 /
        // 8000 / 2 = 16000.
        formato.frequenza = 256'000'000 / (65'536 - LittleEndian(esteso->campi, 0, 2)) / formato.canali;
    }
    return formato;
}

class CampioniVoc : public Campioni {
public:
    explicit CampioniVoc(LeggiByte leggi) : Campioni(std::move(leggi)) {}

    // With no turns left, ChiudiGiro lets the sound run on past the end of the loop. For an
    // immediate exit the rest of the current run is dropped as well, and ProssimoTratto passes
    // over the loop's remaining runs.
    void InterrompiRipetizione(bool subito) override
    {
        if (!ciclo_)
            return;
        ciclo_->ripetizioni = 0;
        ciclo_->abbandonato = subito;
        if (subito)
            AbbandonaTratto();
    }

private:
    struct Ciclo {
        std::int64_t inizio = 0;
        std::int64_t ripetizioni = 0;
        bool sonoro = false;
        bool abbandonato = false;
    };

    std::optional<Tratto> ProssimoTratto() override
    {
        while (blocchiMuti_++ < blocchiPerVolta) {
            const Blocco blocco = LeggiBlocco(Lettore(), posizione_).value_or(Blocco{});
            // A block cut off within its fields arrives here as a terminator too.
            if (blocco.tipo == Tipo::Fine)
                return std::nullopt;
            // Moved on before Esegui, because the end of a loop sets the position back.
            posizione_ = blocco.fine;

            const auto tratto = Esegui(blocco);
            // Keeps the promise to Campioni that each run can be decoded. The loop is looked at
            // after Esegui, so once its end block has closed it, the runs behind it are heard
            // again.
            if (!tratto || tratto->lunghezza == 0 || !tratto->formato.Decodificabile() ||
                (ciclo_ && ciclo_->abbandonato))
                continue;
            if (ciclo_)
                ciclo_->sonoro = true;
            // A run shorter than a frame may come to nothing.
            if (tratto->lunghezza >= tratto->formato.canali * tratto->formato.bit / 8)
                blocchiMuti_ = 0;
            return tratto;
        }
        blocchiMuti_ = 0;
        // One frame at 1000 a second lasts a millisecond. The position is kept, so the next call
        // goes on with the block after the last one looked at.
        return Tratto{.formato = pcm8, .lunghezza = 1, .silenzio = true};
    }

    std::optional<Tratto> Esegui(const Blocco& blocco)
    {
        switch (blocco.tipo) {
        case Tipo::Suono:
        case Tipo::NuovoSuono:
            // Taking the extended block out makes it count for one sound only. The format stays
            // for the continuation blocks, and a silence in between does not alter it.
            formato_ = FormatoDi(blocco, std::exchange(esteso_, std::nullopt));
            [[fallthrough]];
        case Tipo::Seguito:
            return Tratto{.formato = formato_,
                          .inizio = blocco.inizioDati,
                          .lunghezza = blocco.fine - blocco.inizioDati};
        case Tipo::Silenzio: {
            // The field holds the length less one, and a frame here is one byte: 7999 with the
            // constant 131 is 8000 frames at 8000 a second, or one second.
            Tratto silenzio{
                .formato = pcm8, .lunghezza = LittleEndian(blocco.campi, 0, 2) + 1, .silenzio = true};
            silenzio.formato.frequenza = Frequenza(Byte(blocco.campi, 2));
            return silenzio;
        }
        case Tipo::Esteso:
            esteso_ = blocco;
            break;
        case Tipo::Ripeti:
            // The loop starts behind this block, so going back does not set the count anew. A
            // second start replaces the first: loops do not nest.
            ciclo_ = Ciclo{.inizio = blocco.fine, .ripetizioni = LittleEndian(blocco.campi, 0, 2)};
            break;
        case Tipo::FineRipeti:
            ChiudiGiro();
            break;
        default:
            break;
        }
        return std::nullopt;
    }

    void ChiudiGiro()
    {
        // A loop that has given no run is left at once, since repeating it would never give one.
        if (!ciclo_ || ciclo_->ripetizioni == 0 || !ciclo_->sonoro) {
            ciclo_.reset();
            return;
        }
        // The count is of repeats after the first pass: 2 plays the loop three times. The endless
        // value is never lowered, so only InterrompiRipetizione ends such a loop.
        if (ciclo_->ripetizioni != senzaFine)
            --ciclo_->ripetizioni;
        posizione_ = ciclo_->inizio;
    }

    std::int64_t posizione_ = primoBlocco;
    Formato formato_;
    std::optional<Blocco> esteso_;
    std::optional<Ciclo> ciclo_;
    int blocchiMuti_ = 0;
};

// Whether the file holds something to play, with its first sound in a format that can be decoded.
bool Riproducibile(const LeggiByte& leggi)
{
    std::optional<Blocco> esteso;
    bool silenzi = false;
    std::int64_t posizione = primoBlocco;
    for (int i = 0; i < blocchiPerVolta; ++i) {
        const Blocco blocco = LeggiBlocco(leggi, posizione).value_or(Blocco{});
        // Silence alone is enough to count as playable; a file without even that is not.
        if (blocco.tipo == Tipo::Fine)
            return silenzi;
        if (blocco.HaFormato())
            return FormatoDi(blocco, esteso).Decodificabile();
        if (blocco.tipo == Tipo::Esteso)
            esteso = blocco;
        silenzi = silenzi || blocco.tipo == Tipo::Silenzio;
        posizione = blocco.fine;
    }
    // No sound block among the first 64: the file is accepted, and ProssimoTratto will pass over
    // runs that cannot be decoded.
    return true;
}

} // namespace

std::optional<IntestazioneVoc> LeggiIntestazioneVoc(const LeggiByte& leggi)
{
    if (leggi(0, lettiPerIntestazione).size() < primoBlocco + testaBlocco)
        return std::nullopt;

    std::optional<Blocco> esteso;
    std::optional<Blocco> blocco = LeggiBlocco(leggi, primoBlocco);
    while (blocco && blocco->tipo == Tipo::Esteso) {
        // Extended blocks must end within the first 50 bytes, which also bounds this loop.
        if (blocco->fine >= lettiPerIntestazione)
            return std::nullopt;
        // The next block is read before the exchange, while blocco still holds the old one; the
        // last extended block is the one that counts.
        esteso = std::exchange(blocco, LeggiBlocco(leggi, blocco->fine));
    }
    if (!blocco)
        return std::nullopt;
    // A first block without a format leaves the format at its defaults.
    if (!blocco->HaFormato())
        return IntestazioneVoc{.piuBlocchi = true};
    // A terminator and the end of the file both read as 0, so neither counts as a further block.
    return IntestazioneVoc{.formato = FormatoDi(*blocco, esteso),
                           .piuBlocchi = Byte(leggi(blocco->fine, 1), 0) != 0};
}

std::unique_ptr<Campioni> ApriVoc(LeggiByte leggi)
{
    // Null when there is nothing to play or the first sound cannot be decoded.
    return Riproducibile(leggi) ? std::make_unique<CampioniVoc>(std::move(leggi)) : nullptr;
}

} // namespace zelto::suonatore
