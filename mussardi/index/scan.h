// One pass over the bytes of a text, which finds its paragraphs and counts its lines and pages. A scan
// touches no file: it is fed blocks, and what it has found is taken from it after each.
#pragma once

#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"

#include <memory>

namespace zelto::mussardi {

// The one control byte that is printed.
inline constexpr char segnoDiParagrafo = 0x15;

// What follows it in a WordStar file is padding.
inline constexpr char fineWordstar = 0x1A;

// The next stretch of the paragraph index, and of the anchor file.
struct Raccolto {
    int primoRecord = 1;
    std::string record;
    std::string ancore;
};

struct Totali {
    int righe = 0;
    int paragrafi = 0;
    int pagine = 0;
    int larghezza = 0; // the one that lines were wrapped at, or else the one that they turned out to have
};

class Scansione {
public:
    virtual ~Scansione() = default;

    // The block's first byte is at that position of the file.
    virtual void Esamina(std::string_view blocco, int posizione) = 0;

    // Whether an end mark has made the rest of the file irrelevant.
    bool Finita() const { return finita_; }

    int Paragrafi() const { return paragrafi_; }

    // Starts a paragraph at the prepared record: as a rule, the last line begun.
    void ApriParagrafo() { ScriviRecord(++paragrafi_); }

    // Adds the end record.
    Totali Concludi(int fineFile);

    Raccolto Raccogli();

protected:
    // A width of 0 is measured; any other is where lines wrap, unless it is maiACapo.
    Scansione(int inizio, int larghezza);

    // Settles the prepared record and the counts for the end of the text, and gives the number of lines.
    virtual int ChiudiConti() { return record_.riga; }

    // The number is at most one above the last that was written.
    void ScriviRecord(int numero);

    void TerminaIn(int posizione);
    void MisuraRiga(int colonne);
    void VaiACapo();
    void Avanza(int colonne);

    RecordParagrafo record_; // the one being prepared
    Raccolto raccolto_;
    int paragrafi_ = 0;
    int colonna_ = 0;
    int larghezza_;
    std::optional<int> fine_; // of the text, when it is not that of the file

private:
    bool daMisurare_;
    bool finita_ = false;
};

// For the types whose records begin at the start of a line, but are known to only once it shows some text.
class ScansioneARighe : public Scansione {
protected:
    using Scansione::Scansione;

    void IniziaRiga(int posizione);
    void AggiornaRecord();

    // With the counts of the very end, and without the empty line after a final line end.
    int RigheScritte(char ultimoByte);

    int pagina_ = 1;
    int note_ = 0;
    Attributi attributi_ = 0;
    bool testoVisto_ = false;
    bool fineInSospeso_ = false; // the next text starts a record
};

std::unique_ptr<Scansione> ScansioneWordstar(TipoTesto tipo, int inizio);
std::unique_ptr<Scansione> ScansioneWord(TipoTesto tipo, int inizio, int larghezza);
std::unique_ptr<Scansione> ScansioneHtml(int inizio, int larghezza, std::string abbreviazioni);

} // namespace zelto::mussardi
