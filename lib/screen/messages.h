// Messages: a text shown in a box and spoken at the same time.
#pragma once

#include "lib/input/key_code.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/voice.h"
#include "lib/text/strings.h"

namespace zelto {

// Said in the tone of warnings, with no box.
void Messaggio(std::string_view testo);

// The error signal, then the text in a box.
void MessaggioErrore(std::string_view testo);

enum class ModoFinestra {
    UnaVolta,     // without a voice the box stays for the reading time
    AttendeTasto, // F1 says it again
    SopraSchermo, // waits for any key, and the box stays on the screen
};

// Gives the key that ended a waiting mode. The tone Etichetta speaks the text as "label: value".
Tasto FinestraParlata(std::string_view testo, Tono tono = Tono::Invariato,
                      ModoFinestra modo = ModoFinestra::UnaVolta);

// For a fault that the user can mend: waits for a key, and any but Esc means to try again.
bool ChiediDiRiprovare(std::string_view testo);

// A silent box that stays while the program works. At the end of the scope, someone without a voice is
// given the time to finish reading it.
class [[nodiscard]] FinestraDiLavoro {
public:
    explicit FinestraDiLavoro(std::string_view testo, Tono tono = Tono::Invariato);
    ~FinestraDiLavoro();

private:
    LivelloSchermo livello_;
    CambiaTono tono_;
    platform::Instant scadenza_;
};

struct Finestra {
    int riga = 0;            // 0 centres it
    int colonna = 1;         // 0 centres it
    int larghezzaMinima = 0; // of the text
    int inizioBordo = 0;
    Colore colore = Colore::Avviso;
};

// Grows a table, keeping what it holds, until that index is valid.
inline void AllungaVettore(std::vector<int>& vettore, std::size_t ultimo)
{
    if (vettore.size() <= ultimo)
        vettore.resize(ultimo + 1);
}

struct Impaginato {
    std::vector<std::string_view> righe;
    Rettangolo cornice;
};

// Breaks a text at its CRs and blanks, and places its frame.
Impaginato DividiRighe(std::string_view testo, const Finestra& finestra);
void ScriviRighe(const Impaginato& impaginato, Colore colore);

// Wraps, frames and writes a text, and tells where the frame is.
Rettangolo DisegnaFinestra(std::string_view testo, const Finestra& finestra);

} // namespace zelto
