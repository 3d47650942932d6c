// Opens the full view on the first entry of a book: a view that hands a number back ends its program.
#include "lib/frame/hand_over.h"
#include "tolverna/host.h"
#include "tolverna/view/entry_view.h"

int main()
{
    using namespace zelto::tolverna;
    AvviaTolverna();
    const Rubrica book = ApriRubrica(zelto::consegna.argomentoConsegna).value();
    DatiNominativo(LeggiNominativo(book, 1).value(), book.categorie, ModoVista::Completa);
}
