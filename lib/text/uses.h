// What can be done with a loaded text, and the last of it that was done, its ultimoImpiego. Both travel as
// numbers: the action as the reader's second code, the last use in the list files.
#pragma once

namespace zelto {

enum class Azione {
    // The actions of the use menu, in its order.
    Ripresa,
    Lettura,
    LetturaGuidata,
    Editazione,
    Revisione,
    Formattazione,
    Salva,
    SalvaConNome,
    Conversione,
    Elaborazione,
    Stampa,
    Anteprima,
    Invio,
    TipoFile,
    InserisciInLista,
    GestioneFile,
    ConfiguraLettura,
    Uscita,
    UscitaTotale,

    // Only to the reader. They stand apart from the numbers below 100, so that an action of the reader's
    // that is none of these is kept as it came.
    LetturaATempo = 100,
    Ricerca,
    RipetiRicerca,
    AltroProgramma,
};

// The reader leaves uses of its own, which it takes up itself.
struct Impiego {
    Azione azione = Azione::Ripresa; // Ripresa: none yet
    bool delLettore = false;

    bool operator==(const Impiego&) const = default;
};

// As the number that the list files keep and that the reader gets: an action of the menu by its place less
// one, timed reading as 11, and the reader's own uses 100 higher.
int Numero(Impiego impiego);

// A number that a list file holds. One below 0 or from 200 up stands for the action of its remainder by 100,
// and is written back as that.
Impiego ImpiegoDalNumero(int numero);

} // namespace zelto
