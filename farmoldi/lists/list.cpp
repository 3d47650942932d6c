#include "farmoldi/lists/list.h"

#include "farmoldi/lists/loaded_file.h"
#include "farmoldi/lists/scanner_file.h"
#include "farmoldi/task.h"
#include "lib/files/file_helpers.h"
#include "lib/files/record.h"
#include "lib/frame/folders.h"
#include "lib/libasm/disk.h"
#include "lib/text/sorting.h"

#include <algorithm>
#include <tuple>

namespace zelto::farmoldi {

namespace {

constexpr Indice indici[] = {Indice::Percorsi, Indice::Titoli, Indice::Cronologico};

std::string FileLista(Genere genere)
{
    return FileDati(genere == Genere::Archivi ? "ZIVIVIV.DAT" : "VAZOV.DAT");
}

std::string FileIndice(Genere genere, Indice indice)
{
    constexpr std::string_view code[] = {"FILE.IND", "NOMI.IND", "LIST.IND"};
    return FileDati(Maiuscole(Singolare(genere).substr(0, 4)) + code[static_cast<int>(indice)]);
}

std::vector<int> LeggiIndice(std::string_view percorso)
{
    return DecodificaInteri<std::uint16_t>(platform::ReadFile(percorso).ValueOr({}));
}

// Padded as in the record, which is the order that the index files have. A longer path matches no record.
std::string ChiaveDi(Indice indice, std::string_view testo)
{
    return indice == Indice::Titoli ? Adatta(Minuscole(testo), lunghezzaTitolo)
                                    : Adatta(Maiuscole(testo), std::max(lunghezzaPercorso, Lunghezza(testo)));
}

// Texts and archives can be loaded side by side, each with the number that it has in its own list.
Genere ListaDi(const TestoCaricato& testo)
{
    return testo.tipoTesto == TipoTesto::Database ? Genere::Archivi : Genere::Testi;
}

} // namespace

Lista Lista::ApriListaIndice(Genere genere)
{
    Lista lista(genere);
    const auto record = ApriLista(FileLista(genere));
    lista.leggibile_ = record.has_value();
    if (record) {
        lista.record_ = *record;
        lista.Numeri(Indice::Cronologico) = LeggiIndice(FileIndice(genere, Indice::Cronologico));
        lista.RicostruisciIndici();
        lista.SalvaIndici();
    }
    return lista;
}

bool Lista::ChiudiLista()
{
    if (!leggibile_ || !SlegaCaricati() || !SlegaScansione())
        return false;

    const std::string file = FileLista(genere_);
    const std::string contenuto = Vuota() ? "" : CodificaRecord(record_);
    if (platform::ReadFile(file).ValueOr({}) != contenuto && !SalvaDati(file, contenuto))
        return false;
    // An empty file that is left behind reads as an empty list.
    if (contenuto.empty())
        std::ignore = platform::DeleteFile(file);

    SalvaIndici();
    // No entry names a group file that is left behind, so nothing reads it again.
    for (const std::string& gruppo : std::exchange(gruppiTolti_, {}))
        std::ignore = platform::DeleteFile(gruppo);
    slegati_.clear();
    return true;
}

int Lista::CercaIndice(Indice indice, std::string_view chiave) const
{
    const std::string cercata = ChiaveDi(indice, chiave);
    const std::vector<int>& numeri = InOrdine(indice);
    // Not a standard search: which of two equal keys is found decides the title that a text loads under.
    for (std::size_t basso = 0, alto = numeri.size(), visto = alto; (basso + alto) / 2 != visto;) {
        visto = (basso + alto) / 2;
        const std::string trovata = Chiave(indice, numeri[visto]);
        if (trovata == cercata)
            return numeri[visto];
        (trovata < cercata ? basso : alto) = visto;
    }
    return 0;
}

int Lista::RecordDi(const TestoCaricato& testo) const
{
    return ListaDi(testo) == genere_ && Presente(testo.recordLista) ? testo.recordLista : 0;
}

int Lista::ScriviNuovaVoce(const RecordLista& record)
{
    auto libero = std::ranges::find_if(record_, &RecordLista::Cancellato);
    if (libero == record_.end())
        libero = record_.emplace(libero);
    *libero = record;
    RicostruisciIndici();
    return static_cast<int>(libero - record_.begin()) + 1;
}

void Lista::Riscrivi(int numero, const RecordLista& record)
{
    const RecordLista prima = std::exchange(record_[numero - 1], record);
    if (prima.percorso != record.percorso || prima.titolo != record.titolo)
        RicostruisciIndici();
}

void Lista::Riassegna(int numero, const RecordLista& record)
{
    slegati_.push_back(numero);
    Riscrivi(numero, record);
}

void Lista::TogliVoce(int numero)
{
    RecordLista& record = record_[numero - 1];
    if (record.Gruppo())
        gruppiTolti_.push_back(record.percorso);
    slegati_.push_back(numero);

    record.tipo = tipoCancellato;
    if (numero == std::ssize(record_))
        record_.pop_back();
    for (std::vector<int>& numeri : indici_)
        std::erase(numeri, numero);
}

void Lista::Sposta(int numero, int alPostoDi)
{
    std::vector<int>& ordine = Numeri(Indice::Cronologico);
    const auto posto = std::ranges::find(ordine, alPostoDi) - ordine.begin();
    std::erase(ordine, numero);
    ordine.insert(ordine.begin() + posto, numero);
}

void Lista::RicostruisciIndici()
{
    // The chronological order is known only from its index: what is sound in it stays, and the rest follows.
    std::vector<int> ordine = std::move(Numeri(Indice::Cronologico));
    for (int numero = 1; numero <= std::ssize(record_); ++numero)
        ordine.push_back(numero);
    std::vector<bool> visti(record_.size() + 1);
    std::vector<int> presenti;
    for (const int numero : ordine) {
        if (Presente(numero) && !visti[numero]) {
            visti[numero] = true;
            presenti.push_back(numero);
        }
    }
    Numeri(Indice::Cronologico) = presenti;

    std::ranges::sort(presenti);
    for (const Indice indice : {Indice::Percorsi, Indice::Titoli}) {
        std::vector<std::string> chiavi;
        chiavi.reserve(presenti.size());
        for (const int numero : presenti)
            chiavi.push_back(Chiave(indice, numero));
        Numeri(indice) = OrdineShell(chiavi);
        for (int& posto : Numeri(indice))
            posto = presenti[posto - 1];
    }
}

bool Lista::Presente(int numero) const
{
    return numero >= 1 && numero <= std::ssize(record_) && !(*this)[numero].Cancellato();
}

std::string Lista::Chiave(Indice indice, int numero) const
{
    const RecordLista& record = (*this)[numero];
    return ChiaveDi(indice, indice == Indice::Titoli ? record.titolo : record.percorso);
}

bool Lista::Slegato(const TestoCaricato& testo) const
{
    return ListaDi(testo) == genere_ && std::ranges::count(slegati_, testo.recordLista) > 0;
}

// A loaded text that kept the number of a freed record would overwrite the next entry to get it.
bool Lista::SlegaCaricati() const
{
    if (slegati_.empty())
        return true;
    for (const Genere genere : {Genere::Testi, Genere::Archivi}) {
        ListaTesti caricati = LeggiCaricati(FileDeiCaricati(genere));
        bool cambiati = false;
        for (TestoCaricato& testo : caricati.slot) {
            if (Slegato(testo)) {
                testo.recordLista = 0;
                cambiati = true;
            }
        }
        if (cambiati && !CorreggiCaricati(FileDeiCaricati(genere), caricati))
            return false;
    }
    return true;
}

bool Lista::SlegaScansione() const
{
    auto scansione = LeggiTestoDaScanner();
    if (!scansione || !Slegato(scansione->testo))
        return true;
    scansione->testo.recordLista = 0;
    return ScriviTestoDaScanner(*scansione);
}

// An index that could not be written or removed is mended the next time the list is opened, so a failure
// here costs nothing.
void Lista::SalvaIndici() const
{
    for (const Indice indice : indici) {
        const std::string file = FileIndice(genere_, indice);
        const std::string numeri = CodificaInteri<std::uint16_t>(InOrdine(indice));

        if (Vuota())
            std::ignore = platform::DeleteFile(file);
        else if (platform::ReadFile(file).ValueOr({}) != numeri)
            std::ignore = platform::ReplaceFile(file, numeri);
    }
}

} // namespace zelto::farmoldi
