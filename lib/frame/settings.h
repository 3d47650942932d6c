// The user's settings, DATI\CONFIG.DAT. Every program loads them at its start and after each child run,
// and whoever changes one saves them all.
#pragma once

#include <string>

namespace zelto {

enum class TipoSintesi {
    Nessuna,
    DriverAComandi,
    DriverResidente,
    SoloSchermo,
    Merux,
    Cantaluce,
    Orbanto,
    Seriale
};

// With Ridotta, speech marked as optional is skipped.
enum class VoceAttiva { Spenta, Accesa, Ridotta };

enum class LivelloAssistenza { Principiante = 1, Intermedio, Esperto };

// With FrecceNeiMenu, Left acts as Esc and Right as Enter, but only while a menu waits: it then says so
// with FrecceAttive.
enum class ModoTastiera { Normale, FrecceNeiMenu, FrecceAttive };

// The bits of opzioniEco.
namespace eco {
inline constexpr int attivo = 0x01;
inline constexpr int nomiDelleLettere = 0x02;
inline constexpr int alfabetoInternazionale = 0x04;
inline constexpr int soloIlNome = 0x08;
inline constexpr int caratteri = 0x10;
inline constexpr int parole = 0x20;
} // namespace eco

inline constexpr int velocitaMinima = 1;
inline constexpr int velocitaMassima = 20;
inline constexpr int volumeMinimo = 1;
inline constexpr int volumeMassimo = 20;

// The initial values are those of a first start.
struct Configurazione {
    TipoSintesi tipoSintesi = TipoSintesi::DriverResidente;
    VoceAttiva voceAttiva = VoceAttiva::Accesa;
    int velocita = 9;
    int volume = 10;
    LivelloAssistenza livelloAssistenza = LivelloAssistenza::Principiante;
    int opzioniEco = eco::attivo | eco::caratteri | eco::parole;
    int formatoCifre = 1;
    bool effettiSonori = true;
    std::string oraSveglia; // hh:mm, or empty
    int intervalloOra = 0;  // minutes between spoken times; 0 is never
    int colonneSchermo = 80;
    bool caratteriGrandi = false;
    int valoreRiservato = 0;
    ModoTastiera modoTastiera = ModoTastiera::Normale;

    bool operator==(const Configurazione&) const = default;
};

inline Configurazione config;

inline bool VoceAccesa()
{
    return config.voceAttiva != VoceAttiva::Spenta;
}

// The screen alone, for a sighted operator: the settings name no device to speak.
inline bool SenzaDispositivo()
{
    return config.tipoSintesi == TipoSintesi::Nessuna;
}

// The voice is on, and the settings name a device to give it, be it one that only shows what it says.
inline bool DispositivoInUso()
{
    return VoceAccesa() && !SenzaDispositivo();
}

inline bool Principiante()
{
    return config.livelloAssistenza == LivelloAssistenza::Principiante;
}

inline bool Esperto()
{
    return config.livelloAssistenza == LivelloAssistenza::Esperto;
}

// False before the first start has saved them, and when a line that every program needs is missing.
bool ConfigSalvata();

// Loads the settings and the hand-over record, and applies the screen width. Stops without settings.
void CaricaConfig();

// Tells the user when it fails.
void SalvaConfig();

// For a device that fails: silence until the settings are loaded again, while saves keep the user's choice.
void SospendiVoce();

} // namespace zelto
