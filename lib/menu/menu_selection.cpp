/*
 * Handles the keys that mark items in a menu with multiple selection and lists the items by mark.
 * EseguiTastoSelezione picks the action, and its result tells EseguiTastoMenu whether the key is
 * used up. The marks in MenuAperto are the shared state: an item is chosen, free or absent, and
 * the routines here leave absent items absent.
 */
#include "lib/frame/dialog_hooks.h"
#include "lib/menu/open_menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"

namespace zelto {
namespace {

void MarcaCorrente(MenuAperto& aperto, bool seleziona)
{
    const Marca nuova = seleziona ? Marca::Scelta : Marca::Libera;
    // A mark that is already as wanted is only reported, without a redraw.
    if (aperto.marche.DellaVoce(aperto.scelta) == nuova) {
        Messaggio(seleziona ? "Già inserìto"_it : "Già disinserìto"_it);
        return;
    }
    aperto.marche.Imposta(aperto.scelta, nuova);
    DisegnaVoci(aperto);
    Messaggio(seleziona ? "Inserito"_it : "Disinserìto"_it);
}

void MarcaMolte(MenuAperto& aperto, bool seleziona)
{
    // The hook decides which items are meant and receives the marks to work on. Whether Shift was
    // held goes along, to tell a selection from the current item on from one of the whole menu.
    agganciDialoghi.SelezionaVoci({.seleziona = seleziona,
                                   .dallaCorrente = aperto.conMaiusc,
                                   .corrente = aperto.scelta,
                                   .voci = aperto.menu.voci,
                                   .tipo = aperto.menu.tipo},
                                  aperto.marche);
}

void InvertiSelezione(MenuAperto& aperto)
{
    for (int indice = 1; indice <= aperto.marche.Numero(); ++indice) {
        const Marca attuale = aperto.marche.DellaVoce(indice);
        // Absent items are skipped, since giving them any other mark would make them visible.
        if (attuale != Marca::Assente)
            aperto.marche.Imposta(indice, attuale == Marca::Scelta ? Marca::Libera : Marca::Scelta);
    }
    DisegnaVoci(aperto);
    Messaggio("Seleziòne invertita."_it);
}

void ElencaPerMarca(const MenuAperto& aperto, Marca voluta)
{
    // With all or none selected a message says it all. Past these two tests both marks occur, so
    // neither sublist can be empty.
    if (aperto.Selezionate() == aperto.visibili) {
        Messaggio("Sono selezionate tutte le voci.");
    } else if (aperto.Selezionate() == 0) {
        Messaggio("Nessuna voce selezionata.");
    } else {
        const std::string titolo = voluta == Marca::Scelta ? "Voci selezionate" : "Voci non selezionate";
        Messaggio(titolo + ":");
        MostraSottolista(aperto, voluta, titolo);
    }
}

void VaiAllaSelezionata(MenuAperto& aperto, int passo)
{
    const int numeroVoci = aperto.NumeroVoci();
    // Looks at every other item once, nearest first, and stops short of a full turn. If no other
    // item is selected, the choice stays.
    for (int distanza = 1; distanza < numeroVoci; ++distanza) {
        const int inLinea = aperto.scelta + passo * distanza;
        // Wraps an index that runs off either end. With 10 items, 12 becomes 21 % 10 + 1 = 2 and
        // -1 becomes 8 % 10 + 1 = 9. Adding numeroVoci - 1 keeps the dividend from going negative.
        const int indice = (inLinea + numeroVoci - 1) % numeroVoci + 1;
        if (aperto.marche.DellaVoce(indice) == Marca::Scelta) {
            // The click tells the user that the search went round the end of the menu.
            if (indice != inLinea)
                Clic();
            aperto.scelta = indice;
            return;
        }
    }
}

bool EseguiCarattere(MenuAperto& aperto, std::string_view testo)
{
    // In a list of characters these signs are items to look for, so the key is left to the search.
    if (aperto.menu.tipo == TipoLista::Caratteri)
        return false;
    if (testo == " ")
        MarcaCorrente(aperto, aperto.marche.DellaVoce(aperto.scelta) != Marca::Scelta);
    else if (testo == "+" || testo == "-")
        MarcaMolte(aperto, testo == "+");
    else if (testo == "*")
        InvertiSelezione(aperto);
    else
        return false;
    return true;
}

} // namespace

bool EseguiTastoSelezione(MenuAperto& aperto, const Tasto& tasto)
{
    using enum CodiceTasto;
    // Every character is settled here; one that is no selection sign comes back as false and goes
    // on to the other keys.
    if (tasto == Carattere)
        return EseguiCarattere(aperto, tasto.testo);

    if (tasto == Ins || tasto == Canc)
        MarcaCorrente(aperto, tasto == Ins);
    else if (tasto == CtrlSopra || tasto == CtrlSotto)
        VaiAllaSelezionata(aperto, tasto == CtrlSopra ? -1 : 1);
    else if (tasto == TastoAlt('S') || tasto == TastoAlt('N'))
        ElencaPerMarca(aperto, tasto == TastoAlt('S') ? Marca::Scelta : Marca::Libera);
    else if (tasto == F8)
        MenuDaFile("SELEXTMN", {.titolo = "tasti per la seleziòne estesa nel menù"_it,
                                .modo = ModoMenu::Lista,
                                .tipo = TipoLista::Tasti});
    else
        return false;
    return true;
}

void MostraSottolista(const MenuAperto& aperto, Marca voluta, std::string_view titolo)
{
    // All items start absent and only the wanted ones are made visible. The item list itself stays
    // whole, so the numbers in the sublist are those of the menu.
    MarcheMenu marche(aperto.NumeroVoci(), Marca::Assente);
    for (int indice = 1; indice <= aperto.NumeroVoci(); ++indice) {
        if (aperto.marche.DellaVoce(indice) == voluta)
            marche.Imposta(indice, Marca::Libera);
    }
    // The count goes along because a menu fed from a file has no items in voci, only a number of
    // them.
    SceltaMenu({.titolo = std::string(titolo),
                .voci = aperto.menu.voci,
                .numeroVoci = aperto.menu.numeroVoci,
                .marche = std::move(marche),
                .modo = ModoMenu::Lista,
                .tipo = aperto.menu.tipo});
}

} // namespace zelto
