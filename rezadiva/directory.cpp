#include "rezadiva/directory.h"

#include "lib/files/file_helpers.h"
#include "lib/files/record.h"
#include "lib/frame/folders.h"
#include "lib/screen/messages.h"
#include "lib/text/sorting.h"

#include <algorithm>
#include <tuple>

namespace zelto::rezadiva {
namespace {

constexpr int larghezzaNome = 35;
constexpr int larghezzaTipo = 20;
constexpr int larghezzaQuartiere = 25;

// Record numbers, in some order.
using Indice = std::vector<int>;

File strade;
Indice perNome;

std::string FileIndiceNomi()
{
    return cartellaBase + "ROMA.IN2";
}

std::string FileIndiceCodici()
{
    return cartellaBase + "ROMA.IN1";
}

int RecordInteri()
{
    return std::min(strade.Size() / RecordStrada::dimensione, massimoStrade);
}

int PostoDelRecord(int numero)
{
    return (numero - 1) * RecordStrada::dimensione;
}

RecordStrada LeggiRecord(int numero)
{
    return RecordStrada::Decodifica(
        strade.Read(PostoDelRecord(numero), RecordStrada::dimensione).ValueOr({}));
}

std::string Chiave(const RecordStrada& strada)
{
    return Minuscole(Adatta(strada.nome, larghezzaNome) + Adatta(strada.tipo, larghezzaTipo));
}

std::string ChiaveDelRecord(int numero)
{
    return Chiave(LeggiRecord(numero));
}

// What is too long for its field is kept whole, and so matches nothing.
std::string ChiaveCercata(std::string_view testo, int larghezza)
{
    return Minuscole(Adatta(testo, std::max(larghezza, Lunghezza(testo))));
}

Status SalvaIndice(std::string_view percorso, const Indice& indice)
{
    return platform::ReplaceFile(percorso, CodificaInteri<std::int16_t>(indice));
}

// Nothing unless the file names every street, once.
std::optional<Indice> CaricaIndiceNomi()
{
    const int quante = RecordInteri();
    const auto contenuto = platform::ReadFile(FileIndiceNomi());
    if (!contenuto || contenuto->size() != quante * sizeof(std::int16_t))
        return std::nullopt;

    Indice indice = DecodificaInteri<std::int16_t>(*contenuto);
    std::vector<bool> visto(quante + 1);
    for (const int numero : indice) {
        if (numero < 1 || numero > quante || visto[numero])
            return std::nullopt;
        visto[numero] = true;
    }
    return indice;
}

void AggiornaIndice()
{
    if (auto indice = CaricaIndiceNomi())
        perNome = std::move(*indice);
    else
        RicostruisciIndiciStrade();
}

} // namespace

std::string RecordStrada::Codifica() const
{
    return ScrittoreRecord()
        .Intero<std::int16_t>(codice)
        .Testo(nome, larghezzaNome)
        .Testo(tipo, larghezzaTipo)
        .Testo(quartiere, larghezzaQuartiere)
        .Testo(cap, larghezzaCap)
        .Contenuto();
}

RecordStrada RecordStrada::Decodifica(std::string_view byte)
{
    LettoreRecord record(byte);
    return {.codice = record.Intero<std::int16_t>(),
            .nome = record.Testo(larghezzaNome),
            .tipo = record.Testo(larghezzaTipo),
            .quartiere = record.Testo(larghezzaQuartiere),
            .cap = record.Testo(larghezzaCap)};
}

bool ApriRezadivao()
{
    auto file = ApriComePossibile(cartellaBase + "ROMA.DAT");
    if (!file) {
        MessaggioErrore("Attenziòne. Non è possìbile aprìre lo stradàrio."_it);
        return false;
    }

    strade = std::move(*file);
    AggiornaIndice();
    return true;
}

void RicostruisciIndiciStrade()
{
    const std::string contenuto = strade.Read(0, RecordInteri() * RecordStrada::dimensione).ValueOr({});
    std::vector<int> codici;
    std::vector<std::string> chiavi;
    for (LettoreRecord file(contenuto); std::ssize(chiavi) < RecordInteri();) {
        const auto strada = RecordStrada::Decodifica(file.Byte(RecordStrada::dimensione));
        codici.push_back(strada.codice);
        chiavi.push_back(Chiave(strada));
    }

    // The index in memory serves this run; one that cannot be saved is rebuilt by the next.
    perNome = OrdineShell(chiavi);
    if (SalvaIndice(FileIndiceCodici(), OrdineShell(codici)))
        std::ignore = SalvaIndice(FileIndiceNomi(), perNome);
}

int NumeroStrade()
{
    return static_cast<int>(perNome.size());
}

RecordStrada LeggiStrada(int posizione)
{
    return posizione >= 1 && posizione <= NumeroStrade() ? LeggiRecord(perNome[posizione - 1])
                                                         : RecordStrada{};
}

EsitoRicerca CercaStrada(std::string_view nome, std::string_view tipo)
{
    const bool conTipo = !Rifila(tipo).empty();
    const std::string cercata =
        ChiaveCercata(nome, larghezzaNome) + (conTipo ? ChiaveCercata(tipo, larghezzaTipo) : "");
    const auto chiave = [&](int numero) {
        return ChiaveDelRecord(numero).substr(0, larghezzaNome + (conTipo ? larghezzaTipo : 0));
    };

    const auto posto = std::ranges::lower_bound(perNome, cercata, {}, chiave);
    const int posizione = static_cast<int>(posto - perNome.begin()) + 1;
    if (posto != perNome.end() && chiave(*posto) == cercata)
        return {.trovato = posizione};
    return {.inserimento = posizione};
}

int RegistraStrada(const RecordStrada& strada, int posizione)
{
    // Another run of this program, reached from inside a dialog, may have added streets meanwhile.
    const int sostituito = posizione == 0 ? 0 : perNome[posizione - 1];
    AggiornaIndice();
    const int numero = sostituito == 0 ? NumeroStrade() + 1 : sostituito;
    if (numero > massimoStrade)
        return 0;

    // With no index on the disk meanwhile, an interruption costs a rebuild and never leaves a wrong order.
    CancellaFileModello(FileIndiceNomi());
    if (FileNonVuoto(FileIndiceNomi()) || !strade.Write(PostoDelRecord(numero), strada.Codifica()))
        return 0;

    // Among streets with the same name and type, one that was there keeps its place.
    auto prima = std::ranges::find(perNome, numero);
    if (prima != perNome.end())
        prima = perNome.erase(prima);
    const auto uguali = std::ranges::equal_range(perNome, Chiave(strada), {}, ChiaveDelRecord);
    const auto posto = perNome.insert(std::clamp(prima, uguali.begin(), uguali.end()), numero);

    // An index that is not saved is missing, and the next run that needs it rebuilds it.
    std::ignore = SalvaIndice(FileIndiceNomi(), perNome);
    return static_cast<int>(posto - perNome.begin()) + 1;
}

} // namespace zelto::rezadiva
