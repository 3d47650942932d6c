/*
 * Matches pressed keys against the local functions of a dialog, and offers those functions as a
 * list of keys or as a menu. A numbered function is stored as a plain F key but pressed with
 * Shift, so Premuto adds Shift on the way to the user and SenzaMaiusc takes it off on the way back
 * to the caller. MenuFunzioniLocali builds the title and the items, then runs SceltaMenu through
 * one of two helpers. Nothing is kept between calls.
 */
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

// The colon that ends the key stands at most this far in; the key itself may be a colon.
constexpr std::size_t fineTastoMassima = 4;

// Both ends count. The test relies on each run of keys, such as F1 to F12, standing together and
// in order in CodiceTasto.
bool Tra(CodiceTasto codice, CodiceTasto primo, CodiceTasto ultimo)
{
    return codice >= primo && codice <= ultimo;
}

// A numbered function is pressed with Shift, and its caller gets it without.
Tasto SenzaMaiusc(const Tasto& tasto)
{
    return Tra(tasto.codice, MaiuscF1, MaiuscF12) ? Tasto{SenzaModificatore(tasto.codice)} : tasto;
}

// The key that reaches the function.
Tasto Premuto(const FunzioneLocale& funzione)
{
    // The key must be present; both callers test it first.
    return FunzioneNumerata(funzione) ? Tasto{Maiusc(funzione.tasto->codice)} : *funzione.tasto;
}

// A typed character reaches the function whose key is written as it is, so a digit reaches a numbered one.
bool Raggiunge(const Tasto& tasto, const FunzioneLocale& funzione)
{
    if (!funzione.tasto)
        return false;
    // Below Enter the code does not tell which character was typed, so the text decides.
    if (tasto.codice < Invio)
        return NomeDelTasto(*funzione.tasto) == tasto.testo;
    return Premuto(funzione).codice == tasto.codice;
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
    // Down is also the key a self-reading list gives itself when none is waiting, so it can end
    // the list without being pressed. It and the other three count as no choice even when an item
    // names them.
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
    // Under a bare title the key goes back as the item names it, so Shift+F5 stays Shift+F5.
    return delDialogo ? SenzaMaiusc(tasto) : tasto;
}

} // namespace

FunzioneLocale::FunzioneLocale(std::string_view testo)
{
    // Tested before the colon, since the text of a whole item may hold a colon too.
    if (Contiene(testo, campoTasto)) {
        voce = testo;
        return;
    }
    // The search starts at 1, so "::Text" gives the key ":" and "215: Text" splits at 3. Without a
    // colon, find gives npos, which is above the limit, and the function stays empty.
    if (const std::size_t fineTasto = testo.find(':', 1); fineTasto <= fineTastoMassima)
        *this = {CodiceDaNomeTasto(Rifila(testo.substr(0, fineTasto))), testo.substr(fineTasto + 1)};
}

FunzioneLocale::FunzioneLocale(const Tasto& tasto, std::string_view testo)
    : tasto(tasto), voce(RifilaSinistra(testo))
{
}

std::string FunzioneLocale::Testo() const
{
    // Puts back the blank that the constructor trimmed, so "5: Text" comes out as it went in.
    return tasto ? NomeDelTasto(*tasto) + ": " + voce.Testo() : voce.Testo();
}

std::optional<Tasto> TastoDellaFunzione(const FunzioneLocale& funzione)
{
    return funzione.tasto ? funzione.tasto : funzione.voce.tasto;
}

bool FunzioneNumerata(const FunzioneLocale& funzione)
{
    return funzione.tasto && Tra(funzione.tasto->codice, F1, F12);
}

std::optional<Tasto> TastoLocale(const Tasto& tasto, const FunzioniLocali& funzioni)
{
    // Comes first so that ogniTasto cannot let these through: a plain F5 would look to the caller
    // just like Shift+F5, which it gets as F5.
    if (Tra(tasto.codice, F1, F12) || Tra(tasto.codice, MaiuscF1, MaiuscF2))
        return std::nullopt;
    if (tasto == Invio || funzioni.ogniTasto ||
        std::ranges::any_of(funzioni.voci,
                            [&](const FunzioneLocale& voce) { return Raggiunge(tasto, voce); }))
        return SenzaMaiusc(tasto);
    return std::nullopt;
}

Tasto ComePremuto(CodiceTasto ricevuto)
{
    // Starts at F3 because TastoLocale refuses Shift+F1 and Shift+F2. F5 becomes Shift+F5, while
    // Esc stays as it is.
    return {Tra(ricevuto, F3, F12) ? Maiusc(ricevuto) : ricevuto};
}

std::vector<VoceMenu> VociDelleFunzioni(const FunzioniLocali& funzioni)
{
    std::vector<VoceMenu> voci;
    for (const FunzioneLocale& funzione : funzioni.voci) {
        // The item shows the key to press, so a function stored as F5 is listed with Shift+F5.
        if (funzione.tasto)
            voci.push_back(VoceConTasto(funzione.voce, Premuto(funzione)));
        else if (!funzione.voce.Vuota())
            voci.push_back(funzione.voce);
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
        // A bare title with no functions ends silently.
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
    // Ins itself is outside the run.
    return codice == Esc || (codice >= Inizio && codice < Ins) || codice == MaiuscInvio ||
           codice == CtrlInizio || codice == CtrlFine;
}

} // namespace zelto
