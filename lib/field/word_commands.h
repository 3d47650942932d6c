// The commands on the word at the cursor, and changes of case.
#pragma once

#include "lib/input/key_code.h"
#include "lib/libasm/text_search.h"

namespace zelto {

// By the letter that is pressed with Ctrl.
enum class ComandoParola : char {
    Cancella = 'T',
    Ripeti = 'R',
    Correggi = 'O',
    Sostituisci = 'S',
    Trasforma = 'X'
};

// Unless it was cancelled, the caller puts the word in place of the span.
struct EsitoParola {
    bool annullato = false;
    bool passaAllaProssima = false; // the reader should move on, as with Ctrl+Right
    Limiti limiti;
    std::string parola;
    int posizione = 0;
    Unita unita = Unita::Nessuna; // what the reader should read next
    Direzione direzione = Direzione::Ferma;
};

EsitoParola ComandiParola(std::string_view testo, int posizione, ComandoParola comando,
                          Unita unita = Unita::Parola);

// Asks which transformation is wanted for the object, such as "parola". Nothing when cancelled.
std::optional<std::string> TrasformaParole(std::string_view testo, std::string_view oggetto);

// To upper case and to lower case, final accents becoming apostrophes and back.
std::string TrasformaParola(std::string_view parola);
std::string TrasformaTesto(std::string_view testo);

std::string InizialiMaiuscole(std::string_view testo);

} // namespace zelto
