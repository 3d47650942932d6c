/*
 * Lets the pupil move a point around a page and hear its position, and lets Enter end the exercise
 * only when four given keys have all been tried. The two public functions differ only in the
 * Griglia they describe; Esplora runs the loop for both. For each key Meta works out the target,
 * NellaPagina tells whether it lies on the page, and Sollecito words the reply to an Enter that
 * comes too soon.
 */
#include "redazi/lessons/grid.h"

#include "lib/screen/messages.h"
#include "lib/speech/names.h"
#include "lib/speech/speak.h"
#include "platform/speaker.h"
#include "redazi/progress.h"

#include <algorithm>
#include <array>
#include <set>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

// Rows and columns count from 1, and this last point is still on the page.
constexpr Punto ultimoPunto{25, 80};

// Ends in a line break because further lines are joined straight on. The closing line has none, as
// it always comes last.
constexpr std::string_view tastiComuni = "F 1: rilettura.\n"
                                         "F 2: lista tasti.\n"
                                         "Sinistra: una colonna indietro.\n"
                                         "Destra: una colonna avanti.\n"
                                         "Sopra: sale di una riga.\n"
                                         "Sotto: scende di una riga.\n";
constexpr std::string_view tastoFinale = "Invìo: conclude questo esercizio e continua."_it;

struct Griglia {
    // Must be four different keys: Esplora compares their number with the size of a set, which a
    // repeated key would never let it reach.
    std::array<CodiceTasto, 4> daProvare;
    // Plural and without an article, since Sollecito puts it after "i" and "gli altri".
    std::string_view nomeTasti;
    std::string_view rifiuto;
    // Owns its text, unlike the views above, because it is joined together at run time.
    std::string elencoTasti;

    bool Richiede(CodiceTasto tasto) const { return std::ranges::find(daProvare, tasto) != daProvare.end(); }
};

// Where the key leads, be it off the page. Nothing for a key that does not move on this grid.
std::optional<Punto> Meta(Punto da, CodiceTasto tasto, const Griglia& griglia)
{
    // A jump works only on the grid that teaches it. From row 7, column 30, Fine leads to column
    // 80 on the grid of quick movement, but on the grid of arrows it gives nothing and is refused.
    const auto seRichiesto = [&](Punto meta) {
        return griglia.Richiede(tasto) ? std::optional(meta) : std::nullopt;
    };
    switch (tasto) {
    case Sinistra:
        return Punto{da.riga, da.colonna - 1};
    case Destra:
        return Punto{da.riga, da.colonna + 1};
    case Sopra:
        return Punto{da.riga - 1, da.colonna};
    case Sotto:
        return Punto{da.riga + 1, da.colonna};
    case Inizio:
        return seRichiesto({da.riga, 1});
    case Fine:
        return seRichiesto({da.riga, ultimoPunto.colonna});
    case PaginaSopra:
        return seRichiesto({1, da.colonna});
    case PaginaSotto:
        return seRichiesto({ultimoPunto.riga, da.colonna});
    default:
        return std::nullopt;
    }
}

bool NellaPagina(Punto punto)
{
    return punto.riga >= 1 && punto.riga <= ultimoPunto.riga && punto.colonna >= 1 &&
           punto.colonna <= ultimoPunto.colonna;
}

// For a pupil who wants to go on too soon.
std::string Sollecito(const Griglia& griglia, const std::set<CodiceTasto>& provati)
{
    // Expects fewer keys than the grid asks for, and has one wording each for none, one, two and
    // three.
    if (provati.empty())
        return "Non hai provàto niente! Vorrei che, prima di proseguire, provassi a usare i "_it +
               griglia.nomeTasti + '.';
    if (provati.size() == 1)
        return "Hai provàto solo il tasto: "_it + NomeTasto({*provati.begin()}) +
               ". Vorrei che, prima di proseguire, provassi anche gli altri " + griglia.nomeTasti + '.';
    if (provati.size() == 2)
        return "Non hai ancora provàto tutti i "_it + griglia.nomeTasti +
               ". Prima di proseguire, vorrei che li provassi tutti.";

    // Three of the four are tried by now, so the search finds the one left. With all four tried it
    // would find nothing, and the dereference would be invalid.
    const CodiceTasto mancante =
        *std::ranges::find_if(griglia.daProvare, [&](CodiceTasto tasto) { return !provati.contains(tasto); });
    return "Non hai mai provàto il tasto: "_it + NomeTasto({mancante}) +
           ". Vorrei che, prima di proseguire, provassi anche quello.";
}

EsitoPasso Esplora(const Griglia& griglia)
{
    Tono1();
    Punto posto;
    std::set<CodiceTasto> provati;
    for (bool rifiutato = false;;) {
        // After a refusal the position is not repeated, as the point has not moved. The flag is
        // cleared in the same stroke, so the silence lasts one turn only.
        if (!std::exchange(rifiutato, false))
            Parla(NumeroConSegno(posto.riga) + ';' + NumeroConSegno(posto.colonna) + '.');
        // Drops what was pressed during the speech, so that the next key answers what the pupil
        // has just heard.
        SvuotaTastiera();

        const Tasto tasto = LeggiComando(Comandi::Nessuno);
        // Esc ends the exercise at any time, Enter only with all four keys tried.
        if (Interrompe(tasto) || (tasto.Confermato() && provati.size() == griglia.daProvare.size()))
            return {tasto};
        // Names the current step as the next one, so the course runs it again from the start, and
        // the keys tried so far are forgotten.
        if (tasto == F1)
            return VaiAlPasso(progresso.passoCorso);

        const std::optional<Punto> meta = Meta(posto, tasto.codice, griglia);
        // F2 and Enter must be tested before the target: Meta gives nothing for them, and they
        // would be refused as wrong keys.
        if (tasto == F2) {
            ElencaTasti(griglia.elencoTasti);
        } else if (tasto.Confermato()) {
            Parla(Sollecito(griglia, provati));
        } else if (!meta) {
            Messaggio(griglia.rifiuto);
            rifiutato = true;
        } else if (!NellaPagina(*meta)) {
            // The point stays where it is and the key does not count as tried: Sinistra in column
            // 1 would lead to column 0. The position is then spoken again.
            platform::Beep();
        } else {
            posto = *meta;
            // The target only has to be on the page. Fine pressed in column 80 leads to where the
            // point already is, and still counts. Pressing a key twice adds nothing to the set.
            if (griglia.Richiede(tasto.codice))
                provati.insert(tasto.codice);
        }
    }
}

} // namespace

EsitoPasso GrigliaFrecce()
{
    return Esplora({.daProvare = {Sinistra, Sopra, Destra, Sotto},
                    .nomeTasti = "tasti freccia",
                    .rifiuto = "Non è un tasto freccia."_it,
                    .elencoTasti = "Esc: interruzione esercitazioni.\n" + tastiComuni + tastoFinale});
}

EsitoPasso GrigliaMovimentoRapido()
{
    // The arrows still move the point here, which gives the jumps somewhere to start from, but
    // they do not count among the keys to try.
    return Esplora({.daProvare = {Inizio, PaginaSopra, Fine, PaginaSotto},
                    .nomeTasti = "tasti di movimento rapido",
                    .rifiuto = "Non è un tasto di movimento."_it,
                    .elencoTasti = "Esc: ritorno al passaggio precedente.\n"
                                   "Control, Esc: interruzione esercitazioni.\n" +
                                   tastiComuni +
                                   "Inìzio: prima colonna della riga.\n"
                                   "Fine: ultima colonna della riga.\n"
                                   "Pagina sopra: prima riga della colonna.\n"
                                   "Pagina sotto: ultima riga della colonna.\n"_it +
                                   tastoFinale});
}

} // namespace zelto::redazi
