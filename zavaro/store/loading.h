// Finding a paragraph of the current text through its index, and bringing it into memory.
#pragma once

#include "zavaro/store/paragraph.h"

namespace zelto::zavaro {

// Reads the list of loaded texts and opens the current one. A failure is told to the user.
[[nodiscard]] bool ApriTestoCorrente();

// TESTZELT.TMP, as aperto.canaleScrittura; it is created at its first use.
Status ApriTestoModifiche();

// One of the running totals of a record.
using Chiave = int RecordParagrafo::*;

// The last paragraph whose total is not above the value, or the first.
int CercaParagrafo(Chiave chiave, int valore);
int ParagrafoDi(int posizione);

enum class Caricamento {
    Completo,
    SoloTesto, // no positions, and the alignment of the editing options even in HTML
    Grezzo,    // not decoded
};

// Empty beyond the last paragraph. Nothing when it cannot be read, which is told to the user.
std::optional<Paragrafo> CaricaParagrafo(int numero, Caricamento modo = Caricamento::Completo);

// For a pass through the text, during which neither it nor its index changes: reads both in large blocks.
class Scorrimento {
public:
    Scorrimento();
    explicit Scorrimento(int anticipo) : anticipo_(anticipo) {}

    // As CaricaParagrafo.
    std::optional<Paragrafo> Carica(int numero, Caricamento modo = Caricamento::Completo);

    // All zeros beyond the index.
    RecordParagrafo Record(int numero);

    // A paragraph's bytes as they are stored, in the text's file or among the edits.
    Result<std::string> Byte(int numero);

private:
    struct Blocco {
        int inizio = 1;
        std::string byte;
    };

    Result<std::string> Leggi(const File& file, Blocco& blocco, int posizione, int quanti) const;

    int anticipo_;
    Blocco indice_;
    Blocco testo_;
};

// From its stored form to plain text with CR LF line ends.
void DecodificaParagrafo(Paragrafo& paragrafo, Caricamento modo = Caricamento::Completo);

// Speaks a long job's progress if a key was pressed.
void DiciPercento(std::string_view lavoro, int parte, int totale);

} // namespace zelto::zavaro
