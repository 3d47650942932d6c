#include "lib/menu/local_functions.h"

#include "lib/frame/settings.h"
#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/names.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto {
namespace {

using enum CodiceTasto;

constexpr char campoTasto = "␄"_car;
constexpr std::size_t lunghezzaMassimaTasto = 4;

bool Tra(CodiceTasto codice, CodiceTasto primo, CodiceTasto ultimo)
{
    return codice >= primo && codice <= ultimo;
}

// A numbered function is pressed with Shift, and its caller gets it without.
Tasto SenzaMaiusc(const Tasto& tasto)
{
    if (!Tra(tasto.codice, MaiuscF1, MaiuscF12))
        return tasto;
    return {static_cast<CodiceTasto>(Numero(tasto.codice) - Numero(MaiuscInvio))};
}

// The search starts at the second character, because the key may itself be a colon.
std::string_view TastoDellaFunzione(std::string_view voce)
{
    return voce.substr(0, voce.find(':', 1));
}

bool Raggiunge(const Tasto& tasto, std::string_view voce)
{
    if (tasto.codice < Invio)
        return TastoDellaFunzione(voce) == tasto.testo;
    const int numero = ValoreNumerico(voce);
    return numero == Numero(tasto.codice) || numero == Numero(SenzaMaiusc(tasto).codice);
}

std::string TitoloFunzioni(ContestoFunzioni contesto, bool elenco, std::string_view titolo)
{
    const std::string inizio = (elenco ? "Tasti per " : "") + "funziòni locàli "_it;
    switch (contesto) {
    case ContestoFunzioni::Domanda:
        return inizio + "della domànda: "_it + titolo;
    case ContestoFunzioni::Menu:
        return inizio + "del menù: "_it + titolo;
    case ContestoFunzioni::Campo:
        return inizio + "del campo: " + titolo;
    case ContestoFunzioni::Altro:
        return inizio + "della: " + titolo;
    case ContestoFunzioni::SoloTitolo:
        break;
    }
    return std::string(titolo);
}

// Any key ends a list that is reading its last line, so only the listed ones may count as functions.
Tasto ElencoFunzioni(Menu menu)
{
    menu.modo = ModoMenu::Lista;
    menu.tipo = TipoLista::Tasti;
    const Tasto tasto = SceltaMenu(menu).tasto;

    const bool elencato =
        std::ranges::any_of(menu.voci, [&](const VoceMenu& voce) { return voce.tasto == tasto; });
    if (!elencato || tasto == Invio || tasto == Sotto || tasto == AltF2 || tasto == AltF3)
        return {Esc};
    return SenzaMaiusc(tasto);
}

Tasto ScegliFunzione(const Menu& menu, bool delDialogo)
{
    const EsitoMenu esito = SceltaMenu(menu);
    if (!esito.tasto.Confermato())
        return {delDialogo ? MaiuscF2 : Esc};
    const Tasto tasto = esito.voce.tasto.value_or(Tasto{});
    return delDialogo ? SenzaMaiusc(tasto) : tasto;
}

} // namespace

std::optional<Tasto> TastoLocale(const Tasto& tasto, const FunzioniLocali& funzioni)
{
    if (Tra(tasto.codice, F1, F12) || Tra(tasto.codice, MaiuscF1, MaiuscF2))
        return std::nullopt;
    if (tasto == Invio || funzioni.ogniTasto ||
        std::ranges::any_of(funzioni.voci, [&](const std::string& voce) { return Raggiunge(tasto, voce); }))
        return SenzaMaiusc(tasto);
    return std::nullopt;
}

Tasto ComePremuto(CodiceTasto ricevuto)
{
    return {Tra(ricevuto, F3, F12) ? Maiusc(ricevuto) : ricevuto};
}

std::vector<VoceMenu> VociDelleFunzioni(const FunzioniLocali& funzioni)
{
    std::vector<VoceMenu> voci;
    for (const std::string& funzione : funzioni.voci) {
        const std::string_view nome = TastoDellaFunzione(funzione);
        if (Contiene(funzione, campoTasto)) {
            voci.push_back(funzione);
        } else if (nome.size() < funzione.size() && nome.size() <= lunghezzaMassimaTasto) {
            const auto codice = static_cast<CodiceTasto>(ValoreNumerico(nome));
            const std::string tasto =
                Tra(codice, F1, F12) ? std::to_string(Numero(Maiusc(codice))) : Rifila(nome);
            voci.push_back(RifilaSinistra(funzione.substr(nome.size() + 1)) + campoTasto + tasto);
        }
    }
    return voci;
}

bool FunzioneScelta(const Tasto& tasto)
{
    return tasto != Esc && tasto != MaiuscF2;
}

Tasto MenuFunzioniLocali(const FunzioniLocali& funzioni, ContestoFunzioni contesto, std::string_view titolo,
                         CodiceTasto apertura)
{
    const bool delDialogo = contesto != ContestoFunzioni::SoloTitolo;
    const bool elenco = Tra(apertura, F2, F3) || Tra(apertura, AltF2, AltF3);
    const Menu menu{.titolo = TitoloFunzioni(contesto, elenco, titolo), .voci = VociDelleFunzioni(funzioni)};
    if (menu.voci.empty()) {
        if (delDialogo)
            Messaggio("Funziòni locàli non disponìbili."_it);
        return {Esc};
    }

    if (Principiante()) {
        if (!delDialogo)
            Parla(NomeTasto({apertura}, NomeLettere::Semplice));
        Clic();
    }
    return elenco ? ElencoFunzioni(menu) : ScegliFunzione(menu, delDialogo);
}

bool TastoMovimento(CodiceTasto codice)
{
    return codice == Esc || (codice >= Inizio && codice < Ins) || codice == MaiuscInvio ||
           codice == CtrlInizio || codice == CtrlFine;
}

} // namespace zelto
