#include "vuvoved/port_setup.h"

#include "lib/frame/ports.h"
#include "lib/frame/settings.h"
#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/device.h"
#include "lib/speech/number_words.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "platform/printer.h"

#include <algorithm>

namespace zelto::vuvoved {
namespace {

struct Apparecchio {
    Dispositivo dispositivo;
    Literal nome;
    Literal voce;
};

// In the order of the menu.
constexpr Apparecchio apparecchi[] = {
    {Dispositivo::Modem, "mòdem"_it, "Mòdem␂Porta seriale per il collegamento con il mòdem telefònico"_it},
    {Dispositivo::Merux, "Merux 2"_it,
     "Merux 2␂Porta seriale per il collegamento con il sintetizzatore di voce: Merux 2"_it},
    {Dispositivo::Cantaluce, "Cantaluce"_it,
     "Cantaluce␂Porta seriale per il collegamento con il Cantaluce, usato come sintetizzatore di voce"_it},
    {Dispositivo::Orbanto, "Orbanto"_it,
     "Orbanto␂Porta seriale per il collegamento con il sintetizzatore di voce: Orbanto"_it},
    {Dispositivo::SintesiSeriale, "sìntesi seriàle"_it,
     "Sìntesi vocàle seriàle␂Porta seriale per il collegamento con un sintetizzatore di voce non compreso tra i precedènti, e funzionànte su pòrta seriàle"_it},
    {Dispositivo::Ricezione, "riceziòne"_it,
     "Riceziòne␂Porta seriale da impiegare per ricèvere dati da un dispositivo esterno"_it},
    {Dispositivo::Stampante, "la stampànte"_it,
     "Stampànte␂Porta parallèla a cui è collegàta la stampànte"_it},
};

constexpr int velocita[] = {300, 600, 1200, 2400, 4800, 9600, 19200};
constexpr int velocitaConsueta = 9600;

// From 1; 0 when it is not there.
int PostoDi(std::span<const int> numeri, int numero)
{
    const auto trovato = std::ranges::find(numeri, numero);
    return trovato == numeri.end() ? 0 : static_cast<int>(trovato - numeri.begin()) + 1;
}

// The numbers of the ports, looked for until the third that is absent.
std::vector<int> RilevaPorte(bool (*esiste)(int numero))
{
    std::vector<int> porte;
    for (int numero = 1, assenti = 0; assenti < 3; ++numero) {
        if (esiste(numero))
            porte.push_back(numero);
        else
            ++assenti;
    }
    return porte;
}

bool StampanteCollegata(int numero)
{
    const platform::PrinterStatus stato = platform::AskPrinter(numero);
    return stato.Selected() || stato.InputOutputError();
}

// A menu of the ports, open on the one that a line of the settings names.
Menu ElencoPorte(std::span<const int> porte, std::string_view genere, std::string_view riga)
{
    Menu menu{.scelta = PostoDi(porte, ValoreNumerico(riga))};
    for (int posto = 1; posto <= std::ssize(porte); ++posto) {
        const std::string ordinale = InizialeMaiuscola(Ordinale(posto, FormaOrdinale::Femminile));
        menu.voci.push_back(ordinale + "␂"_car + ordinale + genere + NumeroConSegno(porte[posto - 1]));
    }
    return menu;
}

// The place of the first port on which a modem answers, or 0.
int CercaModem(std::span<const int> porte)
{
    Messaggio("Attèndere,"_it);
    ChiudiPortaSintesi();
    const auto trovata = std::ranges::find_if(porte, [](int numero) {
        auto porta = platform::SerialPort::Open(numero, velocitaConsueta);
        return porta && ProvaModem(*porta);
    });
    if (VoceAccesa())
        ApriPortaSintesi(false);
    return trovata == porte.end() ? 0 : PostoDi(porte, *trovata);
}

std::optional<int> RicercaAutomatica(std::span<const int> porte)
{
    for (;;) {
        if (const int posto = CercaModem(porte)) {
            FinestraParlata("Mòdem trovàto nella "_it + Ordinale(posto, FormaOrdinale::Femminile) +
                            " pòrta seriàle"_it);
            return posto;
        }
        SegnaleErrore();
        if (PoniDomanda(
                {.testo = "Mòdem non trovàto. Sèi sicùro di avérlo collegàto e accéso? Vuòi riprovàre?"_it})
                .No())
            return std::nullopt;
    }
}

std::optional<int> ScegliPortaSeriale(const Apparecchio& apparecchio, std::string_view riga)
{
    const std::vector<int> porte = RilevaPorte(platform::SerialPortExists);
    if (porte.empty()) {
        MessaggioErrore("Non c'è nessuna porta seriàle per "_it + apparecchio.nome + ".");
        return std::nullopt;
    }

    Parla("Scègli la porta seriàle per "_it + apparecchio.nome + ":");
    Menu menu = ElencoPorte(porte, " porta seriale: COM", riga);
    menu.titolo = "Porta seriàle per "_it + apparecchio.nome;
    if (apparecchio.dispositivo == Dispositivo::Modem && porte.size() > 1)
        menu.funzioniLocali.voci = {
            {CodiceTasto::F5,
             "Ricérca automàtica␂Pròva automaticaménte tutte le pòrte seriàli per individuàre quélla a cui è collegàto il mòdem"_it}};

    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto != CodiceTasto::F5)
            return esito.tasto.Confermato() ? std::optional(porte[esito.scelta - 1]) : std::nullopt;
        menu.scelta = RicercaAutomatica(porte).value_or(esito.scelta);
    }
}

std::optional<int> ScegliVelocita(const Apparecchio& apparecchio, std::string_view riga)
{
    Parla("Velocità di trasmissione, in Baud"_it);
    const int attuale = PostoDi(velocita, ValoreNumerico(Dopo(riga, ':')));
    Menu menu{.titolo = "Velocità di trasmissione, "_it + apparecchio.nome,
              .scelta = attuale != 0 ? attuale : PostoDi(velocita, velocitaConsueta)};
    for (const int baud : velocita)
        menu.voci.push_back(std::to_string(baud) + " baud");

    const EsitoMenu esito = SceltaMenu(menu);
    return esito.tasto.Confermato() ? std::optional(velocita[esito.scelta - 1]) : std::nullopt;
}

// False when the user gives up the whole set-up, which is what Esc on the speed means.
bool ConfiguraSeriale(const Apparecchio& apparecchio, std::string& riga)
{
    const auto porta = ScegliPortaSeriale(apparecchio, riga);
    if (!porta)
        return true;
    const auto baud = ScegliVelocita(apparecchio, riga);
    if (baud)
        riga = std::to_string(*porta) + ":" + std::to_string(*baud);
    return baud.has_value();
}

void ConfiguraParallela(const Apparecchio& apparecchio, std::string& riga)
{
    const std::vector<int> porte = RilevaPorte(StampanteCollegata);
    if (porte.empty()) {
        MessaggioErrore("Non c'è nessuna porta parallèla per "_it + apparecchio.nome + ".");
        return;
    }

    Parla("Scegli la porta parallèla per "_it + apparecchio.nome + ":");
    Menu menu = ElencoPorte(porte, " porta parallela: LPT", riga);
    menu.titolo = "Porta parallèla per "_it + apparecchio.nome;
    const EsitoMenu esito = SceltaMenu(menu);
    if (esito.tasto.Confermato())
        riga = std::to_string(porte[esito.scelta - 1]);
}

std::vector<Apparecchio> ScegliApparecchi(int dispositivo)
{
    Menu menu{.titolo = "Porta da configurare", .modo = ModoMenu::Multipla};
    for (const Apparecchio& apparecchio : apparecchi) {
        if (static_cast<int>(apparecchio.dispositivo) == dispositivo)
            return {apparecchio};
        menu.voci.push_back(apparecchio.voce);
    }

    std::vector<Apparecchio> scelti;
    const MarcheMenu marche = dispositivo == 0 ? SceltaMenu(menu).marche : MarcheMenu();
    for (int indice = 1; indice <= std::ssize(apparecchi); ++indice) {
        if (marche.DellaVoce(indice) == Marca::Scelta)
            scelti.push_back(apparecchi[indice - 1]);
    }
    return scelti;
}

} // namespace

void ConfiguraPorte(int dispositivo)
{
    const std::vector<Apparecchio> scelti = ScegliApparecchi(dispositivo);
    if (scelti.empty())
        return;

    Porte porte = LeggiPorte();
    for (const Apparecchio& apparecchio : scelti) {
        std::string& riga = porte[apparecchio.dispositivo];
        if (apparecchio.dispositivo == Dispositivo::Stampante)
            ConfiguraParallela(apparecchio, riga);
        else if (!ConfiguraSeriale(apparecchio, riga))
            return;
    }
    if (!ScriviPorte(porte))
        MessaggioErrore("Attenziòne. Non è possìbile salvàre l'impostaziòne delle porte."_it);
}

} // namespace zelto::vuvoved
