// The hook slots: the only way in which the library reaches a program's own code. A program names the
// bodies that are its own when it starts; the other slots keep these defaults. Here are the slots that the
// talking core calls; the dialogs' own are a floor above, in dialog_hooks.h.
#pragma once

#include "lib/files/spoken_paths.h"
#include "lib/input/key_code.h"
#include "lib/text/attributes.h"
#include "platform/clock.h"

#include <initializer_list>

namespace zelto {

// Has CORVANT check the spelling. When that cannot run, the text comes back as it was.
std::string CorreggiConCorvant(std::string_view testo);

struct Pronuncia {
    std::string_view parola;
    std::string_view suono;
};

// For the bodies of PronunciaParola, which are all short tables.
std::string CercaPronuncia(std::string_view parola, std::initializer_list<Pronuncia> tabella);

struct AgganciNucleo {
    // The respelling of a foreign word; empty when the program has none.
    std::string (*PronunciaParola)(std::string_view parola) = [](std::string_view) { return std::string(); };

    // Stands in for the keyboard while indiceEsercizio is not 0.
    Tasto (*ComandoEsercizio)() = [] { return Tasto{}; };

    // Called whenever the wait for a command wakes without one.
    void (*AttesaComando)(platform::Seconds trascorsi) = [](platform::Seconds) {};

    // The print attributes after one more byte of a text being read.
    Attributi (*AttributiZavaro)(Attributi prima, char carattere) = [](Attributi prima, char) {
        return prima;
    };

    std::string (*NomeFileParlato)(std::string_view percorso) = zelto::NomeFileParlato;
    std::string (*CorreggiTesto)(std::string_view testo) = CorreggiConCorvant;
    void (*AvanzamentoCopia)(int copiati, int totale) = [](int, int) {};
};

inline AgganciNucleo agganciNucleo;

} // namespace zelto
