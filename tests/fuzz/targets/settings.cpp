// The files of settings and the hand-over record, and a dialog that runs under them.
#include "lib/frame/settings.h"

#include "corvant/reading_settings.h"
#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/ports.h"
#include "lib/menu/menu.h"
#include "mussardi/search_options.h"
#include "platform/code_page.h"
#include "redazi/progress.h"
#include "tests/fuzz/scratch.h"
#include "vuvoved/modem_string.h"

namespace zelto::fuzz {
namespace {

// Settings that lack a number stop the program, and rightly so.
std::string Completed(const std::string& settings)
{
    // The seed for CONFIG.DAT has the same number of lines; any further ones in the input are
    // dropped.
    constexpr int lines = 14;
    LettoreRighe given(settings);
    ScrittoreRighe completed;
    for (int line = 0; line < lines; ++line) {
        const std::string text = given.Riga();
        // Only a blank line is replaced: "2", "", "9" become "2", "0", "9". Other text is kept as
        // it is, even if it is no number.
        completed.Riga(Rifila(text).empty() ? "0" : text);
    }
    return completed.Contenuto();
}

void Attempt(Input input)
{
    test::Machine& machine = FreshMachine(input.Part());
    const std::string settings = Completed(input.Part());
    machine.Write(FileDati("CONFIG.DAT"), settings);
    // These files get their parts unmended, in this order. The last one lies in the folder above
    // the data.
    for (const char* file :
         {"VARIAB.DAT", "ESERC.DAT", "RICERCA.CFG", "LETTCNF.DAT", "PERCORSI.DAT", "..\\DIVOR.DAT"})
        machine.Write(FileDati(file), input.Part());

    // Reads what was written above, so it comes after the files and before the dialogs that depend
    // on the settings.
    CaricaConfig();
    config.oraSveglia.clear(); // only a key in the middle of its rings would stop it
    SceltaMenu({.titolo = "prova", .voci = {"Uno", "≡≡≡0612345≡"_it}});
    redazi::CaricaProgresso();
    mussardi::OpzioniRicerca(false).Scegli();
    corvant::ConfiguraLettura(MarcheMenu::DaTesto("ssss"));
    PercorsoDa("OCR");
    PortaDispositivo(Dispositivo::Ricezione);
    vuvoved::PartiModem::DaStringa(input.Rest()).Stringa();

    // Clears the global record of whatever the calls above left in it, so that saving starts from
    // the default state and must succeed.
    consegna = {};
    Require(static_cast<bool>(SalvaVariabili()));
    // Removed so that it does not stay behind for a later try.
    machine.Remove(cartellaBase + "DIVOR.DAT");
}

Seeds Examples()
{
    // Keys, CONFIG.DAT, the six files in the order of the loop, and last the modem string. The OCR
    // entry is the one PercorsoDa asks for.
    return {Seed({}, {Keys({"Down", "Enter", "Enter", "Enter"}),
                      "2\r\n1\r\n9\r\n10\r\n1\r\n49\r\n2\r\n1\r\n10:20\r\n5\r\n40\r\n1\r\n0\r\n1\r\n",
                      " 1 \r\n 0 \r\nSWAP,\r\nx\r\n2␁\r\n 0 \r\n10:20:00\r\n 0 \r\n"_it,
                      " 1 \r\n 9 \r\n 8 \r\n", "s s    \r\n 1 \r\n", "␁␀␅␀␂␀␁␀"_it,
                      "␀␀\r\nOCR         C:\\OCR\r\n"_it, "2:9600\r\n", "ATM1L2X3S7=30S8=2"})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
