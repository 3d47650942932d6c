// A program of the family that does, with the chain, what its code asks.

#include "tests/lib/frame/relay.h"

#include "lib/frame/chain.h"
#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "lib/speech/speak.h"
#include "lib/text/loaded_texts.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <csignal>

// Serves one request per run. Cases that end in break go back to the caller at the bottom, with
// whatever they left in consegna as the answer.
int main()
{
    using namespace zelto;
    AvviaProgramma("STAFFETTA");
    // A copy is needed because rispondi overwrites the field and still quotes the old argument in
    // its answer.
    const std::string argomento = consegna.argomentoConsegna;

    // Takes the request out and leaves fatto in its place, so a case that sets no code of its own
    // answers fatto.
    switch (std::exchange(consegna.codiceConsegna, test::staffetta::fatto)) {
    case test::staffetta::rispondi:
        platform::ClearScreen();
        config.velocita = 15;
        SalvaConfig();
        consegna.codiceSecondario = 7;
        consegna.argomentoConsegna = "fatto\r" + argomento;
        break;
    case test::staffetta::tornaA:
        TornaAlChiamante(argomento);
    case test::staffetta::chiama:
        ChiamaProgramma(argomento, {.codice = test::staffetta::diciCatena});
        break;
    case test::staffetta::diciCatena:
        Parla("catena " + consegna.catenaProgrammi);
        break;
    case test::staffetta::cambiaTesti:
        LeggiTesti();
        testi.Corrente().titoloTesto = argomento;
        testi.segnalibri[0].nome = argomento;
        SalvaTesti();
        // The caller chooses the code it will get back, which here replaces fatto.
        consegna.codiceConsegna = consegna.codiceSecondario;
        break;
    case test::staffetta::termina:
        FineProgramma();
    case test::staffetta::esci:
        platform::Exit(3);
    // SIGKILL cannot be caught, so the process ends with no cleanup and no hand-over.
    case test::staffetta::muori:
        std::raise(SIGKILL);
    }
    TornaAlChiamante();
}
