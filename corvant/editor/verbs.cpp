// The dictionary editor's questions on verbs.

#include "corvant/editor/interview.h"
#include "lib/field/field.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

namespace zelto::corvant {
namespace {

// In lower case. Nothing after Esc.
std::optional<std::string> ChiediForma(const DescrittoreCampo& descrittore, std::string proposta)
{
    // The field opens on the proposal, so a rejected answer can be handed back for editing. The
    // answer is trimmed and put in lower case because the callers compare its ending with
    // lower-case text.
    const EsitoCampo esito = EditaCampo({.descrittore = descrittore, .valore = std::move(proposta)});
    return esito.tasto.Annullato() ? std::nullopt : std::optional(Minuscole(Rifila(esito.valore)));
}

// Guesses the infinitive from an ending. Each branch cuts back to the theme and adds the rest:
// amato gives ama + re, creduto gives cred + ere, amatrice loses five letters and gives amare.
// With no known ending the guess is empty.
std::string InfinitoProbabile(const std::string& forma)
{
    if (FinisceIn(forma, {"ano", "ato", "ati", "ata", "ate", "ito", "iti", "ita", "ite"}))
        return Tronca(forma, 2) + "re";
    if (FinisceIn(forma, {"uto", "uti", "uta", "ute"}))
        return Tronca(forma, 3) + "ere";
    if (FinisceIn(forma, {"ndo", "nte", "nti", "sco", "sci", "sce"}))
        return Tronca(forma, 3) + "re";
    if (FinisceIn(forma, {"ile", "ili", "ore", "ori"}))
        return Tronca(forma, 4) + "re";
    if (FinisceIn(forma, {"ice", "ici"}))
        return Tronca(forma, 5) + "re";
    return forma.ends_with('a') ? forma + "re" : std::string();
}

std::optional<std::string> ChiediInfinito(const std::string& parola)
{
    std::optional<std::string> infinito = parola;
    // A word that already looks like an infinitive is accepted without a question. Otherwise each
    // new proposal is guessed from the last answer, while the label keeps naming the original
    // word.
    while (infinito && !FinisceIn(*infinito, {"are", "ere", "ire", "rre"}))
        infinito =
            ChiediForma({20, tipoCampo::libero, "Infinito di " + parola}, InfinitoProbabile(*infinito));
    return infinito;
}

// The stem of a form that must end in that vowel.
std::optional<std::string> ChiediRadice(const std::string& etichetta, char finale)
{
    const DescrittoreCampo descrittore{25, tipoCampo::libero, etichetta};
    std::optional<std::string> forma = ChiediForma(descrittore, {});
    while (forma && !forma->ends_with(finale)) {
        SegnaleErrore();
        // The braces build a string of two characters, the vowel and a full stop. Parentheses
        // would read the vowel as a repeat count.
        Parla("Errore: deve finire con ," + std::string{finale, '.'});
        forma = ChiediForma(descrittore, *forma);
    }
    return forma ? std::optional(Tronca(*forma, 1)) : std::nullopt;
}

// Prendere gives three entries: prend, then pres from presi, then pres from preso. Esc at either
// question drops them all, so no partial verb is returned.
Voci VerboInEre(const std::string& radice)
{
    // Mantenere arrives as manten and is kept as mant, without questions.
    if (radice.ends_with("ten"))
        return {{Tronca(radice, 2), Paradigma::Tenere}};

    const auto passato = ChiediRadice("Passato remoto di " + radice + "ere, prima persona singolare", 'i');
    if (!passato)
        return {};
    const auto participio = ChiediRadice("Participio passato di " + radice + "ere", 'o');
    if (!participio)
        return {};
    return {
        {radice, Paradigma::Ere}, {*passato, Paradigma::PassatoRemoto}, {*participio, Paradigma::Participio}};
}

Voci VerboInIre(const std::string& radice)
{
    if (radice.ends_with("ven"))
        return {{Tronca(radice, 2), Paradigma::Venire}};

    Parla("Presente indicativo:");
    // The user picks between two spoken forms, such as dormo and dormisco, and the choice itself
    // carries the paradigm.
    const std::optional<Paradigma> paradigma =
        Scegli<Paradigma>("Scèlta presente indicativo del verbo "_it + radice + "ire",
                          {{radice + (FinisceIn(radice, {"c", "g"}) ? "io" : "o"), Paradigma::Ire},
                           {radice + "isco", Paradigma::IreConIsco}});
    if (!paradigma)
        return {};
    return {{radice, *paradigma}};
}

// The theme still has its vowel, which selects the paradigm and is then cut: condu gives cond with
// Urre.
Voci VerboInRre(const std::string& tema)
{
    if (tema.ends_with('a'))
        return {{Tronca(tema, 1), Paradigma::Arre}};
    if (tema.ends_with('o'))
        return {{Tronca(tema, 1), Paradigma::Orre}};
    if (tema.ends_with('u'))
        return {{Tronca(tema, 1), Paradigma::Urre}};

    SegnaleErrore();
    Parla("errore.");
    SegnaleErrore();
    return {};
}

} // namespace

Voci ChiediVerbo(const std::string& parola)
{
    const std::optional<bool> regolare = Conferma("Verbo regolare?");
    if (!regolare)
        return {};
    // An irregular form is stored whole, so no infinitive is asked for.
    if (!*regolare)
        return {{parola, Paradigma::FormaVerbale}};

    const std::optional<std::string> infinito = ChiediInfinito(parola);
    if (!infinito)
        return {};
    // All four accepted endings have three letters, so one cut serves them all. Trarre leaves tra,
    // vowel included, as VerboInRre needs.
    const std::string radice = Tronca(*infinito, Lunghezza("are"));
    if (infinito->ends_with("ere"))
        return VerboInEre(radice);
    if (infinito->ends_with("ire"))
        return VerboInIre(radice);
    if (infinito->ends_with("rre"))
        return VerboInRre(radice);
    // Only infinitives in -are get this far. Mangiare leaves mangi, stored as mang because
    // CiareGiare expects a stem without the i.
    if (FinisceIn(radice, {"ci", "gi"}))
        return {{Tronca(radice, 1), Paradigma::CiareGiare}};
    return {{radice, Paradigma::Are}};
}

} // namespace zelto::corvant
