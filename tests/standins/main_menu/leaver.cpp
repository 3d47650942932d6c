// A program that the user leaves at once with Shift+Esc. Without an argument it goes back as the course does.

#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"

int main()
{
    using namespace zelto;
    AvviaProgramma("ESCITUTTO");
    consegna.uscitaTotale = true;
    if (consegna.argomentoConsegna.empty())
        PassaAProgramma(programma::menuPrincipale);
    TornaAlChiamante();
}
