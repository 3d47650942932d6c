// The list of loaded texts and its bookmarks, which travel from program to program in TEMP\LETFVAR.TMP
// and TEMP\SEGNALI.TMP.
#pragma once

#include "lib/files/file_type.h"
#include "lib/text/uses.h"
#include "platform/result.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

enum class StatoIndiceVoci { Nessuno, Presente, InLavorazione };

inline constexpr int maiACapo = -1; // as larghezzaRiga

struct TestoCaricato {
    std::string nomeFile;
    std::string titoloTesto;
    std::string fileIndice; // its index entries, kept beside it
    TipoTesto tipoTesto = TipoTesto::Sconosciuto;
    int recordLista = 0; // in the list of known texts; 0 when it is not there
    Impiego ultimoImpiego;
    int posizioneLettura = 0;
    StatoIndiceVoci statoIndiceVoci = StatoIndiceVoci::Nessuno;

    // 0 without unsaved edits; else the first paragraph that a save rewrites, or numeroParagrafi + 1 when the
    // edits are already in the file.
    int modifichePendenti = 0;

    int larghezzaRiga = 0; // 0 until it is chosen
    int numeroRighe = 0;   // 0 when the text must be indexed again
    int numeroParagrafi = 0;
    int numeroPagine = 0;
    std::string testoOrigine; // the text that these notes or this preview were made from

    bool operator==(const TestoCaricato&) const = default;
};

// Whether leaving asks "Salvàre le modìfiche" for the text: until then the text as it was, kept aside in
// TEMP, is the only copy of it.
bool DaSalvare(const TestoCaricato& testo);

// A position of 0 is not set.
struct Segno {
    int slot = 0;
    int posizione = 0;

    bool operator==(const Segno&) const = default;
};

struct Segnalibro {
    Segno segno;
    std::string nome;

    bool operator==(const Segnalibro&) const = default;
};

struct MarcheBlocco {
    Segno inizio;
    Segno fine;
};

// The four that begin with Da are written by outside programs, to tell where the user came from.
enum class StatoLista : unsigned char {
    Normale = 0,
    DaArchivio = 4,
    DaGestioneFile = 5,
    DaScanner = 9,
    DaMenuProgrammi = 10,
    Annidata = 50,
    ConCollegamenti = 100,
};

// What the list file holds.
struct ListaTesti {
    StatoLista statoListaTesti = StatoLista::Normale;
    int testoCorrente = 0;
    std::vector<TestoCaricato> slot = std::vector<TestoCaricato>(1); // slot 0 is scratch, and never saved

    int NumeroTesti() const { return static_cast<int>(slot.size()) - 1; }

    // The scratch slot when the number is none of the list's.
    TestoCaricato& Slot(int numero) { return slot[numero >= 1 && numero <= NumeroTesti() ? numero : 0]; }
    TestoCaricato& Corrente() { return Slot(testoCorrente); }

    bool DaSalvare() const;
};

struct StatoTesti : ListaTesti {
    MarcheBlocco marcheBlocco;
    std::array<Segnalibro, 10> segnalibri;
};

inline StatoTesti testi;

// The home folder's TEMP, where the list and the work files of its texts are.
std::string CartellaTempBase();
std::string FileListaTesti();
std::string FileListaArchivi(); // the same layout, for the archives program
std::string FileSegnali();

// A list that another program has written, perhaps a run that ended abruptly: what is left of it when it is
// damaged, and empty when the file is missing.
ListaTesti LeggiCaricati(std::string_view percorso);

std::string CodificaLista(const ListaTesti& lista);

// Nothing when the bytes end before the last text does, or hold more, or what is not a path or a number.
std::optional<ListaTesti> DecodificaLista(std::string_view contenuto);

// Of a list that cannot be decoded, the texts that are still whole, from the first to the first that is not:
// so that the originals kept aside for them are found, each beside its own text.
ListaTesti RecuperaLista(std::string_view contenuto);

// That many empty slots.
void RidimensionaTesti(int numeroTesti);
void DimensionaSegnali();

// The list with its bookmarks. A failure is told to the user, and leaves the list in memory as it was.
bool LeggiTesti();

// The same; also makes the current text's path the hand-over argument.
bool SalvaTesti();

void LeggiSegnali();
platform::Status SalvaSegnali();

} // namespace zelto
