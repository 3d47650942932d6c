#include "vuvoved/short_services.h"

#include "lib/field/field.h"
#include "lib/field/history.h"
#include "lib/files/lines.h"
#include "lib/files/stored_values.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/help_context.h"
#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/menu/table.h"
#include "lib/speech/device.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"

namespace zelto::vuvoved {
namespace {

TipoSintesi SintesiInstallata()
{
    auto righe = LettoreRighe::DaFile(cartellaBase + "SINTVOCE.DAT");
    const std::optional<TipoSintesi> tipo =
        ValoreTra(righe.Numero(), TipoSintesi::Nessuna, TipoSintesi::Seriale);
    return tipo && !righe.Incompleto() ? *tipo : TipoSintesi::DriverAComandi;
}

} // namespace

void VuvovedoAppunto()
{
    const ComandoInUso inUso(CodiceTasto::CtrlF4);
    const CambiaTono tono(Tono::Normale);
    const PilaContesto contesto("NOTE");

    Campo campo{.descrittore = {.etichetta = "Appunto"}, .storico = std::string(storicoAppunti)};
    for (bool modificato = false;;) {
        const EsitoCampo esito = EditaCampo(campo);
        modificato |= esito.modificato;
        if (!esito.tasto.Annullato() || !modificato || Rifila(esito.valore).empty())
            return;

        const EsitoDomanda domanda = PoniDomanda(
            {.testo =
                 "Non è stato usato il tasto: Invio. L'appunto non è stato memorizzato. Vuoi memorizzarlo?"_it,
             .conEsc = true});
        // Not through the field, which after Shift+Esc would end before it had stored anything.
        if (domanda.Si())
            CopiaAppunti(RiduciSpazi(esito.valore));
        if (domanda.tasto.Confermato())
            return;
        campo.valore = esito.valore;
    }
}

void StatoBlocchi()
{
    const auto stato = [](std::string_view nome, Modifier blocco) {
        return nome + (ModificatoreAttivo(blocco) ? ": attivato." : ": non attivo.");
    };
    const ComandoInUso inUso(CodiceTasto::AltF7);
    SceltaMenu({.titolo = "Stato dei tasti",
                .voci = {stato("Blocco maiuscole", Modifier::CapsLock),
                         stato("Tastierino numerico", Modifier::NumLock),
                         stato("Blocco scorrimento", Modifier::ScrollLock)},
                .modo = ModoMenu::Lista,
                .tipo = TipoLista::Etichette});
}

void ImpostaLivelloAssistenza()
{
    const ComandoInUso inUso(CodiceTasto::CtrlF3);
    const PilaContesto contesto("LIVELLI");
    const TabellaMenu<LivelloAssistenza> livelli{
        {"Livello 1␂Più spiegazioni, minore velocità. Usalo se non conosci l'impiego di questo programma"_it,
         LivelloAssistenza::Principiante},
        {"Livello 2␂Livello medio. Usalo se hai già una discreta conoscenza di questo programma"_it,
         LivelloAssistenza::Intermedio},
        {"Livello 3␂Meno spiegazioni, più velocità. Usalo se conosci bene questo programma"_it,
         LivelloAssistenza::Esperto},
    };
    const EsitoMenu esito = SceltaMenu({.titolo = "Impostazione livello di assistenza",
                                        .voci = livelli.Voci(),
                                        .scelta = livelli.Posto(config.livelloAssistenza)});
    const auto livello = livelli.AzioneA(esito.scelta);
    if (!esito.tasto.Confermato() || !livello)
        return;

    config.livelloAssistenza = *livello;
    Parla("È stato impostato il livello"_it + NumeroConSegno(static_cast<int>(*livello)) + ".");
    SalvaConfig();
}

void ModoVoce()
{
    enum class Modo { ConVoce, ConSchermo };
    const TabellaMenu<Modo> modi{
        {"Sintesi vocale␂Impiego di un sintetizzatore di voce di tipo VELLISTRA o di tipo MERUX 2."_it,
         Modo::ConVoce},
        {"Schermo␂Uso del solo schermo da parte di un operatore vedente"_it, Modo::ConSchermo},
    };

    const ComandoInUso inUso(CodiceTasto::CtrlF12);
    const PilaContesto contesto("AUDIO");
    Tono1();
    const EsitoMenu esito =
        SceltaMenu({.titolo = "Scèlta modo di comunicazione dal ≡computer verso l'utente"_it,
                    .voci = modi.Voci(),
                    .scelta = modi.Posto(SenzaDispositivo() ? Modo::ConSchermo : Modo::ConVoce)});
    if (!esito.tasto.Confermato())
        return;

    config.tipoSintesi =
        modi.AzioneA(esito.scelta) == Modo::ConSchermo ? TipoSintesi::Nessuna : SintesiInstallata();
    InizializzaSintesi();
    SalvaConfig();
    if (const std::string_view marca = SintesiScelta().Marca(); !marca.empty())
        Parla("Attivata sintesi vocale " + std::string(marca) + ".");
}

} // namespace zelto::vuvoved
