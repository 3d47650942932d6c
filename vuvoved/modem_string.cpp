#include "vuvoved/modem_string.h"

#include "lib/field/field.h"
#include "lib/frame/ports.h"
#include "lib/menu/menu.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "vuvoved/port_setup.h"
#include "vuvoved/whole_number.h"

#include <algorithm>

namespace zelto::vuvoved {
namespace {

constexpr int secondiMassimi = 255;

enum class VoceModem { Altoparlante, Volume, Linea, Attesa, Pausa, Conferma };

// These all tell whether the user confirmed.

// Each item sets the modem's command that it stands for.
bool ScegliComando(std::string& parte, std::string_view proposto, std::string_view titolo,
                   const TabellaMenu<std::string_view>& comandi)
{
    const EsitoMenu esito = SceltaMenu(
        {.titolo = std::string(titolo), .voci = comandi.Voci(), .scelta = comandi.Posto(proposto)});
    const auto comando = comandi.AzioneA(esito.scelta);
    if (esito.tasto.Confermato() && comando)
        parte = *comando;
    return esito.tasto.Confermato();
}

bool ScegliAltoparlante(std::string& parte)
{
    return ScegliComando(
        parte, parte, "Altoparlànte del mòdem"_it,
        {{"Accéso solo finché il collegaménto non si è stabilìto"_it, "M1"},
         {"Sèmpre accéso"_it, "M2"},
         {"Accéso solo dopo la composiziòne del nùmero, e finché il collegaménto non si è stabilìto"_it,
          "M3"},
         {"Sèmpre spénto"_it, "M0"}});
}

bool ScegliVolume(std::string& parte)
{
    return ScegliComando(
        parte, parte.empty() ? "L2" : parte, "Volùme dell'altoparlànte del mòdem"_it,
        {{"Mòlto bàsso"_it, "L0"}, {"Bàsso"_it, "L1"}, {"Mèdio"_it, "L2"}, {"Alto"_it, "L3"}});
}

bool ScegliControlloLinea(std::string& parte)
{
    return ScegliComando(
        parte, parte >= "X0" && parte <= "X3" ? "X3" : "X4", "Contròllo lìnea telefònica"_it,
        {{"Attivàto"_it, "X4"},
         {"Disattivàto␂Il mòdem non contròlla che ci sia il segnàle nella lìnea telefònica. "
          "Conviène disattivàre il contròllo quando si è inserìti in reti telefòniche intèrne, "
          "il cui segnàle di lìnea potrèbbe non èssere riconoscìbile dal mòdem"_it,
          "X3"}});
}

struct Tempo {
    std::string_view registro;
    std::string_view nome;
    int minimo;
    std::string_view consueto;
};

bool ChiediTempo(std::string& parte, const Tempo& tempo)
{
    const std::string limiti = "da " + std::to_string(tempo.minimo) + " a " + std::to_string(secondiMassimi);
    const std::string_view cifre = Dopo(parte, '=');
    Campo campo{.descrittore = {3, tipoCampo::numero, tempo.nome + ", in secòndi, "_it + limiti},
                .valore = std::string(cifre.empty() ? tempo.consueto : cifre),
                .storico = "MODMWAIT"};
    for (;;) {
        const EsitoCampo esito = EditaCampo(campo);
        if (esito.tasto.Annullato())
            return false;
        campo.valore = esito.valore;
        if (!esito.tasto.Confermato())
            continue;

        if (const auto secondi = NumeroIntero(esito.valore, tempo.minimo, secondiMassimi)) {
            parte = tempo.registro + std::to_string(*secondi);
            return true;
        }
        SegnaleErrore();
        FinestraParlata("Erròre. Immétti un nùmero intèro, "_it + limiti);
    }
}

bool CambiaParte(PartiModem& parti, VoceModem voce)
{
    switch (voce) {
    case VoceModem::Altoparlante:
        return ScegliAltoparlante(parti.altoparlante);
    case VoceModem::Volume:
        return ScegliVolume(parti.volume);
    case VoceModem::Linea:
        return ScegliControlloLinea(parti.linea);
    case VoceModem::Attesa:
        return ChiediTempo(parti.attesa, {"S7=", "Tèmpo di attésa"_it, 2, "30"});
    default:
        return ChiediTempo(parti.pausa, {"S8=", "Tèmpo di pàusa"_it, 0, "2"});
    }
}

TabellaMenu<VoceModem> VociModem()
{
    return {
        {"Altoparlànte del mòdem"_it, VoceModem::Altoparlante},
        {"Volùme dell'altoparlànte"_it, VoceModem::Volume},
        {"Contròllo lìnea telefònica"_it, VoceModem::Linea},
        {"Tèmpo di attésa␂Nùmero di secòndi in cui il mòdem, dopo avèr compòsto un nùmero telefònico, rimàne in attésa della rispòsta da un altro mòdem"_it,
         VoceModem::Attesa},
        {"Tèmpo di pàusa␂Nùmero di secòndi in cui il mòdem, durànte la composiziòne di un nùmero telefònico, rimàne in pàusa per ogni vìrgola inserìta nel nùmero"_it,
         VoceModem::Pausa},
        {VoceConTasto("Conférma e proségue"_it, {CodiceTasto::MaiuscInvio}), VoceModem::Conferma},
    };
}

Menu MenuModem(const TabellaMenu<VoceModem>& voci)
{
    return {
        .titolo = "Configuraziòne mòdem"_it,
        .voci = voci.Voci(),
        .funzioniLocali = {
            {{CodiceTasto::F5,
              "Scrittùra strìnga di inizializzaziòne␂Scrittùra dirètta della strìnga di inizializzaziòne del mòdem. Solo per utènti espèrti"_it}}}};
}

} // namespace

PartiModem PartiModem::DaStringa(std::string_view stringa)
{
    PartiModem parti;
    while (!stringa.empty()) {
        std::size_t lunghezza = 2;
        if (stringa.starts_with('M')) {
            parti.altoparlante = stringa.substr(0, lunghezza);
        } else if (stringa.starts_with('L')) {
            parti.volume = stringa.substr(0, lunghezza);
        } else if (stringa.starts_with('X')) {
            parti.linea = stringa.substr(0, lunghezza);
        } else if (stringa.starts_with("S7=") || stringa.starts_with("S8=")) {
            lunghezza = stringa.find_first_not_of("0123456789", 3);
            (stringa[1] == '7' ? parti.attesa : parti.pausa) = stringa.substr(0, lunghezza);
        } else if (!Contiene("&%\\/", stringa.front())) {
            // After those signs a letter names some other command.
            lunghezza = 1;
        }
        stringa.remove_prefix(std::min(lunghezza, stringa.size()));
    }
    return parti;
}

std::string PartiModem::Stringa() const
{
    return "ATS0=0" + altoparlante + volume + linea + attesa + pausa + "&C1&D2";
}

std::string StringaModem(std::string_view attuale)
{
    ConfiguraPorte(static_cast<int>(Dispositivo::Modem));

    std::string stringa = Maiuscole(TogliSpazi(attuale));
    if (stringa.empty())
        stringa = stringaModemConsueta;
    PartiModem parti = PartiModem::DaStringa(stringa);

    const TabellaMenu<VoceModem> voci = VociModem();
    for (Menu menu = MenuModem(voci);;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return stringa;
        menu.scelta = esito.scelta;

        if (esito.tasto == CodiceTasto::F5) {
            const EsitoCampo scritta =
                EditaCampo({.descrittore = {.etichetta = "Strìnga di inizializzaziòne, del mòdem"_it},
                            .valore = stringa,
                            .storico = "INIMODEM"});
            if (scritta.tasto.Confermato())
                return scritta.valore;
        } else if (const auto voce = voci.AzioneA(esito.scelta); voce == VoceModem::Conferma) {
            return parti.Stringa();
        } else if (voce && CambiaParte(parti, *voce)) {
            ++menu.scelta;
        }
    }
}

} // namespace zelto::vuvoved
