/*
 * Shows lists and menus of keys, either directly or, where items depend on conditions, through a
 * second program. MenuMultiplo writes the request to a temporary file, runs that program, reads
 * the answer from the same file and deletes it; the other side calls LeggiRichiestaMenu and then
 * ScriviRispostaMenu. Writer and reader must therefore agree line by line. Lists give no key back:
 * only menus opened with Shift+F2 or Shift+F3 do.
 */
#include "lib/menu/key_lists.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/input/command_loop.h"
#include "lib/menu/menu_file.h"
#include "lib/speech/speak.h"
#include "platform/folder.h"

namespace zelto {
namespace {

// In the request, the number of local functions that stands for FunzioniLocali::ogniTasto.
constexpr int tuttiITasti = -1;

std::string FileRichiesta()
{
    return FileTemporaneo("MENUMULT.TMP");
}

platform::Status ScriviRichiestaMenu(const RichiestaMenu& richiesta)
{
    const auto quante = [](const auto& elenco) { return static_cast<int>(elenco.size()); };
    const FunzioniLocali& funzioni = richiesta.funzioniLocali;

    ScrittoreRighe righe;
    righe.Riga(richiesta.titolo);
    // The counts go ahead of the lists, since nothing else marks where one ends and the next
    // begins. A list with two strings, one condition and no functions has 0, its kind, 2, 1, 0.
    // LeggiRichiestaMenu reads them by position.
    righe.Numeri({richiesta.daScegliere ? 1 : 0, static_cast<int>(richiesta.tipo), quante(listaStringhe),
                  quante(richiesta.condizioni), funzioni.ogniTasto ? tuttiITasti : quante(funzioni.voci)});
    for (const std::string& stringa : listaStringhe)
        righe.Riga(stringa);
    for (const int condizione : richiesta.condizioni)
        righe.Numero(condizione);
    for (const FunzioneLocale& funzione : funzioni.voci)
        righe.Riga(funzione.Testo());
    return righe.Salva(FileRichiesta());
}

Tasto LeggiRispostaMenu()
{
    auto righe = LettoreRighe::DaFile(FileRichiesta());
    const auto codice = static_cast<CodiceTasto>(righe.Numero());
    // A missing or cut-off file counts as Esc.
    if (righe.Incompleto())
        return {CodiceTasto::Esc};
    // The text is taken only for codes below Invio; for the others the line that
    // ScriviRispostaMenu wrote stays unread.
    return {codice, codice < CodiceTasto::Invio ? righe.Riga() : std::string()};
}

std::vector<std::string> ProssimeRighe(LettoreRighe& righe, int quante)
{
    std::vector<std::string> lette;
    // Stops when the file runs out, whatever the count says. The comparison is signed, so a
    // negative count reads nothing.
    while (std::ssize(lette) < quante && !righe.Incompleto())
        lette.push_back(righe.Riga());
    return lette;
}

} // namespace

Tasto MenuTastiFissi()
{
    const ComandoInUso inUso(CodiceTasto::CtrlF2);
    const Menu lista{
        .titolo = "Tasti a funziòne fissa"_it, .modo = ModoMenu::Lista, .tipo = TipoLista::Tasti};
    return MenuDaFile("TASTFIX", lista).tasto;
}

std::optional<Tasto> MenuTasti(std::string_view titolo, const FunzioniLocali& funzioni,
                               std::string_view nomeMenu, CodiceTasto apertura)
{
    const auto mostra = [&](Menu menu) {
        // Filled in both cases, so the local functions also reach MenuDaFile when a menu file is
        // named.
        menu.voci = VociDelleFunzioni(funzioni);
        return nomeMenu.empty() ? SceltaMenu(menu) : MenuDaFile(nomeMenu, menu);
    };

    // Only Shift+F2 lets the user choose; any other opening key shows the list and gives nothing
    // to replay.
    if (apertura != CodiceTasto::MaiuscF2) {
        const auto inizio = apertura == CodiceTasto::AltF2 ? "tasti funzionàli per "_it : "tasti per "_it;
        mostra({.titolo = inizio + titolo, .modo = ModoMenu::Lista, .tipo = TipoLista::Tasti});
        return std::nullopt;
    }

    const EsitoMenu esito = mostra({.titolo = std::string(titolo)});
    if (!esito.tasto.Confermato())
        return std::nullopt;
    // Shift+F2 replayed would only open this menu again.
    const Tasto scelto = esito.voce.tasto.value_or(Tasto{});
    return scelto == CodiceTasto::MaiuscF2 ? std::nullopt : std::optional(scelto);
}

RispostaMenu MenuMultiplo(std::string_view nomeMenu, const RichiestaMenu& richiesta)
{
    // Esc stands from the start, and remains when the request cannot be written or the program
    // does not run.
    RispostaMenu risposta{.tasto = {CodiceTasto::Esc}};
    if (!ScriviRichiestaMenu(richiesta)) {
        AvvisoNonScritto(FileRichiesta());
        return risposta;
    }

    const EsitoFiglio esito =
        EseguiProgramma(programma::vuvoved, codice::vuvoved::menuCondizionale, nomeMenu);
    // The answer has to be read before the file is deleted below.
    if (esito.eseguito)
        risposta = {LeggiRispostaMenu(), esito.risultatoConsegna};
    // What is left behind is never read: the next request is written over it before the menu runs.
    std::ignore = platform::DeleteFile(FileRichiesta());
    return risposta;
}

std::optional<RichiestaMenu> LeggiRichiestaMenu()
{
    // Positions in the row of numbers, in the order in which ScriviRichiestaMenu writes them; the
    // last name is their count. A new number needs its name before NumeriInTesta and the same
    // place in the writer.
    enum { Modo, Tipo, Stringhe, Condizioni, Funzioni, NumeriInTesta };

    auto righe = LettoreRighe::DaFile(FileRichiesta());
    RichiestaMenu richiesta{.titolo = righe.Riga()};
    const std::vector<int> testa = righe.Numeri(NumeriInTesta);
    richiesta.daScegliere = testa[Modo] != 0;
    richiesta.tipo = static_cast<TipoLista>(testa[Tipo]);

    // The lists are read in the order they were written. The strings come first also because items
    // look up their references in listaStringhe while they are made. The list is replaced even if
    // the request then proves incomplete.
    CopiaLista(ProssimeRighe(righe, testa[Stringhe]));
    for (const std::string& condizione : ProssimeRighe(righe, testa[Condizioni]))
        richiesta.condizioni.push_back(ValoreNumerico(condizione));
    const std::vector<std::string> funzioni = ProssimeRighe(righe, testa[Funzioni]);
    // A count of -1 reads no lines and only sets ogniTasto.
    richiesta.funzioniLocali = {{funzioni.begin(), funzioni.end()}, testa[Funzioni] == tuttiITasti};

    if (righe.Incompleto())
        return std::nullopt;
    return richiesta;
}

void ScriviRispostaMenu(const Tasto& tasto)
{
    // Left in place, the request would pass for an answer; a missing file is Esc.
    if (!ScrittoreRighe().Numero(Numero(tasto.codice)).Riga(tasto.testo).Salva(FileRichiesta()))
        std::ignore = platform::DeleteFile(FileRichiesta());
}

std::optional<Tasto> MenuFunzioni(std::string_view nomeMenu, std::vector<int> condizioni,
                                  CodiceTasto apertura)
{
    const bool daScegliere = apertura == CodiceTasto::MaiuscF3;
    const std::string titolo = daScegliere ? "funziòni "_it : "tasti "_it;
    // Spoken before the other program starts: "Menù funziòni per:" with Shift+F3, "Liste tasti
    // per:" otherwise.
    Parla((daScegliere ? "Menù "_it : "Liste "_it) + titolo + "per:");

    const RispostaMenu risposta = MenuMultiplo(
        nomeMenu, {.titolo = titolo, .daScegliere = daScegliere, .condizioni = std::move(condizioni)});
    // A list drops whatever key closed it, and a menu left without a choice gives nothing either.
    if (!daScegliere || risposta.tasto.Annullato())
        return std::nullopt;
    return risposta.tasto;
}

} // namespace zelto
