/*
 * Brings a program up in a fixed order: hooks, launcher check, keys, folders and screen, and last
 * the settings and the voice. Both entry points share Prepara; they differ in whether the settings
 * are loaded from the disk or start from the initial values.
 */
#include "lib/frame/start_up.h"

#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/input/global_commands.h"
#include "lib/input/keyboard.h"
#include "lib/libasm/disk.h"
#include "lib/menu/key_lists.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/device.h"
#include "lib/text/strings.h"
#include "platform/process.h"

#include <cstdlib>

namespace zelto {
namespace {

void RichiediLanciatore()
{
    if (!platform::Environment("ZELTOPATH").empty())
        return;
    platform::Print("Questo programma non può essere eseguito direttamente.\r\n"
                    "Eseguire il comando: ZELTO\r\n"_it);
    platform::Exit();
}

void Prepara(std::string_view nome, const Agganci& propri)
{
    programmaCorrente = nome;
    agganciNucleo = propri.nucleo;
    agganciDialoghi = propri.dialoghi;
    ElencoTastiFissi = [] { MenuTastiFissi(); };
    RichiediLanciatore();
    RiprendiTasti();
    // Registered after the launcher check, so a program turned away there never gets this far.
    std::atexit(ConsegnaTasti);
    InstallaErroreCritico();
    // Must precede CaricaConfig, which finds its file through cartellaBase.
    ImpostaCartelle();
    ImpostaAttributo(Colore::Normale);
    AzzeraLista();
}

} // namespace

void AvviaProgramma(std::string_view nome, const Agganci& propri)
{
    Prepara(nome, propri);
    CaricaConfig();
    InizializzaSintesi();
}

void PrimoAvvio(std::string_view nome, const Agganci& propri)
{
    Prepara(nome, propri);
    if (!CreaPercorso(FileDati("")))
        platform::Stop("Non è possìbile creàre la cartèlla: "_it + FileDati(""));

    config = {};
    // With that file missing or empty, the initial DriverResidente gives way to DriverAComandi
    // before the voice starts.
    if (!FileNonVuoto(cartellaBase + "DRIVERS.TTS\\TTS2.EXE"))
        config.tipoSintesi = TipoSintesi::DriverAComandi;
    ImpostaColonneVideo(config.colonneSchermo);
    InizializzaSintesi();
}

} // namespace zelto
