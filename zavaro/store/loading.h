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

// A paragraph's bytes as they are stored, in the text's file or among the edits.
Result<std::string> ByteDelParagrafo(const RecordParagrafo& record, const RecordParagrafo& seguente);

enum class Caricamento {
    Completo,
    SoloTesto, // no positions, and the alignment of the editing options even in HTML
    Grezzo,    // not decoded
};

// Empty beyond the last paragraph. Nothing when it cannot be read, which is told to the user.
std::optional<Paragrafo> CaricaParagrafo(int numero, Caricamento modo = Caricamento::Completo);

// From its stored form to plain text with CR LF line ends.
void DecodificaParagrafo(Paragrafo& paragrafo, Caricamento modo = Caricamento::Completo);

// Speaks a long job's progress if a key was pressed.
void DiciPercento(std::string_view lavoro, int parte, int totale);

} // namespace zelto::zavaro
