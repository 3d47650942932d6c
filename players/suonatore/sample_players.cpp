// The players of digitised sound, VOC and WAV, whose drivers read the file while it plays.
#include "platform/process.h"
#include "players/suonatore/file_player.h"
#include "players/suonatore/formats/voc.h"
#include "players/suonatore/formats/wav.h"

#include <bit>

namespace zelto::suonatore {
namespace {

constexpr NumeroVersione versioneVocMinima = 0x305;

// From this version on a driver finds the card by itself, and plays the formats with codes above 4.
constexpr NumeroVersione versioneRecente = 0x400;
constexpr int ultimoCodiceSemplice = 4;

std::string Descrizione(const Formato& formato)
{
    return "  " + std::to_string(formato.bit) + " bit per campione   " +
           (formato.canali == 1 ? "MONO" : "STEREO") + "   " + std::to_string(formato.frequenza / 1000) +
           '.' + ConZeri(formato.frequenza % 1000, 3) + " kHz   " + NomeCodifica(formato.codifica);
}

class RiproduttoreDiCampioni : public RiproduttoreDiFile<DriverCampioni> {
public:
    using RiproduttoreDiFile::RiproduttoreDiFile;

    bool Suona() override
    {
        file_ = ApriBrano();
        if (!file_.IsOpen())
            return false;
        const LeggiByte leggi = [this](std::int64_t inizio, int quanti) {
            return inizio < file_.Size() ? file_.Read(static_cast<int>(inizio), quanti).ValueOr({}) : "";
        };

        const auto formato = LeggiFormato(leggi);
        if (!formato)
            return Fallisci(Messaggio::FormatoNonSupportato);
        formato_ = *formato;
        if (formato_.codice > ultimoCodiceSemplice && driver_->Versione() < versioneRecente)
            return Fallisci(Messaggio::FormatoCompresso);
        return Verifica(driver_->Suona(leggi));
    }

    void RigaFormato() override { ScriviFormato(Descrizione(formato_)); }
    void FineBrano() override { file_ = {}; }

protected:
    virtual std::optional<Formato> LeggiFormato(const LeggiByte& leggi) = 0;

    bool ImpostaScheda()
    {
        constexpr std::array messaggi{Messaggio::BlasterAssente, Messaggio::IndirizzoSbagliato,
                                      Messaggio::IrqSbagliato, Messaggio::DmaSbagliato,
                                      Messaggio::DmaAltoSbagliato};
        if (driver_->Versione() >= versioneRecente)
            return true;
        const unsigned errori = driver_->ImpostaBlaster(platform::Environment("BLASTER"));
        if (const std::size_t primo = std::countr_zero(errori); primo < messaggi.size())
            return Fallisci(messaggi[primo]);
        return errori == 0;
    }

    // Once started, the driver is ended again by Rilascia whatever fails after.
    bool AvviaDriver()
    {
        driverInUso_ = true;
        if (!Verifica(driver_->Inizializza()))
            return false;
        auto buffer = AllocaBufferDma(kilobyteBufferDma);
        if (!buffer)
            return Fallisci(Messaggio::MemoriaPerDma);
        return Verifica(driver_->ImpostaBufferDma(std::move(*buffer)));
    }

private:
    bool Verifica(bool riuscito)
    {
        if (!riuscito)
            ErroreDaDriver(esecuzione_, driver_->UltimoErrore());
        return riuscito;
    }

    platform::File file_;
    Formato formato_;
};

class RiproduttoreVoc : public RiproduttoreDiCampioni {
public:
    using RiproduttoreDiCampioni::RiproduttoreDiCampioni;

    bool Inizializza() override
    {
        if (!CaricaDriver(driverVoc))
            return false;
        if (driver_->Versione() < versioneVocMinima)
            return Fallisci(Messaggio::DriverVocVecchio);
        return ImpostaScheda() && !ErroreDaDriver(esecuzione_, driver_->UltimoErrore()) && AvviaDriver();
    }

    void RigaFormato() override
    {
        if (piuBlocchi_)
            ScriviFormato("BLOCCHI MULTIPLI ");
        else
            RiproduttoreDiCampioni::RigaFormato();
    }

    bool InterrompiRipetizione(bool aFineGiro) override
    {
        driver_->InterrompiRipetizione(!aFineGiro);
        return true;
    }

private:
    std::optional<Formato> LeggiFormato(const LeggiByte& leggi) override
    {
        const auto intestazione = LeggiIntestazioneVoc(leggi);
        if (!intestazione)
            return std::nullopt;
        piuBlocchi_ = intestazione->piuBlocchi;
        return intestazione->formato;
    }

    std::string_view Tasti() const override
    {
        return "    [Esc]    -Per fermare e uscire     [P]   -Suona il file precedente\n\n"
               "    [Spazio] -Pausa                    [N]   -Suona il file successivo\n\n"
               "    [C]      -Continua                 [B]   -Interrompe subito il ciclo \n"
               "                                              continuo attuale\n"
               "    [> o <]  -Seleziona i file e\n"
               "              attiva il tasto Invio per suonare\n";
    }

    bool piuBlocchi_ = false;
};

class RiproduttoreWav : public RiproduttoreDiCampioni {
public:
    using RiproduttoreDiCampioni::RiproduttoreDiCampioni;

    bool Inizializza() override
    {
        if (!CaricaDriver(driverWav))
            return false;
        return ImpostaScheda() && AvviaDriver();
    }

private:
    std::optional<Formato> LeggiFormato(const LeggiByte& leggi) override
    {
        return LeggiIntestazioneWav(leggi);
    }

    std::string_view Tasti() const override
    {
        return "    [Esc]    -Per fermare e uscire    [P]   -Suona il file precedente\n\n"
               "    [Spazio] -Per interrompere        [N]   -Suona il file successivo\n\n"
               "    [> o <]  -Seleziona i file e      [C]   -Continua\n"
               "              attiva il tasto Invio per suonare\n";
    }
};

} // namespace

std::unique_ptr<Riproduttore> CreaRiproduttoreVoc(Esecuzione& esecuzione, const DriverInstallati& installati)
{
    return std::make_unique<RiproduttoreVoc>(esecuzione, installati);
}

std::unique_ptr<Riproduttore> CreaRiproduttoreWav(Esecuzione& esecuzione, const DriverInstallati& installati)
{
    return std::make_unique<RiproduttoreWav>(esecuzione, installati);
}

} // namespace zelto::suonatore
