// What the library asks of a speech device. Each kind of device is one class in this folder, and overrides
// only what it can do.
#pragma once

#include "lib/frame/ports.h"
#include "lib/speech/voice.h"

namespace zelto {

// What it takes to find a device on a serial port.
struct DatiSeriali {
    Dispositivo dispositivo;
    std::string_view nome;  // as GRULME knows it
    std::string_view prova; // a harmless command; without one, a port that opens is proof enough
};

class Sintetizzatore {
public:
    virtual ~Sintetizzatore() = default;

    // Speaks a stretch that is not empty, and tells how many of its characters were heard.
    virtual int Pronuncia(std::string_view tratto) = 0;

    // False when its driver is missing.
    virtual bool Avvia() { return true; }

    virtual void Invia(std::string_view /*comando*/) {}
    virtual void InviaTono(Tono /*tono*/) {}
    virtual void InviaVolume() {}
    virtual void InviaInterruzione(Interruzione /*modo*/) {}

    // What callers may need to know, so that none has to ask which device it is.
    virtual bool HaVoce() const { return true; }
    virtual bool VolumeRegolabile() const { return false; }
    virtual std::optional<DatiSeriali> Seriale() const { return std::nullopt; }
    // It goes on speaking while the program works, and its silence can be waited for.
    virtual bool ParlaInSottofondo() const { return false; }
    // Its voice does not rise at a question mark, so a question is announced as one.
    virtual bool DomandeSenzaIntonazione() const { return false; }
    // The time it needs to finish a value before the command of the next tone would cut it.
    virtual double PausaDopoEtichetta() const { return 0; }
    // How much of the usual reading time a spoken box is given.
    virtual double QuotaDiLettura() const { return 1; }
    // The name that the user knows it by, told when it is chosen; empty for one that has none to tell.
    virtual std::string_view Marca() const { return {}; }
};

// The device that the settings name, or the one that speaks in its place.
Sintetizzatore& SintesiAttuale();

// The device that the settings name, even while another speaks in its place.
Sintetizzatore& SintesiScelta();

// Speaks in place of the device that the settings name, which they go on naming; nothing ends it.
void SostituisciSintesi(Sintetizzatore* sostituto);

namespace sintesi {
Sintetizzatore& Nessuna();
Sintetizzatore& DriverAComandi();
Sintetizzatore& DriverResidente();
Sintetizzatore& SoloSchermo();
Sintetizzatore& Merux();
Sintetizzatore& Cantaluce();
Sintetizzatore& Orbanto();
Sintetizzatore& Seriale();
} // namespace sintesi

// Shows what is said in the direct-output area, starting on a new line.
class EcoVideo {
public:
    void Scrivi(std::string_view testo);
    // Characters da to a of the text, each as the screen shows it within the whole: a stressed vowel is
    // shown plain before the letter that follows it, even when that letter is not shown yet.
    void Scrivi(std::string_view testo, int da, int a);

private:
    int colonna_ = 0;
};

// The row for a tone in a table of the five.
template <class Riga>
constexpr const Riga& PerTono(const std::array<Riga, 5>& tabella, Tono tono)
{
    return tabella[static_cast<int>(tono) - static_cast<int>(Tono::Normale)];
}

} // namespace zelto
