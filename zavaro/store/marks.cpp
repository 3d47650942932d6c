/*
 * Translates between positions in the whole text and places in one paragraph, both counted from 1,
 * with 0 for no mark. LeggiSegni gathers the marks of the current text, AggiornaSegnalibri narrows
 * them to a paragraph and appends its index entries, and AggiornaBlocco writes them back to the
 * shared list of texts.
 */
#include "zavaro/store/marks.h"

#include "zavaro/store/index_entries.h"

namespace zelto::zavaro {
namespace {

// For any place of a position table but the cursor's.
Segno& SegnoAlPosto(int indice)
{
    if (indice >= posto::primoSegnalibro)
        return testi.segnalibri[indice - posto::primoSegnalibro].segno;
    // Anything else below the bookmarks gives the end of the block, so callers start their loops
    // at inizioBlocco.
    return indice == posto::inizioBlocco ? testi.marcheBlocco.inizio : testi.marcheBlocco.fine;
}

} // namespace

SegniDelTesto LeggiSegni()
{
    SegniDelTesto segni{testi.Corrente().posizioneLettura};
    for (int indice = posto::inizioBlocco; indice < posto::primaVoce; ++indice) {
        // Marks that lie in another text stay 0.
        if (const Segno& segno = SegnoAlPosto(indice); segno.slot == testi.testoCorrente)
            segni[indice] = segno.posizione;
    }
    return segni;
}

Status AggiornaSegnalibri(Paragrafo& paragrafo)
{
    // What points into the header of the file belongs to the first paragraph.
    const int inizio = paragrafo.record.inizio;
    const int prima = paragrafo.numero == 1 ? 1 : inizio;
    const int oltre = inizio + Lunghezza(paragrafo.testo);
    // With a start of 501, position 520 becomes place 20. A position in the file's header, before
    // the first paragraph's start, becomes place 1.
    const auto nelParagrafo = [&](int posizione) { return std::max(posizione, inizio) - inizio + 1; };

    std::ranges::transform(LeggiSegni(), paragrafo.posizioni.begin(), [&](int posizione) {
        return posizione >= prima && posizione < oltre ? nelParagrafo(posizione) : 0;
    });

    const auto indice = ApriIndice();
    // A text without entries is no error: the table then holds the marks alone.
    if (!indice || !indice->IsOpen())
        return indice.Error();
    paragrafo.primaVoce = CercaVoceIndice(*indice, prima).record;
    // Both searches give the first entry not before a position: records 4 and 7 mean the three
    // entries 4, 5 and 6.
    const int quante = std::max(CercaVoceIndice(*indice, oltre).record - paragrafo.primaVoce, 0);
    const auto voci = LeggiVoci(*indice, paragrafo.primaVoce, quante);
    if (!voci)
        return voci.Error();
    DimensionaTabella(paragrafo, static_cast<int>(voci->size()));
    std::ranges::transform(*voci, paragrafo.posizioni.begin() + posto::primaVoce, nelParagrafo,
                           &VoceIndice::posizione);
    return {};
}

void AggiornaBlocco(const SegniDelTesto& segni)
{
    if (segni[posto::cursore] > 0)
        testi.Corrente().posizioneLettura = segni[posto::cursore];
    for (int indice = posto::inizioBlocco; indice < posto::primaVoce; ++indice) {
        // The mark is taken over by the current text, even if it lay in another one.
        if (segni[indice] > 0)
            SegnoAlPosto(indice) = {.slot = testi.testoCorrente, .posizione = segni[indice]};
    }
}

void SpostaSegnalibri(int slot, int da, int spostamento, int limite)
{
    for (Segnalibro& segnalibro : testi.segnalibri) {
        if (segnalibro.segno.slot == slot)
            SpostaSegni({&segnalibro.segno.posizione, 1}, da, spostamento, limite);
    }
}

} // namespace zelto::zavaro
