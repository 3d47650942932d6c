/*
 * Reads and writes the small file that hands the scanner a text, its record number, its title and
 * the scanner data. Lines of text come first and raw bytes last, so reader and writer must keep
 * the same order. A file that is missing, or that has no path in its third line, reads as no text.
 */
#include "farmoldi/lists/scanner_file.h"

#include "farmoldi/lists/record.h"
#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/text/strings.h"
#include "platform/file.h"

namespace zelto::farmoldi {

std::string FileDelloScanner()
{
    return cartellaBase + "SCANNER\\SCANNER.CFG";
}

std::optional<TestoDaScanner> LeggiTestoDaScanner()
{
    const std::string contenuto = platform::ReadFile(FileDelloScanner()).ValueOr({});

    // The scanner's bytes may hold line ends, so the lines before them are cut off one by one.
    std::string_view resto = contenuto;
    const auto riga = [&] {
        const std::string_view letta = PrimaDi(resto, '\r');
        resto = Dopo(resto, '\n');
        return std::string(letta);
    };
    riga();
    riga();
    TestoDaScanner letto;
    letto.testo.nomeFile = riga();
    letto.testo.recordLista = ValoreNumerico(riga());
    letto.testo.titoloTesto = riga();
    // What is left also holds the closing line end; cutting to 20 bytes removes it, and a shorter
    // rest is filled with zeros.
    letto.datiScanner = resto;
    letto.datiScanner.resize(lunghezzaDatiScanner, '\0');
    return letto.testo.nomeFile.empty() ? std::nullopt : std::optional(letto);
}

bool ScriviTestoDaScanner(const TestoDaScanner& scelto)
{
    const std::string iniziale = ScrittoreRighe().Numero(0).Numero(0).Contenuto();
    const std::string attuale = platform::ReadFile(FileDelloScanner()).ValueOr({});
    // The head is cut by length, so the scanner's two numbers must take as much room as two
    // written zeros. A missing or shorter file gets the zeros.
    const std::string testata =
        attuale.size() < iniziale.size() ? iniziale : attuale.substr(0, iniziale.size());

    ScrittoreRighe voce;
    voce.Riga(scelto.testo.nomeFile).Numero(scelto.testo.recordLista).Riga(scelto.testo.titoloTesto);
    return SalvaDati(FileDelloScanner(), testata + voce.Contenuto() + scelto.datiScanner + aCapo);
}

} // namespace zelto::farmoldi
