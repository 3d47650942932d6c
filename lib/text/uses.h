// What can be done with a loaded text. The last of these actions is kept as its ultimoImpiego.
#pragma once

namespace zelto {

// Up to UscitaTotale, the actions of the use menu, in its order. The reader gets an action as its second
// code.
enum class Azione {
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

    LetturaATempo = 11, // only to the reader, and as the last use

    // Left by the reader as the last use.
    LetturaDelLettore = 101,
    LetturaGuidataDelLettore,
    EditazioneDelLettore,

    Ricerca = 200,
    RipetiRicerca,
    AltroProgramma,
};

// From here up an action is the reader's own: this much more than the same action of the use menu.
inline constexpr int impiegoDelLettore = 100;

constexpr int Numero(Azione azione)
{
    return static_cast<int>(azione);
}

} // namespace zelto
