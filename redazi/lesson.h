// Speaking a lesson, and waiting for the pupil afterwards.
//
// Throughout the course, several lines travel as one text with "\n" between them.
#pragma once

#include "lib/input/command_loop.h"

#include <variant>

namespace zelto::redazi {

struct Elenco {
    std::string_view righe;
};

// \ZELTO\GUIDA\<nome>.ESE, on the current drive.
struct FileLezione {
    std::string_view nome;
};

using Lezione = std::variant<Elenco, FileLezione>;

enum class Ascolto {
    Completo,       // only Esc interrupts, and then a key is awaited
    Interrompibile, // the same, but any key interrupts
    SenzaAttesa,    // the exercise follows at once
};

// Shows and reads it, again for every tap of Alt. Gives the key that ended it.
Tasto ParlaLezione(const Lezione& lezione, Ascolto ascolto = Ascolto::Completo);

// Neither shown nor waited on.
void ParlaRighe(std::string_view righe);

// Lines of the form "key: what it does".
void ElencaTasti(std::string_view righe);

// Names a key that the lesson has no use for.
void RifiutaTasto(const Tasto& tasto);

// The next key, if one comes within that time.
std::optional<Tasto> TastoEntro(double secondi, Comandi comandi = Comandi::SoloVelocita);

// Esc or Ctrl+Esc.
bool Interrompe(const Tasto& tasto);

} // namespace zelto::redazi
