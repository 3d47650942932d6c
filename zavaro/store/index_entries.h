// The index entries of the current text: named positions, in a file sorted by position. The text's own file
// is never changed here: the first change makes a private copy.
#pragma once

#include "lib/files/blocks.h"
#include "zavaro/store/paragraph.h"

namespace zelto::zavaro {

struct VoceIndice {
    static constexpr int dimensione = 158;

    int posizione = 0;
    int numero = 0; // the editor's own
    std::string testo;

    std::string Codifica() const;
    static VoceIndice Decodifica(std::string_view byte);

    bool operator==(const VoceIndice&) const = default;
};

// The file whose entries are in force; empty when the text has none.
std::string NomeFileIndice();

// For reading. A text without entries gives a file that is not open, and so looks empty.
Result<File> ApriIndice();

// The private copy, open for writing.
Result<File> CopiaIndicePrivato();

// Records count from 1.
int ContaVoci(const File& indice);
Result<std::vector<VoceIndice>> LeggiVoci(const File& indice, int prima = 1, int quante = finoAllaFine);

struct PostoVoce {
    int record = 1; // of the first entry that does not lie before the position
    bool trovata = false;
};

PostoVoce CercaVoceIndice(const File& indice, int posizione);

Status ScriviVoceIndice(int record, const VoceIndice& voce);

// In place of a record, or else inserted where it belongs.
Status NuovaVoceIndice(VoceIndice voce, std::optional<int> record = {});

// Puts these in place of all the entries.
Status SostituisciVoci(std::span<const VoceIndice> voci);
std::string CodificaVoci(std::span<const VoceIndice> voci);

// After an edit: moves the entries from a position on, as SpostaPosizione does.
Status SpostaVociIndice(int da, int spostamento, int limite);

// After the marked block was moved to before a position: its entries go with it, and those that it has
// passed close up.
Status SpostaVociBlocco(int destinazione);

// The entries of a text whose paragraphs are being replaced, one after the other.
class VociInRiscrittura {
public:
    static Result<VociInRiscrittura> Inizia();

    // The paragraph's entries, from its position table and its new start.
    void AggiornaVociIndice(const Paragrafo& paragrafo, int inizio);

    // All the entries, with those that lay from that position on moved by that much.
    std::vector<VoceIndice> RicostruisciVociIndice(int da, int spostamento) const;

private:
    std::vector<VoceIndice> vecchie_;
    std::vector<int> posizioni_; // the new ones
};

} // namespace zelto::zavaro
