/*
 * Stores changed paragraphs in two stages: their bytes are gathered first, and the index, the
 * reused slots and the entries are overwritten last, in one step that can be undone. SalvaCorrente
 * stores the paragraph being edited and ModificaParagrafi a whole job, both through Modifiche:
 * Inizia, then ScriviParagrafi or Svolgi, then Concludi. They work on the channels in aperto and
 * on the current text in testi, whose count of paragraphs must agree with the index.
 */
#include "zavaro/store/edits.h"

#include "lib/screen/messages.h"

#include <limits>

namespace zelto::zavaro {
namespace {

constexpr int spazioMassimo = std::numeric_limits<std::uint16_t>::max();

Result<std::string> LeggiRecord(int primo, int ultimo)
{
    return CaricaBloccoFile(aperto.canaleParagrafi, PostoDelParagrafo(primo),
                            PostoDelParagrafo(ultimo + 1) - PostoDelParagrafo(primo));
}

// Bytes with the place they belong to: a reused slot's new text, or old bytes kept for an undo.
struct Blocco {
    File* file = nullptr;
    int posizione = 0;
    std::string byte;

    Status Scrivi() const { return ScriviBlocco(*file, posizione, byte); }
};

class Modifiche final : public Stesura {
public:
    [[nodiscard]] bool Concludi()
    {
        Termina();
        // Applica keeps the old bytes of a place before it writes there, so putting precedenti_
        // back also covers a write that stopped halfway.
        if (!Riuscito(Applica())) {
            // These writes take no new room, so a full disk does not stop them.
            for (const Blocco& blocco : precedenti_)
                std::ignore = blocco.Scrivi();
            return false;
        }
        AggiornaLista();
        int& pendenti = testi.Corrente().modifichePendenti;
        // Holds the lowest paragraph changed, 0 for none: 7 pending and a job from 4 give 4.
        pendenti = pendenti == 0 ? primo_ : std::min(pendenti, primo_);
        return true;
    }

private:
    bool Deposita(const Paragrafo& paragrafo, RecordParagrafo& record) override
    {
        const int lunghezza = Lunghezza(paragrafo.testo);
        if (lunghezza > spazioMassimo) {
            MessaggioErrore("Attenziòne. Il paràgrafo è troppo lungo, e non è stato modificàto."_it);
            return false;
        }
        if (!Riuscito(ApriTestoModifiche()))
            return false;

        Scrittura& modifiche = aperto.canaleScrittura;
        const RecordParagrafo attuale = lettura_.Record(paragrafo.numero);
        // A reused slot keeps its full size: 60 bytes in a slot of 80 leave lunghezzaModifica at
        // 80, so 75 bytes fit there later.
        if (attuale.lunghezzaModifica != 0 && lunghezza <= attuale.lunghezzaModifica) {
            record.posizioneTesto = attuale.posizioneTesto;
            record.lunghezzaModifica = attuale.lunghezzaModifica;
            riusati_.push_back({&modifiche.file, record.posizioneTesto, paragrafo.testo});
            // The slot itself may still wait in memory; it must reach the file before Applica
            // reads its old bytes and writes over them.
            return Riuscito(ScaricaBlocco(modifiche));
        }

        const int occorrenti = Lunghezza(modifiche.blocco) + lunghezza;
        if (occorrenti > DimensioneBlocco(occorrenti) && !Riuscito(ScaricaBlocco(modifiche)))
            return false;
        // Positions count from 1: with 1000 bytes in the file and 200 waiting, the new slot starts
        // at 1201.
        record.posizioneTesto = modifiche.file.Size() + Lunghezza(modifiche.blocco) + 1;
        record.lunghezzaModifica = lunghezza;
        modifiche.blocco += paragrafo.testo;
        return true;
    }

    Status Ricorda(File& file, int posizione, int lunghezza)
    {
        auto byte = CaricaBloccoFile(file, posizione, lunghezza);
        if (byte)
            precedenti_.push_back({&file, posizione, std::move(*byte)});
        return byte.Error();
    }

    // The only step that overwrites anything.
    Status Applica()
    {
        File& indice = aperto.canaleParagrafi;
        // Kept to the end of the index, since the records after the job change too.
        Status esito = Ricorda(indice, PostoDelParagrafo(primo_), finoAllaFine);
        for (const Blocco& blocco : riusati_) {
            if (esito)
                esito = Ricorda(*blocco.file, blocco.posizione, Lunghezza(blocco.byte));
            if (esito)
                esito = blocco.Scrivi();
        }
        if (esito)
            esito = SpostaParagrafi(prossimo_, testi.Corrente().numeroParagrafi + 1, ScartoFinale());
        if (esito)
            esito = ScriviBlocco(indice, PostoDelParagrafo(primo_), records_);

        // The entries go last: their file is replaced whole and needs no undo, and a failure here
        // still brings back the index and the slots.
        const std::vector<VoceIndice> voci = NuoveVoci();
        return esito && !voci.empty() ? SostituisciVoci(voci) : esito;
    }

    std::vector<Blocco> riusati_;    // for slots that are large enough already
    std::vector<Blocco> precedenti_; // what Applica wrote over
};

} // namespace

bool SalvaCorrente(Paragrafo& paragrafo)
{
    if (!paragrafo.paragrafoModificato)
        return true;
    if (paragrafo.daRiformattare)
        FormattaCorrente(paragrafo, true);

    // A paragraph past the last one takes the place of the end record, and a new end record follows it.
    int& quanti = testi.Corrente().numeroParagrafi;
    if (paragrafo.numero == quanti + 1) {
        // With 10 paragraphs the end record is 11. Saving paragraph 11 copies it to 12, and the
        // count must be 11 before Applica runs, which goes up to the end record by it.
        if (!Riuscito(SpostaParagrafi(paragrafo.numero, paragrafo.numero, {}, 1)))
            return false;
        ++quanti;
    }

    Modifiche modifiche;
    if (!modifiche.Inizia(paragrafo.numero) || !modifiche.ScriviParagrafi(paragrafo) || !modifiche.Concludi())
        return false;
    paragrafo.record = LeggiParagrafo(paragrafo.numero);
    paragrafo.paragrafoModificato = false;
    return true;
}

bool ModificaParagrafi(const Lavoro& lavoro)
{
    // The block is cleared at the end even after a failure, so slots of earlier saves that wait in
    // it are written first.
    if (!Riuscito(ScaricaBlocco(aperto.canaleScrittura)))
        return false;

    Modifiche modifiche;
    const bool riuscito = modifiche.Inizia(lavoro.primo) && modifiche.Svolgi(lavoro) &&
                          Riuscito(ScaricaBlocco(aperto.canaleScrittura)) && modifiche.Concludi();
    aperto.canaleScrittura.blocco.clear();
    return riuscito;
}

Status SpostaParagrafi(int primo, int ultimo, const Scarto& scarto, int posti)
{
    // The whole run is read before any of it is written, so it may overlap its new place.
    const auto vecchi = LeggiRecord(primo, ultimo);
    if (!vecchi)
        return vecchi.Error();
    std::string nuovi;
    for (std::size_t posto = 0; posto < vecchi->size(); posto += RecordParagrafo::dimensione)
        nuovi +=
            scarto.Applica(RecordParagrafo::Decodifica(std::string_view(*vecchi).substr(posto))).Codifica();
    return ScriviBlocco(aperto.canaleParagrafi, PostoDelParagrafo(primo + posti), nuovi);
}

} // namespace zelto::zavaro
