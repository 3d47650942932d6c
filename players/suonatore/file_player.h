// What the four players of files share: a driver that does the playing, and a key help that is shown once.
#pragma once

#include "platform/file.h"
#include "players/suonatore/console.h"
#include "players/suonatore/driver_loader.h"
#include "players/suonatore/player.h"

#include <utility>

namespace zelto::suonatore {

template <class TipoDriver>
class RiproduttoreDiFile : public Riproduttore {
public:
    RiproduttoreDiFile(Esecuzione& esecuzione, const DriverInstallati& installati)
        : Riproduttore(esecuzione), installati_(installati)
    {
    }

    void AiutoTasti() override
    {
        if (!std::exchange(aiutoMostrato_, true))
            Stampa(titoloAiuto + Tasti() + '\n');
    }

    void Ferma() override { driver_->Ferma(); }
    bool Pausa() override { return driver_->Pausa(); }
    bool Riprendi() override { return driver_->Riprendi(); }
    bool InRiproduzione() override { return driver_->InCorso(); }

    void Rilascia() override
    {
        if (std::exchange(driverInUso_, false))
            driver_->Termina();
    }

protected:
    virtual std::string_view Tasti() const = 0;

    // Each start looks for the driver anew. False when it is missing, which is shown.
    bool CaricaDriver(std::string_view nomeFile)
    {
        driver_ = suonatore::CaricaDriver<TipoDriver>(esecuzione_, installati_, nomeFile);
        return driver_ != nullptr;
    }

    const std::string& NomeBrano() const { return esecuzione_.elenco.nomi.at(esecuzione_.branoCorrente); }

    // Not open after a failure, which is shown.
    platform::File ApriBrano()
    {
        auto file = platform::File::Open(NomeBrano(), platform::OpenMode::Read);
        if (file)
            return std::move(*file);
        Fallisci(Messaggio::FileNonAperto, NomeBrano());
        return {};
    }

    std::optional<std::string> CaricaFileIntero()
    {
        // Hundreds of times the longest piece of music.
        constexpr int dimensioneMassima = 16 << 20;

        const platform::File file = ApriBrano();
        if (!file.IsOpen())
            return std::nullopt;
        if (file.Size() > dimensioneMassima)
            Fallisci(Messaggio::MemoriaInsufficiente);
        else if (auto contenuto = file.Read(0, file.Size()))
            return std::move(*contenuto);
        else
            Fallisci(Messaggio::FileNonLetto, NomeBrano());
        return std::nullopt;
    }

    // Always on the line where the first one was.
    void ScriviFormato(std::string_view formato)
    {
        TornaA(rigaFormato_);
        CancellaRiga();
        Stampa("Formato:  " + formato + '\n');
    }

    const DriverInstallati& installati_;
    TipoDriver* driver_ = nullptr; // null until Inizializza has found it
    bool driverInUso_ = false;

private:
    bool aiutoMostrato_ = false;
    std::optional<platform::Cursor> rigaFormato_;
};

} // namespace zelto::suonatore
