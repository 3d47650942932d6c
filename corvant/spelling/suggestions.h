// Guessing what an unknown word was meant to be. Any key ends a search, and is left for the next dialog.
#pragma once

#include "corvant/lexicon/frequencies.h"
#include "corvant/lexicon/word_file.h"
#include "corvant/spelling/correction_table.h"

namespace zelto::corvant {

// What a search for a suggestion draws on.
struct Lessico {
    const FileParole& dizionario;
    const TabellaCorrezioni& tabella;
    const FrequenzeParole& frequenze;
};

// The one suggestion for a word that the checker does not know; empty when there is none. Of the words that
// one slip would have made of them, the most likely wins: the cost of the slip weighed against how common the
// word is. Failing those, the table's edits are followed further, as ProponiDaPosizione does. A split into
// words is among them only when asked for.
std::string ScegliProposta(const Lessico& lessico, std::string_view parola, bool conDivisione);

// The first known word that the table's edits lead to; empty when there is none.
std::string ProponiDaPosizione(const FileParole& dizionario, const TabellaCorrezioni& tabella,
                               std::string_view parola, int posizione = 1);

struct Somiglianza {
    int divergenza = 0; // the first position that differs; 0 when the word is a prefix of the stem
    int record = 0;
};

// How far the word agrees with the closest of the stems that stand beside it.
Somiglianza PrefissoComune(const FileParole& dizionario, std::string_view parola);

// Words that were run together, with their blanks; empty when it is not that. Each is one that the checker
// takes on its own.
std::string DividiParole(const FileParole& dizionario, std::string_view parola);

// The word, or the same with another final vowel, to follow an article of that gender.
std::optional<std::string> FormaConcordante(const FileParole& dizionario, std::string parola, Genere genere);

// A suggestion whose last letter was guessed, made to agree with the word before it.
std::string Concorda(const FileParole& dizionario, std::string_view proposta, std::string_view errata,
                     std::string_view precedente);

} // namespace zelto::corvant
