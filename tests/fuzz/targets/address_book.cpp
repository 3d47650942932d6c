// The files of an address book: it is shown, sorted and copied, and a new entry harms no other.
#include "lib/files/record.h"
#include "tests/fuzz/scratch.h"
#include "tolverna/transfer/copy.h"
#include "tolverna/transfer/import.h"
#include "tolverna/view/entry_view.h"

namespace zelto::fuzz {
namespace {

using namespace tolverna;

// Ends in a backslash, because the file names are appended to it as they are.
const std::string folder = "C:\\MIA\\";

void Attempt(Input input)
{
    const OrdineElenco order = input.Choice(OrdineElenco::Alfabetico, OrdineElenco::PerCompleanno);
    test::Machine& machine = FreshMachine(input.Part());
    // The parts go to the files in this order, so the seed below must give names, chains,
    // categories and configuration in the same order.
    for (const char* file : {"RUBRICA.DAT", "RUBRICA1.DAT", "RUBRCAT.DAT", "RUBRICA.CFG"})
        machine.Write(folder + file, input.Part());

    auto book = ApriRubrica(folder);
    if (!book || book->nomi.Numero() == 0)
        return;
    Elenco all = ElencoCompleto(*book, Marca::Scelta);
    Riordina(all, *book, OrdineElenco::Alfabetico, order);
    // Arbitrary files may hold an inconsistent book. Loading, listing and sorting must survive
    // one, but what is required further down is promised only for an intact book.
    if (!RubricaIntegra(*book))
        return;

    // An entry 1 exists here, since an empty book has already returned.
    const Nominativo first = LeggiNominativo(*book, 1).value();
    DatiNominativo(first, book->categorie, ModoVista::Completa);
    Rubrica copy{.cartellaDati = folder, .categorie = book->categorie};
    CopiaSelezionati(*book, all, copy);
    Require(RubricaIntegra(copy));

    // The chains of a new entry, one of its numbers 60 digits long, are written into the book.
    // Entry 1, read again, must equal the copy taken before.
    Nominativo added{.telefoni = {"0612345", std::string(60, '7')}, .noteVoce = "nuova"};
    book->catene.ScriviCatene(added);
    Require(LeggiNominativo(*book, 1) == first);
}

Seeds Examples()
{
    Catene chains;
    std::string names;
    for (Nominativo entry : {Nominativo{{"Bianchi", "Zoe", 1, "medico", 0b11, "700315"},
                                        {"casa al mare di Santa Marinella 0766222222"},
                                        {"via Appia 1"},
                                        "nota"},
                             Nominativo{{"Neri", "Mario"}, {"0633333333"}}}) {
        // Runs before the record is encoded, so that whatever it sets in the entry reaches the
        // names.
        chains.ScriviCatene(entry);
        names += entry.record.Codifica();
    }
    return {Seed({4}, {Keys({"Down", "Esc"}), names, chains.Contenuto(), "Amici␂cari\r\nLavoro\r\n"_it,
                       "ssssssss\r\n\r\n\r\n\r\nATZ\r\n 2 \r\n"})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
