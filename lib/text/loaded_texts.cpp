#include "lib/text/loaded_texts.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/files/record.h"
#include "lib/files/stored_values.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/screen/messages.h"
#include "lib/text/work_files.h"

#include <algorithm>
#include <ranges>

namespace zelto {
namespace {

// State, current slot, count and a line end: read as raw bytes, since they may look like line ends.
constexpr std::size_t lunghezzaTestata = 7;

void ScriviVoce(ScrittoreRighe& file, const TestoCaricato& testo)
{
    file.Riga(testo.nomeFile)
        .Riga(testo.titoloTesto)
        .Riga(testo.fileIndice)
        .Numeri({static_cast<int>(testo.tipoTesto), testo.recordLista, Numero(testo.ultimoImpiego),
                 testo.posizioneLettura, static_cast<int>(testo.statoIndiceVoci), testo.modifichePendenti,
                 testo.larghezzaRiga, testo.numeroRighe, testo.numeroParagrafi, testo.numeroPagine})
        .Riga(testo.testoOrigine);
}

// A number that is none of its field's values leaves the field as it is before the text is first read,
// and makes the entry as damaged as a word that is no number does.
template <class T>
T Valore(LettoreRighe& file, std::optional<T> valore)
{
    if (!valore)
        file.SegnaDanneggiato();
    return valore.value_or(T{});
}

TestoCaricato LeggiVoceLista(LettoreRighe& file)
{
    TestoCaricato testo{.nomeFile = file.Riga(), .titoloTesto = file.Riga(), .fileIndice = file.Riga()};
    const std::vector<int> numeri = file.Numeri(10);
    auto numero = numeri.begin();
    testo.tipoTesto = Valore(file, TipoDelNumero(*numero++));
    testo.recordLista = *numero++;
    testo.ultimoImpiego = ImpiegoDalNumero(*numero++);
    testo.posizioneLettura = *numero++;
    testo.statoIndiceVoci =
        Valore(file, ValoreTra(*numero++, StatoIndiceVoci::Nessuno, StatoIndiceVoci::InLavorazione));
    testo.modifichePendenti = *numero++;
    testo.larghezzaRiga = *numero++;
    testo.numeroRighe = *numero++;
    testo.numeroParagrafi = *numero++;
    testo.numeroPagine = *numero;
    testo.testoOrigine = file.Riga();
    return testo;
}

// Any byte is a state: outside programs write states of their own, which the list keeps and hands on.
StatoLista StatoDellaLista(LettoreRecord& testata)
{
    return static_cast<StatoLista>(testata.Intero<std::uint8_t>());
}

// A path begins with its drive.
bool Percorso(std::string_view riga)
{
    return riga.size() > 2 && riga.substr(1, 2) == ":\\";
}

// What a damaged list still holds of one entry: nothing once its path is gone, or may be cut short. The rest
// is not to be trusted when it is not whole: the text is indexed again, and an original kept aside for it is
// taken to be waiting for an answer.
std::optional<TestoCaricato> RecuperaVoce(LettoreRighe& file, int slot)
{
    const std::string riga = file.Riga();
    const std::size_t unita = riga.find(":\\");
    if (file.Finito() || unita == std::string::npos || unita == 0)
        return std::nullopt;
    std::string voce = riga.substr(unita - 1) + aCapo;
    for (int resto = 0; resto < 4; ++resto)
        voce += file.Riga() + aCapo;

    LettoreRighe lettore(voce);
    TestoCaricato testo = LeggiVoceLista(lettore);
    if (lettore.Incompleto() || lettore.Danneggiato()) {
        if (testo.titoloTesto.empty())
            testo.titoloTesto = testo.nomeFile;
        testo.numeroRighe = 0;
        testo.numeroParagrafi = 0;
        testo.modifichePendenti = FileNonVuoto(FileCopiaTesto(slot)) ? 1 : 0; // nothing is left to merge
    }
    return testo;
}

// Lines that end in a lone LF are lines too.
std::string RigheComplete(std::string_view contenuto)
{
    std::string righe;
    for (const char byte : contenuto)
        righe += byte == '\n' && !righe.ends_with('\r') ? '\r' : byte;
    return righe;
}

} // namespace

bool DaSalvare(const TestoCaricato& testo)
{
    return testo.modifichePendenti > 0 ||
           (testo.recordLista > 0 && testo.statoIndiceVoci == StatoIndiceVoci::InLavorazione);
}

bool ListaTesti::DaSalvare() const
{
    return std::ranges::any_of(slot | std::views::drop(1), zelto::DaSalvare);
}

std::string CartellaTempBase()
{
    return cartellaBase + "TEMP\\";
}

std::string FileListaTesti()
{
    return CartellaTempBase() + "LETFVAR.TMP";
}

std::string FileListaArchivi()
{
    return CartellaTempBase() + "ARCHVAR.TMP";
}

std::string FileSegnali()
{
    return CartellaTempBase() + "SEGNALI.TMP";
}

ListaTesti LeggiCaricati(std::string_view percorso)
{
    const std::string contenuto = platform::ReadFile(percorso).ValueOr({});
    return DecodificaLista(contenuto).value_or(RecuperaLista(contenuto));
}

std::string CodificaLista(const ListaTesti& lista)
{
    ScrittoreRighe voci;
    for (int numero = 1; numero <= lista.NumeroTesti(); ++numero)
        ScriviVoce(voci, lista.slot[numero]);

    const std::string testata = ScrittoreRecord()
                                    .Intero<std::uint8_t>(static_cast<int>(lista.statoListaTesti))
                                    .Intero<std::int16_t>(lista.testoCorrente)
                                    .Intero<std::int16_t>(lista.NumeroTesti())
                                    .Contenuto();
    return testata + aCapo + voci.Contenuto();
}

std::optional<ListaTesti> DecodificaLista(std::string_view contenuto)
{
    if (contenuto.size() < lunghezzaTestata)
        return std::nullopt;

    LettoreRecord testata(contenuto);
    ListaTesti lista{.statoListaTesti = StatoDellaLista(testata),
                     .testoCorrente = testata.Intero<std::int16_t>()};
    const int numeroTesti = testata.Intero<std::int16_t>();

    LettoreRighe voci(std::string(contenuto.substr(lunghezzaTestata)));
    while (lista.NumeroTesti() < numeroTesti && !voci.Incompleto())
        lista.slot.push_back(LeggiVoceLista(voci));
    const bool percorsi =
        std::ranges::all_of(lista.slot | std::views::drop(1),
                            [](const TestoCaricato& testo) { return Percorso(testo.nomeFile); });
    // A text beyond the count is one whose entry was cut short; a byte such as an end of file mark is not.
    const bool intera = !voci.Incompleto() && !voci.Danneggiato() && percorsi && !Percorso(voci.Riga());
    return intera ? std::optional(lista) : std::nullopt;
}

ListaTesti RecuperaLista(std::string_view contenuto)
{
    ListaTesti lista;
    if (contenuto.size() >= lunghezzaTestata) {
        LettoreRecord testata(contenuto);
        lista.statoListaTesti = StatoDellaLista(testata);
        lista.testoCorrente = testata.Intero<std::int16_t>();
    }
    LettoreRighe voci(RigheComplete(contenuto.substr(std::min(contenuto.size(), lunghezzaTestata))));
    while (!voci.Finito()) {
        std::optional<TestoCaricato> testo = RecuperaVoce(voci, lista.NumeroTesti() + 1);
        if (!testo)
            break;
        lista.slot.push_back(std::move(*testo));
    }
    lista.testoCorrente = std::clamp(lista.testoCorrente, 1, std::max(lista.NumeroTesti(), 1));
    return lista;
}

void RidimensionaTesti(int numeroTesti)
{
    testi.slot.assign(numeroTesti + 1, {});
}

void DimensionaSegnali()
{
    testi.segnalibri = {};
}

bool LeggiTesti()
{
    const std::string contenuto = platform::ReadFile(FileListaTesti()).ValueOr({});
    auto lista = DecodificaLista(contenuto);
    if (!lista) {
        MessaggioErrore("Attenziòne. La lista dei testi caricàti manca, o è danneggiàta."_it);
        lista = RecuperaLista(contenuto);
        if (lista->NumeroTesti() == 0)
            return false;
    }
    static_cast<ListaTesti&>(testi) = std::move(*lista);
    LeggiSegnali();
    return true;
}

bool SalvaTesti()
{
    consegna.argomentoConsegna = testi.Corrente().nomeFile;
    if (platform::ReplaceFile(FileListaTesti(), CodificaLista(testi)) && SalvaSegnali())
        return true;
    MessaggioErrore("Attenziòne. Non è stato possìbile salvàre la lista dei testi caricàti."_it);
    return false;
}

void LeggiSegnali()
{
    DimensionaSegnali();
    auto file = LettoreRighe::DaFile(FileSegnali());
    if (file.Finito())
        return;

    const std::vector<int> blocco = file.Numeri(4);
    testi.marcheBlocco = {.inizio = {.slot = blocco[1], .posizione = blocco[0]},
                          .fine = {.slot = blocco[3], .posizione = blocco[2]}};
    for (Segnalibro& segnalibro : testi.segnalibri) {
        const std::vector<int> segno = file.Numeri(2);
        segnalibro = {.segno = {.slot = segno[0], .posizione = segno[1]}, .nome = file.Riga()};
    }
}

platform::Status SalvaSegnali()
{
    const auto& [inizio, fine] = testi.marcheBlocco;
    ScrittoreRighe file;
    file.Numeri({inizio.posizione, inizio.slot, fine.posizione, fine.slot});
    for (const auto& [segno, nome] : testi.segnalibri)
        file.Numeri({segno.slot, segno.posizione}).Riga(nome);
    return file.Salva(FileSegnali());
}

} // namespace zelto
