// A run of paragraphs written in place of the current text's: what a rewrite of the file and the edits kept
// in TESTZELT.TMP have in common. The text, its index and its marks stay as they are while it grows.
#pragma once

#include "zavaro/store/index_entries.h"
#include "zavaro/store/loading.h"
#include "zavaro/store/marks.h"

#include <functional>

namespace zelto::zavaro {

// A job over a run of paragraphs.
struct Lavoro {
    std::string_view nome; // said with the progress
    int primo = 1;
    int ultimo = testi.Corrente().numeroParagrafi;
    TipoTesto tipo = testi.Corrente().tipoTesto;     // of what is written
    Caricamento caricamento = Caricamento::Completo; // what is not decoded is not encoded either
    std::function<void(Paragrafo&)> trasforma;
};

// What is added to the running totals of a record.
struct Scarto {
    int byte = 0;
    int righe = 0;
    int pagine = 0;
    int note = 0;

    RecordParagrafo Applica(RecordParagrafo record) const;
};

// "Attenziòne. Si è verificato un errore.", unless all went well.
bool Riuscito(Status esito);

// Whatever fails is told to the user, and the draft is then to be dropped.
class Stesura {
public:
    virtual ~Stesura() = default;

    // From this paragraph on.
    [[nodiscard]] bool Inizia(int primo);

    // Loads, transforms and writes each paragraph of the job.
    [[nodiscard]] bool Svolgi(const Lavoro& lavoro);

    // Encodes the next paragraph for its type, and writes it.
    [[nodiscard]] bool ScriviParagrafi(Paragrafo paragrafo, bool daCodificare = true);

protected:
    // Puts the bytes of an encoded paragraph somewhere, and notes where in its new record.
    virtual bool Deposita(const Paragrafo& paragrafo, RecordParagrafo& record) = 0;

    // Ends the run. It comes before the next three, and before the index changes.
    void Termina();

    // For what follows the run.
    Scarto ScartoFinale() const;
    std::vector<VoceIndice> NuoveVoci() const;

    // Gives the list of loaded texts the new marks and totals.
    void AggiornaLista() const;

    Scorrimento lettura_;
    int primo_ = 0;
    int prossimo_ = 0;      // the first paragraph not written yet
    RecordParagrafo nuovo_; // its record as it will be
    std::string records_;   // of those written

private:
    void AdattaAWord(Paragrafo& paragrafo);

    RecordParagrafo vecchio_; // the record of prossimo_ as it was
    SegniDelTesto segni_{};   // those that lay in the run, where they now are
    VociInRiscrittura voci_;
    bool larghezzaChiesta_ = false;
};

} // namespace zelto::zavaro
