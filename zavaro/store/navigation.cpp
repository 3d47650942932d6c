/*
 * Moves the reading position to a neighbouring index entry, to a bookmark or to an entry chosen in
 * another program. Only posizioneLettura, and for a bookmark the current text, is changed here;
 * loading the paragraph is left to the caller, who goes by the returned value.
 */
#include "zavaro/store/navigation.h"

#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "zavaro/store/edits.h"

namespace zelto::zavaro {
namespace {

bool Impostato(const Segnalibro& segnalibro)
{
    // Slots count from 1, so 0 marks a free bookmark, as does a slot beyond the loaded texts.
    return segnalibro.segno.slot >= 1 && segnalibro.segno.slot <= testi.NumeroTesti();
}

std::optional<Segno> ScegliSegnalibro()
{
    auto& segnalibri = testi.segnalibri;
    // With a single bookmark there is nothing to choose, and no menu appears.
    if (std::ranges::count_if(segnalibri, Impostato) == 1)
        return std::ranges::find_if(segnalibri, Impostato)->segno;

    Menu menu{.titolo = "segnalìbri a cui andare"_it,
              .tipo = TipoLista::TestoNumerato,
              .funzioniLocali = {{{Tasto{CodiceTasto::Canc}, "Elìmina segnalìbro"_it}}}};
    // Free bookmarks get an empty item, so that an item's place matches its place in segnalibri.
    // The labels count from 0, the menu's choice from 1.
    for (const Segnalibro& segnalibro : segnalibri)
        menu.voci.push_back(Impostato(segnalibro) ? std::to_string(menu.voci.size()) + " - " + segnalibro.nome
                                                  : "");

    while (std::ranges::any_of(segnalibri, Impostato)) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            break;
        Segno& scelto = segnalibri[esito.scelta - 1].segno;
        if (esito.tasto.Confermato())
            return scelto;
        if (esito.tasto == CodiceTasto::Canc) {
            scelto.slot = 0;
            // Blanked and not removed, or the later items would no longer match their bookmarks.
            // After the last deletion the loop ends with nothing chosen.
            menu.voci[esito.scelta - 1] = {};
            Messaggio("Eliminato");
        }
    }
    return std::nullopt;
}

} // namespace

bool VoceVicina(Direzione direzione)
{
    const auto indice = ApriIndice();
    if (!Riuscito(indice.Error()))
        return false;

    int& posizione = testi.Corrente().posizioneLettura;
    const bool indietro = direzione == Direzione::Indietro;
    // With entries at 10, 20, 20 and 30 and the reading position at 20, going back finds record 2
    // and takes record 1, while going forward searches from 21 and takes record 4. Entries at the
    // current position are thus passed over.
    const int record = indietro ? CercaVoceIndice(*indice, posizione).record - 1
                                : CercaVoceIndice(*indice, posizione + 1).record;
    if (record < 1 || record > ContaVoci(*indice)) {
        MessaggioErrore(indietro ? "Prima voce di indice." : "Ultima voce di indice.");
        return false;
    }

    const auto voci = LeggiVoci(*indice, record, 1);
    if (voci)
        posizione = voci->front().posizione;
    return Riuscito(voci.Error());
}

bool VaiSegnalibro(Paragrafo& corrente)
{
    const std::optional<Segno> meta = ScegliSegnalibro();
    if (!meta)
        return false;
    if (meta->slot != testi.testoCorrente) {
        // Must come before the slot changes: the paragraph and the pending edits belong to the
        // text that is still current.
        if (!SalvaCorrente(corrente) || !Riuscito(ScaricaBlocco(aperto.canaleScrittura)))
            return false;
        testi.testoCorrente = meta->slot;
        Riuscito(ApriTesto());
    }
    // Corrente() now means the bookmark's own text.
    testi.Corrente().posizioneLettura = meta->posizione;
    return true;
}

bool DefinisciIndice()
{
    if (testi.Corrente().statoIndiceVoci == StatoIndiceVoci::Nessuno) {
        FinestraParlata("Indice non definito", Tono::Avviso);
        return false;
    }

    const EsitoFiglio esito = EseguiERicarica(programma::rovado, codice::rovado::definisciIndice);
    if (esito.codiceRitorno == codice::ritorno::testiCambiati)
        AvvisoParagrafo(Cambiamento::Testo, aperto.paragrafoCorrente);
    // An empty result means that no entry was chosen, and the reading position stays.
    if (esito.risultatoConsegna.empty())
        return false;
    testi.Corrente().posizioneLettura = Arrotonda(Valore(esito.risultatoConsegna));
    return true;
}

} // namespace zelto::zavaro
