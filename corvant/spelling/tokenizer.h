// Cutting a text into the words that are looked up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto::corvant {

struct Parola {
    std::string testo; // a vowel and an apostrophe as the stressed vowel; two halves as one word
    int inizio = 0;
    int dopo = 0;          // the position just after it
    bool conPunto = false; // a full stop stands there
    bool fineFrase = false;
};

// Collects one word. Whoever judges it may find that it goes on.
class RaccoltaParola {
public:
    RaccoltaParola(std::string_view testo, int posizione) : testo_(testo), posizione_(posizione) {}

    // Nothing when the text holds no more words.
    std::optional<Parola> ProssimaParola();

    // The word begins an expression: a blank and the next word are to follow it.
    void UnisciSeguente();

    // What seemed a separator is part of the word.
    void Prolunga();

private:
    // Each tells whether the word has ended.
    bool Esamina(char carattere);
    bool EsaminaApostrofo();
    bool EsaminaSeparatore(char carattere);

    void Aggiungi(char carattere);

    std::string_view testo_;
    int posizione_;
    Parola parola_;
    bool modoUnione_ = false;      // after a hyphen, or before the next word of an expression
    bool aCapo_ = false;           // the word goes on after blanks and line ends
    bool unioneRichiesta_ = false; // a hyphen, too, leads on to the next word
    bool traApici_ = false;        // an apostrophe is then the closing quote
};

// Whether a separator runs straight on into more text, as in "e/o".
bool ParolaAttaccata(std::string_view testo, const Parola& parola);

} // namespace zelto::corvant
