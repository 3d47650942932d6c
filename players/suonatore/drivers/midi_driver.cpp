/*
 * Plays MIDI files by sending a Sequenza's events through a channel mapper to the General MIDI
 * synthesiser. Inizializza has to succeed before anything sounds or is reset, since it alone
 * provides the instrument behind the mapper. After that, Carica parses a file into a score and
 * Suona hands this score to a new sequence. Tempo and key act on the current sequence, while the
 * mapper belongs to the driver and outlasts each piece.
 */
#include "players/suonatore/drivers/midi_synthesiser.h"
#include "players/suonatore/drivers/stream.h"

#include <utility>

namespace zelto::suonatore {
namespace {

constexpr int primoCanaleBasic = 12;
constexpr int percussioniBasic = 15;
constexpr double passiPerRaddoppio = 20;

// A General MIDI synthesiser seen through a mapper.
class Mappato : public Sintetizzatore {
public:
    std::unique_ptr<SintetizzatoreMidi> strumento;
    Mappatore mappatore = Mappatore::General;

    // Only the notes are held back, so that a channel has its instrument when another mapper lets it sound.
    void Esegui(const Evento& evento) override
    {
        if (evento.comando == Comando::AccendiNota && !Suona(evento.canale))
            return;
        Evento mappato = evento;
        // Under the Basic mapper the drums on channel 15 move to channel 9, where the synthesiser
        // has its percussion. All their events move, so that a note's end follows its start.
        if (Percussioni(evento.canale))
            mappato.canale = canalePercussioni;
        strumento->Esegui(mappato);
    }

    void Genera(std::span<platform::Frame> uscita) override { strumento->Genera(uscita); }

    bool Percussioni(int canale) const override
    {
        return strumento->Percussioni(canale) ||
               (mappatore == Mappatore::Basic && canale == percussioniBasic);
    }

private:
    bool Suona(int canale) const
    {
        // Counted from 0, Extended sounds channels 0 to 9, Basic 12 to 15, and General all of
        // them.
        if (mappatore == Mappatore::Extended)
            return canale <= canalePercussioni;
        return mappatore == Mappatore::General || canale >= primoCanaleBasic;
    }
};

class DriverDiSintesi : public DriverDiFlusso<DriverMidi, Sequenza> {
public:
    NumeroVersione Versione() override { return 0x100; }
    bool DispositivoPresente() override { return platform::SoundPresent(); }
    bool ImpostaBlaster(std::string_view /*impostazione*/) override { return true; }

    void ImpostaMidi(std::string_view impostazione) override
    {
        // A setting with neither mark leaves the mapper unchanged; if both are there, the second
        // test wins.
        if (impostazione.find("MAP:E") != std::string_view::npos)
            sintetizzatore_.mappatore = Mappatore::Extended;
        if (impostazione.find("MAP:B") != std::string_view::npos)
            sintetizzatore_.mappatore = Mappatore::Basic;
    }

    ErroreMidi Inizializza() override
    {
        auto aperto = ApriSintetizzatoreMidi();
        if (const auto* errore = std::get_if<ErroreMidi>(&aperto))
            return *errore;
        sintetizzatore_.strumento = std::get<0>(std::move(aperto));
        return ErroreMidi::Nessuno;
    }

    bool Azzera() override
    {
        Ferma();
        sintetizzatore_.strumento->Azzera();
        return true;
    }

    bool Carica(std::string_view file) override
    {
        // A file that cannot be read also discards the score loaded before it.
        partitura_ = LeggiMidi(file);
        return partitura_.has_value();
    }

    bool Suona() override
    {
        if (!partitura_)
            return false;
        // The exchange leaves partitura_ empty, so each Suona needs a Carica of its own and a
        // second call in a row returns false.
        Avvia(std::make_unique<Sequenza>(*std::exchange(partitura_, std::nullopt), sintetizzatore_));
        return true;
    }

    Mappatore MappatoreInUso() override { return sintetizzatore_.mappatore; }

    bool ImpostaMappatore(Mappatore mappatore) override
    {
        // Notes must end before the mapper changes: one begun on channel 15 under General would
        // otherwise have its end sent to channel 9 under Basic.
        sintetizzatore_.strumento->SpegniTutteLeNote();
        sintetizzatore_.mappatore = mappatore;
        return true;
    }

    bool ImpostaTempo(int passo) override
    {
        Sequenza* sequenza = SorgenteAttuale();
        // Step 20 gives a speed of 2, step -20 gives 0.5 and step 0 the written tempo. Without a
        // current sequence nothing is remembered for the next one.
        if (sequenza != nullptr)
            sequenza->ImpostaVelocita(std::exp2(passo / passiPerRaddoppio));
        return sequenza != nullptr;
    }

    bool Trasponi(int semitoni) override
    {
        Sequenza* sequenza = SorgenteAttuale();
        if (sequenza != nullptr)
            sequenza->Trasponi(semitoni);
        return sequenza != nullptr;
    }

private:
    Mappato sintetizzatore_;
    std::optional<Partitura> partitura_;
};

} // namespace

std::unique_ptr<DriverMidi> CreaDriverMidi()
{
    return std::make_unique<DriverDiSintesi>();
}

} // namespace zelto::suonatore
