// The dialog on one suspect word: the menu PAROSOSP and all that opens from it. It only finds out what the
// user wants; the checker does it.
#pragma once

#include "corvant/lexicon/word_file.h"
#include "corvant/spelling/tokenizer.h"
#include "lib/text/units.h"

namespace zelto::corvant {

// Inside a field there is one word to check, so whatever concerns the text around it is not offered.
enum class Ambito { Campo, Servizio };

struct Sospetto {
    std::string_view testo;
    Parola parola;
    Ambito ambito = Ambito::Campo;
    std::optional<std::string> proposta; // an empty one deletes the word
};

enum class Azione {
    Correggi,
    Unisci,
    Accetta,
    Ignora,
    Aggiungi,
    Riesamina,
    Salta,
    SaltaNellaFrase, // a full stop after the word ends no sentence
    Termina,
};

struct Decisione {
    Azione azione = Azione::Accetta;
    std::string testo;           // what replaces the word, or with Unisci the stretch
    Limiti tratto;               // only with Unisci
    bool daRicordare = false;    // as a personal correction
    bool automatica = false;     // from now on without asking
    bool maiuscoleFisse = false; // the capitals stay as they were typed
};

// What introduces the word.
std::string TitoloSospetto(std::string_view parola);

Decisione ChiediSoluzione(const FileParole& dizionario, const Sospetto& sospetto);

} // namespace zelto::corvant
