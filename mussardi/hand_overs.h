// Leaving the text manager: on to the program that does a job on the current text, or back to the caller.
// Whatever goes on to another program returns only when that failed, which the user has then been told.
#pragma once

#include <string_view>

namespace zelto::mussardi {

// Up to UscitaTotale, item n of the use menu is action n - 1. The reader gets an action as its second code.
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

constexpr int Numero(Azione azione)
{
    return static_cast<int>(azione);
}

// Writes the list, and transfers with the current text's path as the argument.
void ConsegnaLista(std::string_view programma, int codice);

// For a job of ZAVARO or of the editor.
void ConsegnaTesto(int codice);

// Back to the reader if it is among the callers, else on to it.
void AlLettore(Azione azione);

// Back to the reader, wherever it is in the chain.
void TornaAlLettore();

// The current text is an archive: its own program takes this one's place.
void CambiaTipoElenco();

// Returns to a caller that asked for a service and goes on working on the texts.
[[noreturn]] void Rispondi(int codice);
[[noreturn]] void RispondiConLista(int codice);

// Ends the work on the loaded texts, and with it a nested run.
[[noreturn]] void Termina(int codice);

// Termina, once no edits are left to save.
[[noreturn]] void ConcludiLavoro();

} // namespace zelto::mussardi
