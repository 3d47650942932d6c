/*
 * Formats the whole current text or a part of it with the options marked in a menu. The zone
 * chosen by the user is first turned into a range of paragraphs, with offsets inside the first and
 * the last. The marks then become a set of option bits, and each paragraph of the range goes
 * through the same transformation. A zone that proves to cover everything is treated as the whole
 * text, which takes a different way of writing.
 */
#include "zavaro/jobs/format_zone.h"

#include "lib/menu/menu_file.h"
#include "lib/screen/messages.h"
#include "zavaro/store/edit_options.h"
#include "zavaro/store/edits.h"
#include "zavaro/store/rewrite.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zelto::zavaro {
namespace {

// The table follows the order of the items in the FORMTXT menu, the first being item 1. Marks on
// items 2 and 4 give riduciSpazi | togliSpaziFinali; a new item needs its bit in the same place
// here.
int OpzioniScelte(const MarcheMenu& marche)
{
    using namespace opzioneFormato;
    constexpr int perVoce[] = {completa,           riduciSpazi,  togliSpaziIniziali, togliSpaziFinali,
                               togliRigheVuote,    accostaSegni, unisciParole,       unisciRighe,
                               aggiungiRigheVuote, unSoloACapo,  togliSaltiPagina};

    int opzioni = 0;
    for (int voce = 1; voce <= std::ssize(perVoce); ++voce)
        opzioni |= marche.DellaVoce(voce) == Marca::Scelta ? perVoce[voce - 1] : 0;
    return opzioni;
}

// From 1. A damaged list or index may put a mark and a paragraph's start anywhere in the range of a number.
int ScartoNelParagrafo(int posizione, int paragrafo)
{
    // The sum is done in 64 bits because the difference of two ints may not fit in one. A
    // paragraph that starts at 101 gives 5 for position 105.
    const std::int64_t scarto = std::int64_t{posizione} - LeggiParagrafo(paragrafo).inizio + 1;
    return static_cast<int>(std::clamp<std::int64_t>(scarto, 1, std::numeric_limits<int>::max()));
}

void IniziaDa(ParagrafiDellaZona& zona, int posizione)
{
    // The paragraph has to be found first, as the offset is counted from its start.
    zona.primo = ParagrafoDi(posizione);
    zona.inizio = ScartoNelParagrafo(posizione, zona.primo);
}

void FinisciA(ParagrafiDellaZona& zona, int posizione)
{
    zona.ultimo = ParagrafoDi(posizione);
    // The last character of a paragraph lies just before the start of the next one. If that start
    // is 201, position 200 or beyond takes the paragraph to its end, and a lower one gives an
    // offset.
    const bool inFondo = std::int64_t{posizione} >= std::int64_t{LeggiParagrafo(zona.ultimo + 1).inizio} - 1;
    zona.fine = inFondo ? finoAllaFine : ScartoNelParagrafo(posizione, zona.ultimo);
}

} // namespace

// Starts from the whole text and narrows only the ends that the zone limits: a block moves both,
// the cursor zones one each, and a single paragraph keeps its offsets at their defaults.
ParagrafiDellaZona ZonaTesto(Zona zona)
{
    const int cursore = testi.Corrente().posizioneLettura;
    const ParagrafiDellaZona tutto{.ultimo = testi.Corrente().numeroParagrafi};
    ParagrafiDellaZona scelti = tutto;
    if (zona == Zona::Paragrafo)
        scelti.primo = scelti.ultimo = ParagrafoDi(cursore);
    if (zona == Zona::Blocco || zona == Zona::DalCursore)
        IniziaDa(scelti, zona == Zona::Blocco ? testi.marcheBlocco.inizio.posizione : cursore);
    if (zona == Zona::Blocco || zona == Zona::FinoAlCursore)
        FinisciA(scelti, zona == Zona::Blocco ? testi.marcheBlocco.fine.posizione : cursore);

    // scelti.zona is still Zona::Testo here, so the comparison concerns the limits alone. From a
    // cursor on the first character the limits equal the whole text, and the zone is dropped.
    if (scelti == tutto || tutto.ultimo == 0)
        return tutto;
    scelti.zona = zona;
    return scelti;
}

// Works by whole paragraphs: inizio and fine are not used, so a block that begins halfway through
// a paragraph has all of it formatted.
bool FormattaZona(const ParagrafiDellaZona& zona, int opzioni)
{
    const auto formatta = [opzioni](Paragrafo& paragrafo) {
        // An HTML paragraph keeps the alignment of its tag, unless the user was asked for one.
        if ((opzioni & opzioneFormato::secondoLarghezza) != 0)
            paragrafo.modoParagrafo = ModoParagrafoAttuale();
        FormattaParagrafo(paragrafo, opzioni);
        MettiMargini(paragrafo);
        ChiudiParagrafo(paragrafo);
    };
    const Lavoro lavoro{.nome = "Formattaziòne in corso"_it,
                        .primo = zona.primo,
                        .ultimo = zona.ultimo,
                        .trasforma = formatta};
    return zona.zona == Zona::Testo ? RiscriviTesto(lavoro) : ModificaParagrafi(lavoro);
}

void ZonaFormattazione()
{
    ParagrafiDellaZona zona = ZonaTesto(Zona::Testo);
    Menu menu{.titolo = "formattaziòne testo"_it,
              .modo = ModoMenu::Multipla,
              .funzioniLocali = {
                  {{CodiceTasto::F5,
                    "Zona di formattaziòne␂Delimitaziòne della parte di testo su cui avrà effetto la "
                    "formattaziòne"_it}}}};
    // F5 changes the zone and comes round again; only Esc or a confirmation leaves the loop.
    for (;;) {
        const EsitoMenu esito = MenuDaFile("FORMTXT", menu);
        if (esito.tasto.Annullato())
            return;
        // Kept for the next round, or a visit to the zone menu would lose the marks already made.
        menu.scelta = esito.scelta;
        menu.marche = esito.marche;
        if (esito.tasto.Confermato())
            break;

        const EsitoMenu sceltaZona = ScegliZona({.nome = "di formattaziòne"_it,
                                                 .perParagrafi = true,
                                                 .scelta = VoceDellaZona(zona.zona),
                                                 .soloQuestoTesto = true});
        if (const auto scelta = ZonaDellaVoce(sceltaZona.scelta); sceltaZona.tasto.Confermato() && scelta)
            zona = ZonaTesto(*scelta);
    }

    const int opzioni = OpzioniScelte(menu.marche);
    const int larghezza = testi.Corrente().larghezzaRiga;
    // The width is put back if the options are given up or the formatting fails, as the text has
    // not taken the new layout. Formatting does not start when OpzioniParagrafo returns false.
    if (!OpzioniParagrafo(opzioni) || !FormattaZona(zona, opzioni))
        testi.Corrente().larghezzaRiga = larghezza;
    else
        Messaggio("Formattaziòne effettuàta."_it);
}

} // namespace zelto::zavaro
