/*
 * Shows a conditional menu file one depth at a time and returns the answer to the last level
 * shown. PercorriLivelli extracts a level, has MostraLivello display it, and turns the marked
 * items into the starting lines of the next one. It stops when a level is empty, has no sub-items
 * or is not confirmed.
 */
#include "vuvoved/conditional_menu.h"

#include "lib/files/lines.h"
#include "lib/menu/key_lists.h"
#include "lib/menu/menu_file.h"
#include "lib/speech/voice.h"
#include "vuvoved/conditional_file.h"

namespace zelto::vuvoved {
namespace {

constexpr Literal tuttoInsieme = "Tutto insieme␂Consultazione di insieme di tutte le voci precedenti"_it;

std::vector<VoceMenu> VociDelLivello(const Livello& livello, TipoLista tipo)
{
    std::vector<VoceMenu> voci;
    for (const std::string& riga : livello.voci)
        voci.push_back(VoceMenu::DaTesto(riga, tipo));
    return voci;
}

EsitoMenu MostraLivello(const Livello& livello, const RichiestaMenu& richiesta, const std::string& titolo)
{
    // Here only the key is filled in; the other fields of the result keep their defaults.
    if (!livello.conSottovoci && richiesta.daScegliere && richiesta.tipo == TipoLista::Tasti)
        return {MenuFunzioniLocali({{livello.voci.begin(), livello.voci.end()}}, ContestoFunzioni::SoloTitolo,
                                   titolo, CodiceTasto::MaiuscF3)};

    Menu menu{.titolo = titolo,
              .voci = VociDelLivello(livello, richiesta.tipo),
              .modo = richiesta.daScegliere ? ModoMenu::Scelta : ModoMenu::Lista,
              .tipo = richiesta.tipo,
              .funzioniLocali = richiesta.funzioniLocali};
    if (livello.conSottovoci) {
        // This entry must stay last: PercorriLivelli looks for its mark one place after the file's
        // own items.
        menu.voci.push_back(VoceDiTipo(tuttoInsieme, TipoLista::Semplice));
        menu.modo = ModoMenu::Multipla;
    }
    return SceltaMenu(menu);
}

RispostaMenu PercorriLivelli(std::span<const std::string> righe, const RichiestaMenu& richiesta)
{
    RispostaMenu risposta{.tasto = {CodiceTasto::Esc}};
    std::string titolo = richiesta.titolo;
    std::vector<std::size_t> inizi{0};

    for (int profondita = 0;; ++profondita) {
        const Livello livello = EstraiLivello(righe, richiesta.condizioni, profondita, inizi);
        // An empty first level answers Esc. An empty deeper level leaves the answer given one
        // level up.
        if (livello.voci.empty())
            return risposta;

        const EsitoMenu esito = MostraLivello(livello, richiesta, titolo);
        risposta = {esito.tasto,
                    richiesta.daScegliere ? esito.voce.Testo(richiesta.tipo) : esito.marche.Testo()};
        if (!esito.tasto.Confermato() || !livello.conSottovoci)
            return risposta;

        const int quante = static_cast<int>(livello.voci.size());
        // With three items from the file, the entry for all of them is number 4. It has no line in
        // the file, so the loop below stops at 3.
        const bool tutte = esito.marche.DellaVoce(quante + 1) == Marca::Scelta;
        inizi.clear();
        for (int indice = 1; indice <= quante; ++indice) {
            if (tutte || esito.marche.DellaVoce(indice) == Marca::Scelta)
                inizi.push_back(livello.seguiti[indice - 1]);
        }
        // Taking everything narrows nothing, so the title goes back to the requested one;
        // otherwise the chosen texts are added to it.
        if (tutte)
            titolo = richiesta.titolo;
        else
            titolo += (titolo.empty() ? "" : "; ") + TestiScelti(VociDelLivello(livello, richiesta.tipo),
                                                                 esito.marche, richiesta.tipo, ", ");
    }
}

} // namespace

std::string MenuCondizionale(std::string_view nomeMenu)
{
    RispostaMenu risposta{.tasto = {CodiceTasto::Esc}};
    const auto richiesta = LeggiRichiestaMenu();
    const auto file = ApriFileMenu(nomeMenu);
    if (richiesta && file) {
        const PilaTono tono;
        risposta = PercorriLivelli(LeggiRighe(file->percorso), *richiesta);
    }
    // The key is written even when the request or the file is missing, and is then Esc.
    ScriviRispostaMenu(risposta.tasto);
    return risposta.scelta;
}

} // namespace zelto::vuvoved
