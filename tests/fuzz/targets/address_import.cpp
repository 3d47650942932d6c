// A text of names, imported into an empty book, which then is sorted and can be read.
#include "tests/fuzz/scratch.h"
#include "tolverna/transfer/import.h"

namespace zelto::fuzz {
namespace {

using namespace tolverna;

void Attempt(Input input)
{
    FreshMachine(input.Part());
    Rubrica book;
    Require(RegistraTesto(book, input.Rest()) != StatoCopia::Fallita);

    const Rubrica saved{.nomi = Nomi(book.nomi.Contenuto()), .catene = Catene(book.catene.Contenuto())};
    Require(RubricaIntegra(saved));
    for (int number = 1; number <= saved.nomi.Numero(); ++number)
        Require(saved.nomi.CercaNominativo(saved.nomi.Leggi(number).Chiave()).trovato == number);
}

Seeds Examples()
{
    return {Seed({}, {Keys({"End", "Enter"}),
                      "Anna De Santis via Appia 12 06/1234567 tel. 333-4455\r\n"
                      "Mario Rossi\tpiazza di Spagna 1, 00187 Roma\nAnna De Santis 0699\n"})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
