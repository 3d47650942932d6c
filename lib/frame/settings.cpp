#include "lib/frame/settings.h"

#include "lib/files/lines.h"
#include "lib/files/stored_values.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/screen/messages.h"
#include "platform/process.h"

#include <algorithm>

namespace zelto {
namespace {

// The user's choice, while a failed device keeps this program silent.
std::optional<VoceAttiva> voceSospesa;

std::string FileConfig()
{
    return FileDati("CONFIG.DAT");
}

// These settings pick entries of tables, so a damaged file must not take them out of range.
template <class T>
T Entro(int valore, T minimo, T massimo)
{
    return ValoreTra(valore, minimo, massimo).value_or(valore < static_cast<int>(minimo) ? minimo : massimo);
}

// Tells whether the lines are whole and make sense: a device that is none of ours, or a word where a number
// belongs, leaves the user to whatever that reads as, speech off not excluded.
bool LeggiObbligatorie(LettoreRighe& file, Configurazione& letta)
{
    const int tipo = file.Numero();
    letta.tipoSintesi = Entro(tipo, TipoSintesi::Nessuna, TipoSintesi::Seriale);
    letta.voceAttiva = Entro(file.Numero(), VoceAttiva::Spenta, VoceAttiva::Ridotta);
    letta.velocita = Entro(file.Numero(), velocitaMinima, velocitaMassima);
    letta.volume = Entro(file.Numero(), volumeMinimo, volumeMassimo);
    letta.livelloAssistenza =
        Entro(file.Numero(), LivelloAssistenza::Principiante, LivelloAssistenza::Esperto);
    letta.opzioniEco = file.Numero();
    letta.formatoCifre = file.Numero();
    letta.effettiSonori = file.Numero() != 0;
    letta.oraSveglia = file.Riga();
    letta.intervalloOra = file.Numero();
    return !file.Incompleto() && !file.Danneggiato() && tipo == static_cast<int>(letta.tipoSintesi);
}

void LeggiFacoltative(LettoreRighe& file)
{
    config.colonneSchermo = !file.Finito() && file.Numero() == 40 ? 40 : 80;
    if (!file.Finito())
        config.caratteriGrandi = file.Numero() != 0;
    if (!file.Finito())
        config.valoreRiservato = file.Numero();
    if (!file.Finito())
        config.modoTastiera = static_cast<ModoTastiera>(file.Numero());
    if (config.modoTastiera == ModoTastiera::FrecceAttive)
        config.modoTastiera = ModoTastiera::FrecceNeiMenu;
}

} // namespace

bool ConfigSalvata()
{
    // A file that lacks a line that every program needs would stop them all, so it counts as none; so does
    // a damaged one, so that the user is welcomed anew rather than left in silence.
    auto file = LettoreRighe::DaFile(FileConfig());
    Configurazione letta;
    return LeggiObbligatorie(file, letta);
}

void CaricaConfig()
{
    auto file = LettoreRighe::DaFile(FileConfig());
    LeggiObbligatorie(file, config);
    if (file.Incompleto())
        platform::Stop("Le impostaziòni màncano, o sono incomplète: "_it + FileConfig());
    LeggiFacoltative(file);
    voceSospesa.reset();

    ImpostaColonneVideo(config.colonneSchermo);
    platform::SetScreenSize({.columns = config.colonneSchermo, .rows = platform::CurrentScreenSize().rows});
    CaricaVariabili();
}

void SalvaConfig()
{
    const VoceAttiva voce = VoceAccesa() ? config.voceAttiva : voceSospesa.value_or(VoceAttiva::Spenta);
    const auto salvata = ScrittoreRighe()
                             .Numero(static_cast<int>(config.tipoSintesi))
                             .Numero(static_cast<int>(voce))
                             .Numero(config.velocita)
                             .Numero(config.volume)
                             .Numero(static_cast<int>(config.livelloAssistenza))
                             .Numero(config.opzioniEco)
                             .Numero(config.formatoCifre)
                             .Numero(config.effettiSonori)
                             .Riga(config.oraSveglia)
                             .Numero(config.intervalloOra)
                             .Numero(config.colonneSchermo)
                             .Numero(config.caratteriGrandi)
                             .Numero(config.valoreRiservato)
                             .Numero(static_cast<int>(config.modoTastiera))
                             .Salva(FileConfig());
    if (!salvata)
        MessaggioErrore("Attenziòne. Non è stato possìbile salvàre le impostaziòni."_it);
}

void SospendiVoce()
{
    if (VoceAccesa())
        voceSospesa = std::exchange(config.voceAttiva, VoceAttiva::Spenta);
}

} // namespace zelto
