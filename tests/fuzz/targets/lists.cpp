// The list of texts, a group and the recent list: shown, then brought up to date from the loaded texts.
#include "farmoldi/lists/list_menu.h"
#include "farmoldi/lists/recent.h"
#include "farmoldi/lists/scanner_file.h"
#include "lib/frame/folders.h"
#include "tests/fuzz/scratch.h"

namespace zelto::fuzz {
namespace {

using namespace farmoldi;

void Attempt(Input input)
{
    const bool scanner = input.Flag();
    test::Machine& machine = FreshMachine(input.Part());
    // The flag picks which of two files holds the loaded texts. The same path is handed to
    // AggiornaListe below.
    const std::string loaded = scanner ? FileDelloScanner() : FileListaTesti();
    // Parts are written in this order: loaded texts, list, group, recent list. The second seed
    // stops after the list, so its last two files are empty.
    for (const std::string& file :
         {loaded, FileDati("VAZOV.DAT"), FileDiGruppo(1), FileRecenti(Genere::Testi)})
        machine.Write(file, input.Part());

    Lista list = Lista::ApriListaIndice(Genere::Testi);
    MenuLista(list);
    MenuRecenti(Genere::Testi);
    // Taken after the menus, whose keys may have changed the list. It serves both the loop and the
    // final count.
    const std::vector<int> records = list.InOrdine(Indice::Cronologico);
    for (const int number : records) {
        LeggiRecordLista(list[number], number);
        // Zero means not found: a record reached through one index must also be reachable by its
        // path.
        Require(list.CercaIndice(Indice::Percorsi, list[number].percorso) != 0);
    }
    // The list has to be closed before AggiornaListe works on it and it is opened again.
    Require(list.ChiudiLista());

    AggiornaListe({.fileCaricati = loaded});
    // Bringing the list up to date may change records but neither add nor drop one.
    Require(Lista::ApriListaIndice(Genere::Testi).InOrdine(Indice::Cronologico).size() == records.size());
}

Seeds Examples()
{
    const RecordLista text{"Lettera", "C:\\TESTI\\A.TXT", TipoTesto::Ascii, "IND", 60};
    const RecordLista group{"Gruppo", "C:\\ZELTO\\DATI\\~1.GRP", tipoGruppo};
    const std::string list = CodificaRecord({text, group});
    ListaTesti loaded{.testoCorrente = 1};
    loaded.slot.push_back({.nomeFile = text.percorso, .tipoTesto = TipoTesto::Ascii, .recordLista = 2});
    return {
        Seed({0}, {Keys({"Shift+F5", "Down", "Enter", "Enter"}), CodificaLista(loaded), list,
                   CodificaRecord({text}), CodificaRecord({text, text})}),
        Seed({1}, {"", " 0 \r\n 0 \r\nC:\\TESTI\\A.TXT\r\n 1 \r\nLettera\r\nscanner", list.substr(0, 177)})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
