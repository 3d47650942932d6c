// The five players behind one interface. An operation tells whether it was done: one that a player does not
// support is not, and the loop then shows nothing. Inizializza and Suona show why they failed.
#pragma once

#include "platform/code_page.h"
#include "players/suonatore/messages.h"

namespace zelto::suonatore {

inline constexpr auto titoloAiuto = "Durante la riproduzione, si può usare\n\n"_it;

class Riproduttore {
public:
    explicit Riproduttore(Esecuzione& esecuzione) : esecuzione_(esecuzione) {}
    virtual ~Riproduttore() = default;

    virtual bool Inizializza() = 0;

    // Starts the run's current entry, or its CD track.
    virtual bool Suona() = 0;

    virtual void RigaFormato() {}
    virtual void AiutoTasti() = 0;
    virtual void FineBrano() {}
    virtual void Ferma() = 0;
    virtual bool Pausa() = 0;
    virtual bool Riprendi() = 0;
    virtual bool InterrompiRipetizione(bool /*aFineGiro*/) { return false; }
    virtual void Rilascia() {}
    virtual bool InRiproduzione() { return false; }

    // The text of the status line.
    virtual std::string RigaStatoCd(std::string_view /*simbolo*/, std::string_view /*stato*/) { return {}; }
    virtual bool TracciaSuccessiva() { return false; }
    virtual bool TracciaPrecedente() { return false; }
    virtual bool Avanti(int /*secondi*/) { return false; }
    virtual bool Indietro(int /*secondi*/) { return false; }

    virtual bool ImpostaTempo(int /*passo*/) { return false; }
    virtual bool Trasponi(int /*semitoni*/) { return false; }
    virtual bool ImpostaMappatore(Mappatore /*mappatore*/) { return false; }

    bool discoInRiproduzione = false;

protected:
    // Shows the message and gives false.
    bool Fallisci(Messaggio messaggio, std::string_view argomento = {})
    {
        MostraErrore(esecuzione_, messaggio, argomento);
        return false;
    }

    Esecuzione& esecuzione_;
};

// A driver that is not installed makes Inizializza fail. The drivers outlive the player.
std::unique_ptr<Riproduttore> CreaRiproduttoreWav(Esecuzione& esecuzione, const DriverInstallati& installati);
std::unique_ptr<Riproduttore> CreaRiproduttoreVoc(Esecuzione& esecuzione, const DriverInstallati& installati);
std::unique_ptr<Riproduttore> CreaRiproduttoreMidi(Esecuzione& esecuzione,
                                                   const DriverInstallati& installati);
std::unique_ptr<Riproduttore> CreaRiproduttoreCmf(Esecuzione& esecuzione, const DriverInstallati& installati);
std::unique_ptr<Riproduttore> CreaRiproduttoreCd(Esecuzione& esecuzione);

std::string_view NomeMappatore(Mappatore mappatore);

} // namespace zelto::suonatore
