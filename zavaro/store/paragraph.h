// One paragraph of the current text while it is in memory, and the small edits to it.
//
// An edit moves the positions inside the paragraph at once. The rest of the text follows when the paragraph
// is stored, since only its stored form tells how far.
#pragma once

#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "zavaro/store/formatter.h"

#include <algorithm>

namespace zelto::zavaro {

// The places of a paragraph's position table.
namespace posto {
inline constexpr int cursore = 0;
inline constexpr int inizioBlocco = 1;
inline constexpr int fineBlocco = 2;
inline constexpr int primoSegnalibro = 3;
inline constexpr int primaVoce = 13; // from here on, the index entries
} // namespace posto

struct Paragrafo {
    int numero = 0;
    RecordParagrafo record;
    TipoTesto tipo = TipoTesto::Ascii;
    std::string testo;
    std::vector<int> posizioni = std::vector<int>(posto::primaVoce); // from 1; 0 for what lies elsewhere
    int primaVoce = 0;                                               // the record of its first index entry
    Allineamento modoParagrafo = Allineamento::Nessuno;
    std::vector<std::string> collegamenti;
    bool paragrafoModificato = false;
    bool daRiformattare = false;
};

constexpr bool ConComandiPunto(TipoTesto tipo)
{
    return tipo == TipoTesto::Wordstar || tipo == TipoTesto::Wordstar6;
}

enum class Cambiamento { Testo = -2, Paragrafo = 1, Formato = 3 };

// For an editor that must refresh what it shows.
inline void (*AvvisoParagrafo)(Cambiamento cambiamento, int paragrafo) = [](Cambiamento, int) {};

// Never below the limit, which is where a deleted range began.
constexpr int SpostaPosizione(int posizione, int spostamento, int limite)
{
    return std::max(posizione + spostamento, limite);
}

// Moves the positions from that one on.
void SpostaSegni(std::span<int> posizioni, int da, int spostamento, int limite);

// Makes room for that many index entries.
void DimensionaTabella(Paragrafo& paragrafo, int voci);

void InserisciTesto(Paragrafo& paragrafo, int posizione, std::string_view testo);
void TogliTesto(Paragrafo& paragrafo, int da, int quanti);
void SegnaModificato(Paragrafo& paragrafo);

// Makes it end with CR LF, or with the form feed that it has.
void ChiudiParagrafo(Paragrafo& paragrafo);

// For the first paragraph of a WordStar text: the commands for the current text's margins.
void MettiMargini(Paragrafo& paragrafo);

// LF before the start.
char CarattereInPosizione(const Paragrafo& paragrafo, int posizione);

// The positions at which its lines now start.
std::vector<int> RibasaRighe(const Paragrafo& paragrafo);

// Of a line counted from 1, without its line end.
int LunghezzaRiga(const Paragrafo& paragrafo, int riga);

Attributi ScandisciAttributi(Attributi prima, std::string_view testo);
Attributi StatoAttributi(const Paragrafo& paragrafo, int posizione);
int ContaOccorrenze(const Paragrafo& paragrafo, std::string_view cercato);

// Where the last of its first bytes lies in the stored text.
int FineParagrafo(const Paragrafo& paragrafo, int lunghezza);

enum class ModoFormato {
    Intero,
    DallaRigaDelCursore, // these two keep to the left margin, unless the options reduce the blanks
    Rapido,
};

// To the current text's width, with the editing options.
void FormattaParagrafo(Paragrafo& paragrafo, int opzioni, ModoFormato modo = ModoFormato::Intero);

// The automatic formatting of a changed paragraph: in passing while it is typed, or for good.
void FormattaCorrente(Paragrafo& paragrafo, bool definitiva);

} // namespace zelto::zavaro
