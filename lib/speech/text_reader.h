// The reading keys: moving through a text by characters, words, lines and sentences, and hearing it.
// One reader serves menu items, fields, help and documents.
#pragma once

#include "lib/input/key_code.h"
#include "lib/speech/unit_reader.h"
#include "lib/text/strings.h"

namespace zelto {

// The unit of Home and End in a document.
inline Unita unitaLettura = Unita::Riga;

enum class Avvio {
    Dialogo,   // read the unit at the position, then act on keys until one ends the call
    SoloLeggi, // read the unit at the position
    SoloMuovi, // act on the key, without reading
};

// What to do first.
enum class Preludio {
    Nessuno,
    LetturaSpezzata,   // read the unit in two parts that meet at the position
    EseguiTasto,       // act on the key
    VerificaPosizione, // end at once if the position is outside the text
    GiaFuori,          // the last call ran past the end: do not report it again, unless its key was Enter
};

enum class EsitoLettura {
    Fatto,
    TastoEstraneo, // a key that the reader does not use
    Esc,
    FuoriTesto,        // before the start (position 0) or past the end
    FuoriPerCaratteri, // the same while moving by characters, or a unit command found no unit
};

// A reading in progress. The caller owns it and hands it to every call.
struct Lettore {
    std::string_view testo;
    int primo = 1;      // the first position that may be read; the last is the end of the text
    bool campo = false; // a menu item or a field: Enter is the caller's
    int opzioni = 0;    // opzioneLettura; none makes it a one-line text
    Attributi attributiIniziali = 0;

    int posizione = 0;
    Unita unita = Unita::FinoAllaFine;
    Direzione direzione = Direzione::Ferma;
    Attributi attributi = 0;
    Tasto tasto;         // the key to act on, and then the last one read
    bool finito = false; // the reading has run to its end

    // What a key leaves for the reading that follows it.
    ModoLettura modoLettura = ModoLettura::Avanza;
    bool giaLetto = false;

    int Ultimo() const { return Lunghezza(testo); }
    char Corrente() const { return CarattereA(testo, posizione); }
    bool Documento() const { return opzioni != 0; }
};

EsitoLettura LeggiTesto(Lettore& lettore, Avvio avvio = Avvio::Dialogo,
                        Preludio preludio = Preludio::Nessuno);

} // namespace zelto
