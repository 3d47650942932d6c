/*
 * Carries out one key in an open menu, changing the shared MenuAperto or giving back the key that
 * ends the menu. EseguiTastoMenu offers the key first to the informative and selection routines,
 * then handles movement and leaving itself, and passes the rest to EseguiAltroTasto. An empty
 * result keeps the menu open. The mouse mostly moves the choice and leaves an equivalent key in
 * ripetuto, to be taken as the next one.
 */
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/timing.h"
#include "lib/menu/key_box.h"
#include "lib/menu/open_menu.h"
#include "lib/menu/search.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto {
namespace {

using enum CodiceTasto;

// Sounds the signal that goes with leaving and hands the key on, so that a caller can do both in
// one return.
Tasto Esci(Tasto tasto)
{
    SegnaleErrore();
    return tasto;
}

// Up and Down go round, with a click.
void Scorri(MenuAperto& aperto, Direzione direzione)
{
    const int prima = VoceVisibile(aperto.marche, 1);
    const int ultima = aperto.Ultima();
    const bool avanti = direzione == Direzione::Avanti;
    // Only a choice already on the edge goes round: from the last visible item Down leads to the
    // first visible one, not to item 1 if that is absent.
    if (aperto.scelta == (avanti ? ultima : prima)) {
        Clic();
        aperto.scelta = avanti ? prima : ultima;
    } else {
        VaiAllaVoce(aperto, aperto.scelta + static_cast<int>(direzione), direzione);
    }
}

// Enter ends a menu at once. In a list it ends only on the last item; before that it moves on by
// one and sets fineLettura, so that the list reads itself to the end.
std::optional<Tasto> Conferma(MenuAperto& aperto)
{
    if (!aperto.Lista())
        return Esci({Invio});
    if (aperto.scelta == aperto.Ultima())
        return Tasto{Invio};
    Scorri(aperto, Direzione::Avanti);
    aperto.fineLettura = aperto.Ultima();
    return std::nullopt;
}

void Cerca(MenuAperto& aperto, std::string_view chiave)
{
    const ElencoVoci elenco{.voci = aperto.menu.voci,
                            .numeroVoci = aperto.NumeroVoci(),
                            .marche = aperto.marche,
                            .ordinate = aperto.misura.ordinate,
                            .tipo = aperto.menu.tipo};
    aperto.scelta = CercaVoce(chiave, elenco, aperto.scelta);
}

void VaiAlNumero(MenuAperto& aperto, char primaCifra)
{
    // The direction follows the way the choice travels. From item 10, typing 4 when 4 is absent
    // goes on to 3 and not back to 5. Without a number the choice stays.
    if (const auto numero = ComponiNumeroVoce(aperto.NumeroVoci(), primaCifra))
        VaiAllaVoce(aperto, *numero, *numero < aperto.scelta ? Direzione::Indietro : Direzione::Avanti);
}

void CopiaVoce(const MenuAperto& aperto)
{
    // The clipboard's own menu is known by its title alone, so a change of that title must be made
    // here too.
    if (aperto.titolo == "Appunti") {
        MessaggioErrore("Questo è il menù appunti. Non puoi copiarlo."_it);
        return;
    }
    agganciDialoghi.CopiaAppunti(aperto.Corrente().testo);
    Messaggio("Copiàto"_it);
}

bool HaIlTasto(const VoceMenu& voce, const Tasto& tasto)
{
    if (!voce.tasto)
        return false;
    // Codes below Invio are told apart by their text, the others by the code itself.
    return tasto.codice < Invio ? voce.tasto->testo == tasto.testo : voce.tasto->codice == tasto.codice;
}

// A key that an item names chooses that item; a list of keys hands the key itself to its caller.
std::optional<Tasto> TastoDiUnaVoce(MenuAperto& aperto, const Tasto& tasto)
{
    // The first visible item with the key wins if two items name the same one.
    for (int indice = 1; indice <= aperto.NumeroVoci(); ++indice) {
        if (aperto.Assente(indice))
            continue;
        const VoceMenu voce = aperto.VoceA(indice);
        if (!HaIlTasto(voce, tasto))
            continue;
        // Returns before the choice is touched, since here the key itself is the result.
        if (aperto.Lista() && aperto.menu.tipo == TipoLista::Tasti)
            return Esci(tasto);
        aperto.scelta = indice;
        // The menu closes on this key, so the newly chosen item is shown and spoken here.
        DisegnaVoci(aperto);
        ParlaPerTipo(voce.tipo == TipoLista::Tasti ? TestoConTasto(voce) : voce.testo, *voce.tipo);
        return Esci({Invio});
    }
    return std::nullopt;
}

// The order decides who gets a key that several could use: the local functions, then the keys that
// leave a menu with esceConTab, then the items' own keys.
std::optional<Tasto> TastoDelChiamante(MenuAperto& aperto, const Tasto& tasto)
{
    if (const auto locale = TastoLocale(tasto, aperto.menu.funzioniLocali))
        return Esci(*locale);
    if (aperto.menu.esceConTab && (tasto == Tab || tasto == MaiuscTab || tasto == MaiuscInvio))
        return Esci(tasto);
    return aperto.misura.conTasti ? TastoDiUnaVoce(aperto, tasto) : std::nullopt;
}

// The keys that the caller's local functions and the items' own keys may take over.
std::optional<Tasto> EseguiAltroTasto(MenuAperto& aperto, const Tasto& tasto)
{
    const TipoLista tipo = aperto.menu.tipo;
    const char carattere = tasto == Carattere ? CarattereA(tasto.testo, 1) : '\0';
    // In a list of numbered texts a digit does not pick by position; it goes on to the caller's
    // keys and at last to the search.
    if (Cifra(carattere) && tipo != TipoLista::TestoNumerato) {
        VaiAlNumero(aperto, carattere);
        return std::nullopt;
    }

    // Neither branch returns, so the key is still offered to the caller's functions and the items
    // afterwards.
    if (tasto == TastoCtrl('B'))
        CopiaVoce(aperto);
    else if (tasto == Sequenza || tasto == SequenzaMaiusc)
        Cerca(aperto, tasto.testo);
    if (auto uscita = TastoDelChiamante(aperto, tasto))
        return uscita;

    // With multiple selection EseguiTastoSelezione has already taken these keys, so only menus
    // without it get here. In a list of characters the signs are search text instead.
    if (tasto == Ins || tasto == Canc || (Contiene("+-* ", carattere) && tipo != TipoLista::Caratteri)) {
        Messaggio("Seleziòne estesa non consentita."_it);
        aperto.taci = true;
    } else if (tasto == Carattere) {
        Cerca(aperto, tasto.testo);
    }
    return std::nullopt;
}

// On an edge beyond which there are more items: its arrow moves by one, and what is left of it by a page.
void ClicSulBordo(MenuAperto& aperto, bool rilasciato, bool inAlto)
{
    CorniceMenu& cornice = aperto.cornice;
    // Nothing lies beyond this edge, so the click has no effect.
    if (inAlto ? cornice.primoPosto == 1 : cornice.UltimoPosto() == aperto.visibili)
        return;

    const bool sullaFreccia = colonnaMouse >= cornice.ColonnaFreccia();
    // The arrow acts when the button goes down, the rest of the edge when it comes up; the other
    // half of each click is dropped.
    if (rilasciato == sullaFreccia)
        return;
    if (sullaFreccia) {
        Attendi(0.2);
        aperto.ripetuto = {inAlto ? Sopra : Sotto};
    } else {
        const int pagina = inAlto ? -cornice.righe : cornice.righe;
        // The last page stays full: with 25 visible items, 10 rows and a first place of 11, a page
        // down gives 21, held back to 16, which shows 16 to 25.
        cornice.primoPosto = std::clamp(cornice.primoPosto + pagina, 1, aperto.visibili - cornice.righe + 1);
        aperto.taci = false;
    }
    // The choice goes to the row at the edge, so that a repeated arrow key steps out of view and
    // scrolls by one. Places count visible items, hence the conversion to an index.
    aperto.scelta = VoceVisibile(aperto.marche, inAlto ? cornice.primoPosto : cornice.UltimoPosto());
}

void ClicSuUnaVoce(MenuAperto& aperto, bool rilasciato)
{
    // With the top edge on row 3 and place 5 shown first, a click on row 6 gives 5 + 6 - 3 - 1 =
    // 7, the third row of items.
    const int indice =
        VoceVisibile(aperto.marche, aperto.cornice.primoPosto + rigaMouse - aperto.cornice.riga - 1);
    // A click on the item that is already current, such as the release after a press, does not
    // speak it again.
    aperto.taci = indice == aperto.scelta;
    aperto.scelta = indice;
    // In the first two columns of a multiple selection a click toggles the mark as the space bar
    // does; elsewhere it confirms.
    if (rilasciato)
        aperto.ripetuto = aperto.Multipla() && colonnaMouse <= 2 ? TastoCarattere(' ') : Tasto{Invio};
}

std::optional<Tasto> EseguiMouse(MenuAperto& aperto, bool rilasciato)
{
    const CorniceMenu& cornice = aperto.cornice;
    aperto.taci = true;
    // The two extra columns are the sides of the frame. Beyond it a release is looked up among the
    // local function keys, and above it, on the title, it counts as F1.
    if (colonnaMouse > cornice.larghezza + 2 || rigaMouse > cornice.RigaInferiore()) {
        if (rilasciato)
            return TastoDaMouse(aperto.menu.funzioniLocali.voci);
    } else if (rigaMouse < cornice.riga) {
        if (rilasciato)
            aperto.ripetuto = {F1};
    } else if (rigaMouse == cornice.riga || rigaMouse == cornice.RigaInferiore()) {
        ClicSulBordo(aperto, rilasciato, rigaMouse == cornice.riga);
    } else {
        ClicSuUnaVoce(aperto, rilasciato);
    }
    return std::nullopt;
}

} // namespace

void VaiAllaVoce(MenuAperto& aperto, int indice, Direzione direzione)
{
    // Both limits are visible items, so the walk below meets one in either direction and cannot
    // run out of the list.
    indice = std::clamp(indice, VoceVisibile(aperto.marche, 1), aperto.Ultima());
    while (aperto.Assente(indice))
        indice += static_cast<int>(direzione);
    aperto.scelta = indice;
}

std::optional<Tasto> EseguiTastoMenu(MenuAperto& aperto, const Tasto& tasto)
{
    // These come first, so the keys they take never reach the switch or the caller's own
    // functions.
    if (EseguiTastoInformativo(aperto, tasto.codice) ||
        (aperto.Multipla() && EseguiTastoSelezione(aperto, tasto)))
        return std::nullopt;

    switch (tasto.codice) {
    case Invio:
        return Conferma(aperto);
    case Esc:
        return Esci(tasto);
    case CtrlMaiuscF3:
        return tasto;
    case Sopra:
    case Sotto:
        Scorri(aperto, tasto == Sopra ? Direzione::Indietro : Direzione::Avanti);
        return std::nullopt;
    case PaginaSopra:
    case CtrlInizio:
        aperto.scelta = VoceVisibile(aperto.marche, 1);
        return std::nullopt;
    case PaginaSotto:
    case CtrlFine:
        aperto.scelta = aperto.Ultima();
        return std::nullopt;
    case MaiuscF2:
    case AltF2: {
        const Tasto funzione = MenuFunzioniLocali(aperto.menu.funzioniLocali, ContestoFunzioni::Menu,
                                                  aperto.titolo, tasto.codice);
        // Leaving the function menu without a function returns to this menu instead of ending it.
        return FunzioneScelta(funzione) ? std::optional(Esci(funzione)) : std::nullopt;
    }
    case MousePremuto:
    case MouseRilasciato:
        return EseguiMouse(aperto, tasto == MouseRilasciato);
    default:
        return EseguiAltroTasto(aperto, tasto);
    }
}

} // namespace zelto
