/*
 * Carries what is known of the loaded or scanned texts into the list and into the file of recent
 * ones. AggiornaListe is the writing path: TestiLetti gathers a record for each text, which goes
 * to the entry that the text names, or into the group's file if that entry is a group, and then
 * into the ring kept by Recenti. MenuRecenti and RitrovaTipoWindows only read the ring, from the
 * oldest to the newest. Paths are compared exactly, so they are put in capitals when a record is
 * made.
 */
#include "farmoldi/lists/recent.h"

#include "farmoldi/lists/list_menu.h"
#include "farmoldi/lists/loaded_file.h"
#include "farmoldi/lists/scanner_file.h"
#include "farmoldi/names/paths.h"
#include "lib/files/file_helpers.h"
#include "lib/frame/folders.h"
#include "lib/menu/menu.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <tuple>

namespace zelto::farmoldi {

namespace {

// The first record of the file is a header: a copy of the newest, with that one's number in place of the
// type.
class Recenti {
public:
    explicit Recenti(RecordDiLista record) : record_(std::move(record))
    {
        // At least the header and at most 31 records: an empty file gets a blank header, and a
        // longer one is cut.
        record_.resize(std::clamp<int>(std::ssize(record_), testata, ultimoPosto));
        // Held within the records present, so that a wrong number in the header cannot point
        // outside them. The value 1, the header itself, means that there is no newest entry yet.
        ultimo_ = std::clamp<int>(static_cast<int>(record_.front().tipo), testata, std::ssize(record_));
    }

    void Aggiungi(const RecordLista& record)
    {
        // A text that is already the newest is rewritten in place; older entries of the same path
        // are not looked for and stay. Otherwise the next slot is taken, and after 31 comes 2,
        // since 1 is the header.
        if (ultimo_ == testata || record_[ultimo_ - 1].percorso != record.percorso)
            ultimo_ = ultimo_ == ultimoPosto ? testata + 1 : ultimo_ + 1;
        record_.resize(std::max<int>(std::ssize(record_), ultimo_));
        record_[ultimo_ - 1] = record;
        record_.front() = record;
        // After the copy, which has just put the text's own type here.
        record_.front().tipo = static_cast<TipoTesto>(ultimo_);
    }

    RecordDiLista DalPiuVecchio() const
    {
        RecordDiLista voci(record_.begin() + testata, record_.end());
        // Brings the slot after the newest to the front. With 31 records and the newest in 5, voci
        // holds slots 2 to 31, and turning it by 4 puts slot 6 first and slot 5 last. Until the
        // ring is full the newest is the last slot, and the turn changes nothing.
        std::rotate(voci.begin(), voci.begin() + (ultimo_ - testata), voci.end());
        return voci;
    }

    std::string Contenuto() const { return CodificaRecord(record_); }

private:
    static constexpr int testata = 1;
    static constexpr int ultimoPosto = 31;

    RecordDiLista record_;
    int ultimo_ = testata;
};

RecordDiLista RecentiDalPiuVecchio(Genere genere)
{
    return Recenti(ApriLista(FileRecenti(genere)).value_or(RecordDiLista{})).DalPiuVecchio();
}

// The text's own record, or a new one.
RecordLista RecordDiPartenza(const Lista& lista, const TestoCaricato& testo)
{
    const int numero = lista.RecordDi(testo);
    RecordLista record = {.titolo = testo.titoloTesto, .tipo = testo.tipoTesto};
    // If the entry is a group, its record describes the group and not this text, so the new record
    // is kept.
    if (numero != 0 && !lista[numero].Gruppo())
        record = lista[numero];
    record.percorso = Maiuscole(testo.nomeFile);
    return record;
}

void AggiornaGruppo(const std::string& file, const RecordLista& record)
{
    RecordDiLista membri = ApriLista(file).value_or(RecordDiLista{});
    const auto membro = std::ranges::find(membri, record.percorso, &RecordLista::percorso);
    // A text that is not among the group's members is not added to it.
    if (membro == membri.end())
        return;
    *membro = record;
    SalvaDati(file, CodificaRecord(membri));
}

// The number is 0 for a text that has no entry in the list; its record still goes among the recent
// ones.
struct Letto {
    int numero = 0;
    RecordLista record;
};

std::vector<Letto> TestiLetti(const Lista& lista, const Incarico& incarico)
{
    std::vector<Letto> letti;
    if (incarico.fileCaricati != FileDelloScanner()) {
        const ListaTesti caricati = LeggiCaricati(incarico.fileCaricati);
        for (const TestoCaricato& testo : std::span(caricati.slot).subspan(1))
            letti.push_back({lista.RecordDi(testo), RecordDaCaricato(lista, testo)});
    } else if (const auto scansione = LeggiTestoDaScanner()) {
        letti.push_back({lista.RecordDi(scansione->testo), RecordDiPartenza(lista, scansione->testo)});
        letti.back().record.datiScanner = scansione->datiScanner;
    }
    // A path longer than the field of the record could not be stored whole.
    std::erase_if(letti,
                  [](const Letto& letto) { return Lunghezza(letto.record.percorso) > lunghezzaPercorso; });
    return letti;
}

} // namespace

std::string FileRecenti(Genere genere)
{
    return FileDati(Maiuscole(Plurale(genere).substr(0, 5)) + "REC.DAT");
}

RecordLista RecordDaCaricato(const Lista& lista, const TestoCaricato& testo)
{
    RecordLista record = RecordDiPartenza(lista, testo);
    record.larghezzaRiga = testo.larghezzaRiga;
    record.ultimoImpiego = testo.ultimoImpiego;
    record.posizioneLettura = testo.posizioneLettura;
    // A type up to tipoGruppo does not replace the one in the text's own entry.
    if (testo.tipoTesto > tipoGruppo)
        record.tipo = testo.tipoTesto;
    // Without an index of its own, the text leaves the extension that the record already had.
    if (testo.statoIndiceVoci != StatoIndiceVoci::Nessuno)
        record.estensioneIndice = Estensione(testo.fileIndice);
    return record;
}

void AggiornaListe(const Incarico& incarico)
{
    Lista lista = Lista::ApriListaIndice(incarico.tipoScelta);
    const std::vector<Letto> letti = TestiLetti(lista, incarico);
    if (letti.empty())
        return;

    // Kept apart from the default, so that a file of recent texts that gave no records is not
    // written over at the end.
    const auto precedenti = ApriLista(FileRecenti(incarico.tipoScelta));
    Recenti recenti(precedenti.value_or(RecordDiLista{}));
    for (const auto& [numero, record] : letti) {
        // The numbers found by TestiLetti still hold here, because Riscrivi changes records in
        // place.
        if (numero != 0 && lista[numero].Gruppo())
            AggiornaGruppo(lista[numero].percorso, record);
        else if (numero != 0)
            lista.Riscrivi(numero, record);
        recenti.Aggiungi(record);
    }
    std::ignore = lista.ChiudiLista(); // a failure has been told, and the file keeps the list as it was
    if (precedenti)
        SalvaDati(FileRecenti(incarico.tipoScelta), recenti.Contenuto());
}

void RitrovaTipoWindows(RecordLista& record, Genere genere)
{
    // These two are guessed from the statistics of the bytes; every other type has a signature.
    const TipoTesto supposto = record.tipo;
    if (supposto != TipoTesto::Ascii && supposto != TipoTesto::Wordstar)
        return;
    // The loop does not stop at the first match, so the newest entry of the path decides. If an
    // older one says Write and a newer one Ascii, the type goes back to the guess.
    for (const RecordLista& recente : RecentiDalPiuVecchio(genere)) {
        // Relies on the Windows types standing together in TipoTesto, from Write to WordWindows6.
        const bool windows = recente.tipo >= TipoTesto::Write && recente.tipo <= TipoTesto::WordWindows6;
        if (recente.percorso == record.percorso)
            record.tipo = windows ? recente.tipo : supposto;
    }
}

std::optional<std::string> MenuRecenti(Genere genere)
{
    const RecordDiLista recenti = RecentiDalPiuVecchio(genere);
    // The current item is the last one, which is the most recent text.
    Menu menu = {.titolo = Plurale(genere) + " recenti",
                 .scelta = static_cast<int>(recenti.size()),
                 .modo = PerLoScanner() ? ModoMenu::Scelta : ModoMenu::Multipla};
    std::vector<std::string> percorsi;
    for (const RecordLista& record : recenti) {
        menu.voci.push_back(Rifila(record.titolo) + "␂≡≡"_it + record.percorso);
        percorsi.push_back(record.percorso);
    }
    return PercorsiScelti(percorsi, SceltaMenu(menu));
}

} // namespace zelto::farmoldi
