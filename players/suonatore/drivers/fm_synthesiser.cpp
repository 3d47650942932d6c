/*
 * Turns sequencer events into register writes on an emulated OPL2 chip and lets the chip render
 * the frames. A note on a melodic channel takes one of nine voices, loads the channel's instrument
 * into its two operators and sets pitch and key; in rhythm mode channels 11 to 15 strike drums
 * through bits of one shared register, and six voices are left for melody. The voice table
 * remembers who plays what, so that releases and pitch changes find their voices again. One
 * counter dates each start and release and decides which voice is taken next.
 */
#include "players/suonatore/drivers/fm_synthesiser.h"

#include "players/suonatore/formats/bytes.h"
#include "players/suonatore/formats/cmf.h"

#include <array>

#include <adplug/nemuopl.h>

namespace zelto::suonatore {
namespace {

// The first register of each of the chip's banks.
namespace registro {
constexpr int prova = 0x01;
constexpr int carattere = 0x20;
constexpr int livello = 0x40;
constexpr int attacco = 0x60;
constexpr int rilascio = 0x80;
constexpr int frequenza = 0xA0;
constexpr int tasto = 0xB0;
constexpr int ritmo = 0xBD;
constexpr int collegamento = 0xC0;
constexpr int onda = 0xE0;
} // namespace registro

constexpr int abilitaOnde = 0x20;
constexpr int tastoPremuto = 0x20;
constexpr int modoRitmo = 0x20;
constexpr int profondita = 0xC0; // of tremolo and vibrato
constexpr int attenuazioneMassima = 0x3F;

enum class Controllo {
    Profondita = 0x63,
    Ritmo = 0x67,
    Alza = 0x68,
    Abbassa = 0x69,
    SpegniTutte = controlloSpegniTutte
};

// As a file holds it: for each bank of the operators the modulator, then the carrier; last, the connection.
using Strumento = std::array<std::uint8_t, 11>;
// The order must follow the byte pairs of Strumento: entry n of this list takes bytes 2n and 2n +
// 1.
constexpr std::array banchi{registro::carattere, registro::livello, registro::attacco, registro::rilascio,
                            registro::onda};
enum class Ruolo { Modulante, Portante };

constexpr std::array<Strumento, 8> strumentiPropri{{
    {0x01, 0x01, 0x1C, 0x00, 0xF2, 0xF2, 0x54, 0x56, 0, 0, 0x06}, // piano
    {0x22, 0x21, 0x20, 0x00, 0xF0, 0xF0, 0x08, 0x08, 0, 0, 0x00}, // organ
    {0x21, 0x21, 0x18, 0x00, 0x73, 0x81, 0x27, 0x18, 0, 0, 0x0C}, // brass
    {0x61, 0x61, 0x1E, 0x00, 0x61, 0x51, 0x15, 0x16, 1, 0, 0x08}, // strings
    {0x21, 0x61, 0x30, 0x00, 0x81, 0x71, 0x08, 0x08, 0, 0, 0x04}, // flute
    {0x03, 0x01, 0x1A, 0x00, 0xF4, 0xF3, 0x76, 0x56, 0, 0, 0x04}, // guitar
    {0x01, 0x21, 0x14, 0x00, 0xE5, 0xE2, 0x68, 0x38, 0, 0, 0x08}, // bass
    {0x07, 0x01, 0x22, 0x00, 0xF3, 0xF3, 0xF4, 0xF4, 0, 0, 0x00}, // bell
}};

constexpr Strumento tamburoProprio{0x01, 0x01, 0x04, 0x00, 0xF6, 0xF6, 0xF6, 0xF6, 0, 0, 0x00};

constexpr int numeroVoci = 9;
constexpr int vociColRitmo = 6;

// In rhythm mode the last five channels are drums, each on one operator but the first.
struct Tamburo {
    int voce;
    std::optional<Ruolo> operatore;
    int bit;
};

constexpr int primoTamburo = 11;
// Indexed by channel minus primoTamburo, so the order counts: channel 12 is the snare. Snare and
// hi-hat share voice 7, tom-tom and cymbal voice 8.
constexpr std::array<Tamburo, 5> tamburi{{
    {6, std::nullopt, 0x10},     // bass drum
    {7, Ruolo::Portante, 0x08},  // snare
    {8, Ruolo::Modulante, 0x04}, // tom-tom
    {8, Ruolo::Portante, 0x02},  // cymbal
    {7, Ruolo::Modulante, 0x01}, // hi-hat
}};

// Operator registers come in groups of six, eight addresses apart, with a voice's carrier three
// after its modulator. Voice 4 has its modulator at 8 + 1 = 9 and its carrier at 12.
int Operatore(int voce, Ruolo ruolo)
{
    return voce / 3 * 8 + voce % 3 + (ruolo == Ruolo::Portante ? 3 : 0);
}

class SintetizzatoreFm : public Sintetizzatore {
public:
    explicit SintetizzatoreFm(std::string_view strumenti) : strumenti_(strumenti)
    {
        // Without this bit an OPL2 ignores the waveform registers, and every instrument would
        // sound with plain sines.
        chip_.write(registro::prova, abilitaOnde);
        ScriviRitmo(profondita);
        // Until a program change arrives, each channel plays the program of its own number.
        for (int canale = 0; canale < numeroCanali; ++canale)
            canali_[canale].programma = canale;
    }

    void Esegui(const Evento& evento) override
    {
        if (evento.comando == Comando::AccendiNota || evento.comando == Comando::SpegniNota) {
            // A note struck again is released first, so the same note never holds two voices of a
            // channel. For a drum this clears its bit, and the chip strikes only when the bit goes
            // from 0 to 1.
            SpegniNota(evento.canale, evento.primo);
            if (evento.comando == Comando::AccendiNota)
                Percussioni(evento.canale) ? Percuoti(evento) : AccendiNota(evento);
        } else if (evento.comando == Comando::Programma) {
            canali_[evento.canale].programma = evento.primo;
        } else if (evento.comando == Comando::Inflessione) {
            // The middle value 8192 gives no bend and 0 gives two semitones down.
            Scorda(evento.canale, (evento.ValoreDoppio() - 8192) / 4096.0);
        } else if (evento.comando == Comando::Controllo) {
            Controlla(evento.canale, static_cast<Controllo>(evento.primo), evento.secondo);
        }
    }

    void Genera(std::span<platform::Frame> uscita) override
    {
        // The chip writes interleaved 16-bit samples, left then right, straight into the frames.
        // The span must not be empty, because front() is taken.
        chip_.update(&uscita.front().left, static_cast<int>(uscita.size()));
    }

    bool Percussioni(int canale) const override
    {
        return (ritmo_ & modoRitmo) != 0 && canale >= primoTamburo;
    }

private:
    struct Canale {
        int programma = 0;
        double scordatura = 0; // in semitones
    };

    struct Voce {
        bool accesa = false;
        int ultimoUso = 0;
        int canale = 0;
        int nota = 0;
    };

    Strumento StrumentoDi(int canale) const
    {
        const std::size_t programma = canali_[canale].programma;
        // The remainder keeps every program inside the eight built-in instruments: program 10 gets
        // the third. This is only the fallback for what the file does not define.
        Strumento strumento =
            Percussioni(canale) ? tamburoProprio : strumentiPropri[programma % strumentiPropri.size()];
        // The whole division leaves out an incomplete instrument at the end of the data, so the
        // copy cannot run past it.
        if (programma < strumenti_.size() / bytePerStrumento)
            std::copy_n(&strumenti_[programma * bytePerStrumento], strumento.size(), strumento.begin());
        return strumento;
    }

    // The voice that has been free for longest or, when none is, the oldest note's.
    void AccendiNota(const Evento& nota)
    {
        // In rhythm mode voices 6 to 8 belong to the drums and must not be handed to a melody.
        const std::span usabili =
            std::span(voci_).first((ritmo_ & modoRitmo) != 0 ? vociColRitmo : numeroVoci);
        // False sorts before true, so a free voice always beats a sounding one, and the lower
        // count decides among equals. With free voices dated 7 and 3 and a sounding one dated 1,
        // the voice dated 3 is taken.
        const auto scelta = std::ranges::min_element(
            usabili, {}, [](const Voce& voce) { return std::pair(voce.accesa, voce.ultimoUso); });
        const int voce = static_cast<int>(scelta - usabili.begin());

        // A stolen voice needs its key bit cleared before the new note sets it, or the chip would
        // not start a new attack. A voice already free is left as it is.
        SpegniVoce(voce);
        CaricaVoce(voce, StrumentoDi(nota.canale), nota.secondo);
        *scelta = {.accesa = true, .ultimoUso = ++usi_, .canale = nota.canale, .nota = nota.primo};
        // Intona reads pitch and key state from the table, so the entry has to be filled in before
        // this call.
        Intona(voce);
    }

    void Percuoti(const Evento& nota)
    {
        const Tamburo& tamburo = tamburi[nota.canale - primoTamburo];
        const Strumento strumento = StrumentoDi(nota.canale);
        // A drum on one operator takes the modulator's half of the instrument, even when it sounds
        // on the carrier's operator. The bass drum uses both operators like an ordinary voice.
        if (tamburo.operatore)
            CaricaOperatore(Operatore(tamburo.voce, *tamburo.operatore), strumento, Ruolo::Modulante,
                            nota.secondo);
        else
            CaricaVoce(tamburo.voce, strumento, nota.secondo);
        // The entry stays not sounding, so Intona sets the pitch without the key bit; the rhythm
        // bit written last makes the strike. Drums that share a voice share its pitch too, and the
        // latest one sets it.
        voci_[tamburo.voce] = {.canale = nota.canale, .nota = nota.primo};
        Intona(tamburo.voce);
        ScriviRitmo(ritmo_ | tamburo.bit);
    }

    // Without a note, all those of the channel.
    void SpegniNota(int canale, std::optional<int> nota)
    {
        // The drum's bit goes out whatever the note number is, since a drum channel has only one
        // drum.
        if (Percussioni(canale))
            ScriviRitmo(ritmo_ & ~tamburi[canale - primoTamburo].bit);
        for (int voce = 0; voce < numeroVoci; ++voce) {
            // Without a note the voice is compared with its own note, which is always equal, so
            // the channel alone decides.
            if (voci_[voce].canale == canale && voci_[voce].nota == nota.value_or(voci_[voce].nota))
                SpegniVoce(voce);
        }
    }

    void SpegniVoce(int voce)
    {
        // A voice already free must keep its date, or repeated releases would make it look
        // recently used.
        if (!voci_[voce].accesa)
            return;
        voci_[voce].accesa = false;
        voci_[voce].ultimoUso = ++usi_;
        // This writes the pitch again with the key bit cleared, so the note fades out at its own
        // pitch.
        Intona(voce);
    }

    void Controlla(int canale, Controllo controllo, int valore)
    {
        switch (controllo) {
        case Controllo::Profondita:
            // The two low bits of the value move to bits 6 and 7: 1 gives 0x40 and 3 gives 0xC0.
            // The rhythm mode and the drum bits stay.
            ScriviRitmo((ritmo_ & ~profondita) | (valore << 6 & profondita));
            break;
        case Controllo::Ritmo:
            // These voices change hands between melody and drums, so a melodic note still held
            // there is released before the mode is written. The write also clears all the drum
            // bits.
            for (int voce = vociColRitmo; voce < numeroVoci; ++voce)
                SpegniVoce(voce);
            ScriviRitmo((ritmo_ & profondita) | (valore != 0 ? modoRitmo : 0));
            break;
        case Controllo::Alza:
        case Controllo::Abbassa:
            // The value counts 128ths of a semitone: 64 is half a semitone up or down. It replaces
            // the channel's earlier detuning, a pitch bend included, and does not add to it.
            Scorda(canale, (controllo == Controllo::Alza ? valore : -valore) / 128.0);
            break;
        case Controllo::SpegniTutte:
            SpegniNota(canale, std::nullopt);
            break;
        }
    }

    void Scorda(int canale, double semitoni)
    {
        canali_[canale].scordatura = semitoni;
        for (int voce = 0; voce < numeroVoci; ++voce) {
            if (voci_[voce].accesa && voci_[voce].canale == canale)
                Intona(voce);
        }
    }

    // The chip takes a frequency as ten bits and an octave: the lowest octave that fits is the most exact.
    void Intona(int numero)
    {
        constexpr double frequenzaChip = 49'716;
        constexpr int passoMassimo = 1023;
        const Voce& voce = voci_[numero];
        const double hertz = 440 * std::exp2((voce.nota + canali_[voce.canale].scordatura - 69) / 12);

        // For note 69, 440 Hz gives about 9280; four halvings bring it to 580, which is 0x244, in
        // octave 4. The low byte 0x44 goes to the first register, and 0x20 | 0x10 | 0x02 = 0x32 to
        // the second while the key is down.
        double passo = hertz * (1 << 20) / frequenzaChip;
        int ottava = 0;
        for (; passo > passoMassimo && ottava < 7; ++ottava)
            passo /= 2;
        // The limit matters only in octave 7, where higher notes all stay at about 6,208 Hz.
        const int intero = std::min(static_cast<int>(std::lround(passo)), passoMassimo);
        chip_.write(registro::frequenza + numero, intero & 0xFF);
        chip_.write(registro::tasto + numero, (voce.accesa ? tastoPremuto : 0) | ottava << 2 | intero >> 8);
    }

    void CaricaVoce(int voce, const Strumento& strumento, int forza)
    {
        // A modulator's level is timbre, unless the connection lets it be heard beside the carrier.
        const bool additivo = (strumento.back() & 1) != 0;
        // A force of 127 leaves the modulator's level as the instrument has it.
        CaricaOperatore(Operatore(voce, Ruolo::Modulante), strumento, Ruolo::Modulante,
                        additivo ? forza : 127);
        CaricaOperatore(Operatore(voce, Ruolo::Portante), strumento, Ruolo::Portante, forza);
        chip_.write(registro::collegamento + voce, strumento.back() & 0x0F);
    }

    void CaricaOperatore(int operatore, const Strumento& strumento, Ruolo ruolo, int forza)
    {
        for (std::size_t banco = 0; banco < banchi.size(); ++banco) {
            int valore = strumento[2 * banco + static_cast<int>(ruolo)];
            // The level is an attenuation, so a softer note adds to it: force 63 adds 16 steps.
            // The addition stops at 0x3F, because a carry would spill into the two upper bits,
            // which hold another setting. A stored 0x3A therefore gets 5, not 16.
            if (banchi[banco] == registro::livello)
                valore += std::min((127 - forza) / 4, attenuazioneMassima - (valore & attenuazioneMassima));
            chip_.write(banchi[banco] + operatore, valore);
        }
    }

    // Depth, rhythm mode and drum bits share one register, so each change starts from the copy in
    // ritmo_. Writing the register anywhere else would leave that copy out of date.
    void ScriviRitmo(int valore)
    {
        ritmo_ = valore;
        chip_.write(registro::ritmo, valore);
    }

    CNemuopl chip_{platform::framesPerSecond};
    std::string strumenti_;
    std::array<Canale, numeroCanali> canali_{};
    std::array<Voce, numeroVoci> voci_{};
    int usi_ = 0;
    int ritmo_ = 0;
};

} // namespace

std::unique_ptr<Sintetizzatore> CreaSintetizzatoreFm(std::string_view strumenti)
{
    return std::make_unique<SintetizzatoreFm>(strumenti);
}

} // namespace zelto::suonatore
