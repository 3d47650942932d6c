// The players of written music, MIDI and CMF, which load the whole file and hand it to their driver.
#include "platform/process.h"
#include "players/suonatore/file_player.h"
#include "players/suonatore/formats/cmf.h"

namespace zelto::suonatore {
namespace {

// Version 1.00, as the message for an older driver says.
constexpr NumeroVersione versioneMidiMinima = 0x100;

class RiproduttoreMidi : public RiproduttoreDiFile<DriverMidi> {
public:
    using RiproduttoreDiFile::RiproduttoreDiFile;

    // Each step relies on the one before: the driver is loaded, its version checked, its settings
    // given, the device looked for, and only then is it initialised and reset. The first failure
    // ends the sequence with its own message.
    bool Inizializza() override
    {
        if (!CaricaDriver(driverMidi))
            return false;
        if (driver_->Versione() < versioneMidiMinima)
            return Fallisci(Messaggio::DriverMidiVecchio);
        // The MIDI setting is optional and is passed on only when it has a value. BLASTER below is
        // required, and an empty value counts as missing.
        if (const std::string midi = platform::Environment("MIDI"); !midi.empty())
            driver_->ImpostaMidi(midi);

        const std::string blaster = platform::Environment("BLASTER");
        if (blaster.empty())
            return Fallisci(Messaggio::BlasterAssente);
        if (!driver_->ImpostaBlaster(blaster))
            return Fallisci(Messaggio::BlasterNonValido);
        if (!driver_->DispositivoPresente())
            return Fallisci(Messaggio::DispositivoAssente);

        // Records that the driver is in use as soon as initialisation succeeds, so the flag stays
        // true even if the reset that follows fails and the method returns false.
        driverInUso_ = !ErroreDaMidi(esecuzione_, driver_->Inizializza());
        return driverInUso_ && Azzera();
    }

    // Resets the driver before each file, but only after the file has been loaded, so a file that
    // cannot be read leaves the driver as it was.
    bool Suona() override
    {
        const auto file = CaricaFileIntero();
        if (!file || !Azzera())
            return false;
        if (!driver_->Carica(*file))
            return Fallisci(Messaggio::FormatoNonSupportato);
        // Asked for after loading, so that the format line names the mapper the driver really uses
        // with this file.
        mappatore_ = driver_->MappatoreInUso();
        return driver_->Suona() || Fallisci(Messaggio::RiproduzioneMidiFallita);
    }

    void RigaFormato() override { ScriviFormato("  " + NomeMappatore(mappatore_)); }
    bool ImpostaTempo(int passo) override { return driver_->ImpostaTempo(passo); }
    bool Trasponi(int semitoni) override { return driver_->Trasponi(semitoni); }

    bool ImpostaMappatore(Mappatore mappatore) override
    {
        // Stored first because the play loop, when this returns true, may call RigaFormato, which
        // prints the stored mapper.
        mappatore_ = mappatore;
        return driver_->ImpostaMappatore(mappatore);
    }

private:
    // Serves both the end of initialisation and the start of each file; the message appears only
    // when the driver refuses.
    bool Azzera() { return driver_->Azzera() || Fallisci(Messaggio::ResetMidiFallito); }

    std::string_view Tasti() const override
    {
        return "    [Esc]    -Per fermare e uscire      [P]       -Suona il file precedente\n\n"
               "    [Spazio] -Pausa                     [N]       -Suona il file successivo\n\n"
               "    [C]      -Continua                  [␘ o ␙]   -Cambia tempo\n\n"
               "    [> o <]  -Seleziona i file e attiva [<- o ->] -Traspone\n"
               "              il tasto Invio per suonare\n"
               "                                        [M]       -Cambia il mappatore \n"_it;
    }

    Mappatore mappatore_ = Mappatore::General;
};

// Plays through the resident FM driver. It overrides neither the tempo nor the mapper method, and
// its list of keys offers neither.
class RiproduttoreCmf : public RiproduttoreDiFile<DriverFm> {
public:
    using RiproduttoreDiFile::RiproduttoreDiFile;

    bool Inizializza() override
    {
        // This driver is resident: nothing is loaded.
        driver_ = installati_.fm.get();
        if (driver_ == nullptr)
            return Fallisci(Messaggio::DriverFmAssente);
        driverInUso_ = driver_->DispositivoPresente();
        return driverInUso_ || Fallisci(Messaggio::DispositivoAssente);
    }

    bool Suona() override
    {
        const auto file = CaricaFileIntero();
        if (!file)
            return false;
        // The file is parsed before the driver is touched, so one in a wrong format does not
        // disturb it.
        const auto cmf = LeggiCmf(*file);
        if (!cmf)
            return Fallisci(Messaggio::FormatoNonSupportato);

        // The reset comes first, as it would otherwise follow the divisor and instruments set for
        // this file. Instruments are sent only when the file has some, and the music starts last.
        driver_->Azzera();
        driver_->ImpostaDivisore(cmf->divisore);
        if (cmf->strumenti)
            driver_->ImpostaStrumenti(*cmf->strumenti);
        driver_->Suona(cmf->musica);
        return true;
    }

    bool Trasponi(int semitoni) override
    {
        driver_->Trasponi(semitoni);
        // The driver's answer is not consulted, so the play loop shows the new value each time.
        return true;
    }

private:
    std::string_view Tasti() const override
    {
        return "    [Esc]    -Per fermare e uscire       [P]       -Suona il file precedente\n\n"
               "    [Spazio] -Pausa                      [N]       -Suona il file successivo\n\n"
               "    [C]      -Continua                   [<- o ->] -Traspone\n\n"
               "    [> o <] - Seleziona i file e\n"
               "              attiva il tasto Invio per suonare\n";
    }
};

} // namespace

// The names follow the order of Mappatore, and a value outside it throws. The view stays valid
// after the return because it points at string literals, not at the local array.
std::string_view NomeMappatore(Mappatore mappatore)
{
    constexpr std::array nomi{"General MIDI", "Extended MIDI", "Basic MIDI"};
    return nomi.at(static_cast<std::size_t>(mappatore));
}

std::unique_ptr<Riproduttore> CreaRiproduttoreMidi(Esecuzione& esecuzione, const DriverInstallati& installati)
{
    return std::make_unique<RiproduttoreMidi>(esecuzione, installati);
}

std::unique_ptr<Riproduttore> CreaRiproduttoreCmf(Esecuzione& esecuzione, const DriverInstallati& installati)
{
    return std::make_unique<RiproduttoreCmf>(esecuzione, installati);
}

} // namespace zelto::suonatore
