/*
 * Finds out what a word is by asking, and writes the resulting stems to the dictionary. A word
 * that looks like an adverb or a derived noun is first offered as its adjective; if the user
 * agrees, the category menu is skipped and the adjective questions follow at once. The stems are
 * checked together at the end, so nothing is written if one of them is empty or too long.
 */
#include "corvant/editor/editor.h"

#include "corvant/editor/interview.h"
#include "corvant/spelling/spelling_files.h"
#include "lib/screen/messages.h"

#include <algorithm>

namespace zelto::corvant {
namespace {

enum class Categoria { NomeComune, NomeProprio, Aggettivo, Verbo, Abbreviazione, Altro };

struct Lemma {
    std::string parola;
    bool aggettivo = false;
};

// A word that looks derived from an adjective goes back to it, if the user agrees. Nothing after Esc.
std::optional<Lemma> RisaliAllAggettivo(const std::string& parola)
{
    Lemma lemma{parola};
    // False comes back just for Esc. A no leaves the lemma as it was and returns true, so the
    // questions go on.
    const auto proponi = [&](std::string domanda, std::string aggettivo) {
        const std::optional<bool> risposta = Conferma(std::move(domanda));
        if (risposta.value_or(false))
            lemma = {std::move(aggettivo), true};
        return risposta.has_value();
    };

    if (parola.ends_with("mente")) {
        // "lentamente" leaves "lenta", which can stand as it is, while "facilmente" leaves "facil"
        // and needs an e.
        const std::string base = Tronca(parola, Lunghezza("mente"));
        if (!proponi(parola + ", è un avverbio?"_it, FinisceIn(base, {"a", "e"}) ? base : base + 'e'))
            return std::nullopt;
    } else if (parola.ends_with("ità"_it) &&
               !proponi(parola + ", è un nome derivato da un aggettivo?"_it, Tronca(parola, 2))) {
        return std::nullopt;
    }
    // The lemma is tested here, not the word, so an accepted adverb can go two steps back:
    // "lentissimamente" gives "lentissima", then "lent" plus its last letter, "lenta".
    if (TemaIn(lemma.parola, {"issim"}) &&
        !proponi("È un superlativo?"_it, Tronca(lemma.parola, Lunghezza("issimo")) + lemma.parola.back()))
        return std::nullopt;
    return lemma;
}

Voci ChiediVoci(const Lemma& lemma)
{
    const std::string& parola = lemma.parola;
    if (lemma.aggettivo)
        return ChiediAggettivo(parola);

    using enum Categoria;
    const std::optional<Categoria> categoria =
        Scegli<Categoria>("tipi grammaticali per: " + parola, {{"Nome comune", NomeComune},
                                                               {"Nome proprio", NomeProprio},
                                                               {"Aggettivo", Aggettivo},
                                                               {"Verbo", Verbo},
                                                               {"Abbreviaziòne"_it, Abbreviazione},
                                                               {"Altro", Altro}});
    if (!categoria)
        return {};
    switch (*categoria) {
    case Categoria::NomeComune:
        return ChiediNomeComune(parola);
    case Categoria::NomeProprio:
        return ChiediNomeProprio(parola);
    case Categoria::Aggettivo:
        return ChiediAggettivo(parola);
    case Categoria::Verbo:
        return ChiediVerbo(parola);
    case Categoria::Abbreviazione:
        return {{parola, Paradigma::Abbreviazione}};
    case Categoria::Altro:
        break;
    }
    return {{parola, Paradigma::Altro}};
}

bool TroppoCorta(const RecordParola& voce)
{
    // A word can lose all it has: "o" taken as an adjective gives an empty stem.
    return Rifila(voce.radice).empty();
}

bool TroppoLunga(const RecordParola& voce)
{
    return Lunghezza(voce.radice) > RecordParola::larghezzaRadice;
}

} // namespace

void AggiungiParola(std::string_view parola)
{
    const std::optional<Lemma> lemma = RisaliAllAggettivo(std::string(parola));
    // Esc gives an empty list, on which both tests below are false and the last branch writes
    // nothing.
    const Voci voci = lemma ? ChiediVoci(*lemma) : Voci();
    if (std::ranges::any_of(voci, TroppoCorta))
        MessaggioErrore("Paròla troppo corta: non può entràre nel dizionàrio."_it);
    else if (std::ranges::any_of(voci, TroppoLunga))
        MessaggioErrore("Paròla troppo lunga: non può entràre nel dizionàrio."_it);
    else if (!voci.empty())
        InserisciParole(FileDizionario(), voci);
}

} // namespace zelto::corvant
