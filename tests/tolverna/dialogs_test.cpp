/*
 * Drives the address book's dialogs from inside the test process. A test stores its files, opens
 * the book, queues keys and expected speech with machine.Script, and then calls the dialog, which
 * uses up the script. The checks look at the returned value, the files on disk, the printed paper
 * or the speech. The script must be set before the call, and one script may serve several calls in
 * a row. A book already open does not follow a later Store, so such tests open it again.
 */
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/menu/menu_file.h"
#include "tests/support/hand_over.h"
#include "tests/support/pty.h"
#include "tests/tolverna/book_fixture.h"
#include "tolverna/devices/modem.h"
#include "tolverna/transfer/data_folder.h"
#include "tolverna/view/category_menu.h"
#include "tolverna/view/entry_view.h"
#include "tolverna/view/name_list.h"

namespace zelto::tolverna {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Dialogs : public Books {
protected:
    // Every test starts with the three people on disk; a test that needs other entries stores over
    // them.
    Dialogs() { Store(own, people); }

    // Returns entry numbers, which count from 1 in name order, arranged as the list shows them.
    // The current entry is global and survives a list, so it is reset to start each script from
    // the same place.
    std::vector<int> Choose(const Rubrica& book, std::string_view script)
    {
        machine.Script(script);
        nominativoCorrente = 0;
        Elenco list = ElencoCompleto(book);
        EXPECT_TRUE(ElencoNominativi(book, list, {}).Confermato());
        return list.Selezionati();
    }

    // Printer 1 writes to the host file behind C:\CARTA, which Paper reads back.
    Rubrica OpenWithPrinter(const std::string& faults = {})
    {
        return Open({.faults = faults, .options = {"--lpt", "1=" + machine.HostPath("C:\\CARTA").string()}});
    }

    std::string Paper() const { return machine.Read("C:\\CARTA"); }
    std::string Said() { return machine.TakeTranscript().Said(); }
};

TEST_F(Dialogs, TheListChangesItsOrderAndSelectsByCategory)
{
    const Rubrica book = Open();
    // Oldest stamp first: Neri 6..., Verdi 7..., Bianchi 8... give 2, 3, 1.
    EXPECT_THAT(Choose(book, "key Ctrl+o + Enter"), ElementsAre(2, 3, 1));
    // By date of birth, 1955 comes before 1970, and Neri, who has no date, drops out. Pressing
    // Ctrl+d again, as below, brings back all three in name order.
    EXPECT_THAT(Choose(book, "key Ctrl+d + Enter"), ElementsAre(3, 1));
    EXPECT_THAT(Choose(book, "key Ctrl+p + Enter"), ElementsAre(1, 3));
    EXPECT_THAT(Choose(book, "key Ctrl+d Ctrl+d + Enter"), ElementsAre(1, 2, 3));

    // Up from the first category wraps round to Sport, which entries 1 and 3 have.
    EXPECT_THAT(Choose(book, "key Ctrl+c Up Enter Enter"), ElementsAre(1, 3));
    // With Amici and Sport both marked, Shift+F8 asks for entries that have both, which leaves
    // only Bianchi. Shift+F9, in the next check, takes those without the category.
    EXPECT_THAT(Choose(book, "key Ctrl+c Ins PgDn Ins Shift+F8 Enter"), ElementsAre(1));
    EXPECT_THAT(Choose(book, "key Ctrl+c Shift+F9 Enter"), ElementsAre(2, 3));

    machine.Write(own + "RUBRICA.CFG", "\r\n\r\n\r\n0,0\r\nATZ\r\n 2\r\n");
    // The settings are read when the book is opened, hence the new opening. The list now starts by
    // first name: Anna, Mario, Zoe.
    EXPECT_THAT(Choose(ApriRubrica(own).value(), "key + Enter"), ElementsAre(3, 2, 1));
    EXPECT_EQ(impostazioni.iniziaModem, "ATZ");

    // Marks belong to places in the list, so reordering must move them with their entries: a, s,
    // blank for 1, 2, 3 becomes blank, s, a for 3, 2, 1.
    Elenco withHidden{{1, 2, 3}, MarcheMenu::DaTesto("as ")};
    Riordina(withHidden, book, OrdineElenco::Alfabetico, OrdineElenco::PerNome);
    EXPECT_EQ(withHidden.marche.Testo(), " sa");

    const std::vector<std::string> items{"Rossi Mario␆6"_it};
    const SorgenteVoci file(items);
    EXPECT_EQ(tolverna::LeggiVoce({}, 1, listaInvertita), "Mario Rossi");
}

// One entry has every field and the other only a surname, so each key is heard both with a value
// and with the message for a missing one.
TEST_F(Dialogs, NoKeyOfTheListIsSilent)
{
    Store(own, {people[0], {{"Vuoto"}}});
    const Rubrica book = Open();
    Choose(book, R"(key Shift+F5
expect Santa Marinella
key Shift+F6
expect Via Appia
key Shift+F7
expect 15 màrzo 1970
key Shift+F8
expect Riceve il martedi
key Shift+F9
expect Amici. Sport
key Down Shift+F5
expect non registrato
key Shift+F7
expect Data nàscita non registrata
key Shift+F9
expect non registrate
key Enter)");

    Store(own, {{{"Uno"}}, {{"Vuoto"}}});
    // With no dates at all the order is refused, and the mark set on entry 2 is still there.
    EXPECT_THAT(Choose(ApriRubrica(own).value(), "key Down Ins Ctrl+d\nexpect Nessuna data\nkey Enter"),
                ElementsAre(2));
}

TEST_F(Dialogs, TheEditKeysEndTheListOnlyWhereTheyAreOffered)
{
    Rubrica book = Open();
    Elenco list = ElencoCompleto(book);
    // One script for two lists. In the first, Shift+Del is not offered and does nothing, so
    // Shift+F10 ends it on entry 2. The second starts there, and Down leads to entry 3.
    machine.Script("key Down Shift+Del Shift+F10 Down Shift+Del");
    EXPECT_EQ(ElencoNominativi(book, list, {.modo = ModoMenu::Scelta, .modifiche = Modifiche::Dati}),
              tastoModificaDati);
    EXPECT_EQ(
        ElencoNominativi(book, list, {.modo = ModoMenu::Scelta, .modifiche = Modifiche::DatiECancellazione}),
        tastoCancellazione);
    EXPECT_EQ(nominativoCorrente, 3);

    list.marche = MarcheMenu::DaTesto("s");
    // Only the marked entry 1 changes: 0b101 without 0b110 is 0b001, Amici. Neri keeps Lavoro
    // although that bit is in the mask.
    ASSERT_TRUE(TogliCategorie(book, list, 0b110));
    EXPECT_THAT(Entries(own), ElementsAre(EndsWith("mattina|Amici"), EndsWith("Lavoro"), EndsWith("Sport")));
}

TEST_F(Dialogs, CategoriesAreDefinedAndChosen)
{
    // A file with one blank line holds no category, so the first one defined gets bit 0.
    machine.Write(own + "RUBRCAT.DAT", "\r\n");
    Categorie list = Open().categorie;
    machine.Script(
        "key s\ntype Uno\nkey Enter\ntype x\nkey Up Enter Enter Ins Shift+F5\ntype UNO\nkey Enter\n"
        "expect già definita\nkey Shift+F5\ntype Due\nkey Enter Enter Ins Enter");
    const EsitoCategorie chosen = SceltaCategorie(list, {.modo = ModoCategorie::MultiplaConNuova});
    EXPECT_EQ(chosen.maschera, 0b11U);
    EXPECT_EQ(chosen.quante, 2);
    EXPECT_EQ(ElencoCategorie(list, 0b11).testo, "Uno; Due");
    EXPECT_EQ(machine.Read(own + "RUBRCAT.DAT"), "Uno␂x\r\nDue␂\r\n"_it);

    machine.Script("key Enter Enter");
    // With two categories defined, the choice outside them all is the next bit, 1 << 2. In the
    // call after it, the mask passed in decides where the menu starts, so Enter alone gives it
    // back.
    EXPECT_EQ(SceltaCategorie(list, {.modo = ModoCategorie::SingolaConFuori}).maschera, 0b100U);
    EXPECT_EQ(SceltaCategorie(list, {.modo = ModoCategorie::SingolaConFuori, .maschera = 2}).maschera, 2U);

    // An entry's mask has 32 bits, one for each category, so a full list must refuse another.
    list.righe.resize(massimoCategorie);
    EXPECT_FALSE(DefinisciCategoria(list));
    EXPECT_THAT(Said(), HasSubstr("già state definite 32"));
}

TEST_F(Dialogs, ACategoryIsRenamedAndDeletedOnlyOnYes)
{
    Rubrica book = Open();
    // Another category's name is refused whatever its case, and a rename keeps the note "cari".
    machine.Script("key Enter Ctrl+y\ntype sport\nkey Enter\nexpect già definita\nkey Ctrl+y\ntype Noi\n"
                   "key Enter Enter");
    GestioneCategorie(book);
    // Emptying the name asks whether to delete; Esc leaves the category in place.
    machine.Script("key Down Enter Ctrl+y Enter Esc Esc");
    GestioneCategorie(book);
    EXPECT_EQ(machine.Read(own + "RUBRCAT.DAT"), "Noi␂cari\r\nLavoro␂\r\nSport␂del sabato\r\n"_it);

    machine.Script("key Down Enter Ctrl+y Enter s");
    GestioneCategorie(book);
    EXPECT_THAT(Entries(own), ElementsAre(EndsWith("|Noi|Sport"), EndsWith("333"), EndsWith("9|Sport")));
    // The places where the lines begin, counted from 1. "Noi", byte 2, "cari" and the line end
    // take 10 bytes, so the second line begins at 11.
    EXPECT_EQ(machine.Read(own + "RUBRCAT.PUN"), "␁␀␀␀␋␀␀␀"_it);
}

TEST_F(Dialogs, ADataFolderIsChosenAndAnnouncedWhenInUse)
{
    Open();
    machine.Write("C:\\SCELTA", "c:\\mia");
    // The typed path comes back in capitals with a closing backslash. The path of a file inside
    // the folder, as below, is cut down to the folder.
    EXPECT_EQ(SceltaCartellaDati(UsoCartella::Creazione), own);
    EXPECT_THAT(Said(), HasSubstr("esiste già una rubrìca"));
    machine.Write("C:\\SCELTA", own + "RUBRICA.DAT");
    EXPECT_EQ(SceltaCartellaDati(UsoCartella::Consultazione), own);
}

TEST_F(Dialogs, TheDiaryIsAskedForAServiceAndAnswers)
{
    // The same stub takes the diary's place and answers with the line in C:\SCELTA.
    machine.Install("RERIDU", test::StubPath("SCEGLIE"));
    machine.Write("C:\\SCELTA", "risposta");
    Open();
    EXPECT_EQ(PassaAdAgenda(codice::reridu::scadenze, "Rossi"), "risposta");
    EXPECT_THAT(machine.TakeTranscript().Lines("run"), testing::Contains("RERIDU 8000 Rossi"));
    EXPECT_EQ(test::ReadHandOver(machine).secondCode, 102);
}

TEST_F(Dialogs, TheFullViewHidesFieldsAndPrintsWhatItShows)
{
    // Two of the eight places hold an s, and the paper shows just the surname and the telephone
    // numbers.
    machine.Write(own + "RUBRICA.CFG", "s  s    \r\n");
    const Rubrica book = OpenWithPrinter();
    consegna.codiceConsegna = codice::tolverna::riportaTelefono;
    machine.Script("key Up Enter\nexpect più di un nùmero\nkey Shift+F4\nexpect Zoe. Medico\n"
                   "key Shift+F8\nexpect Pàusa. Bianchi\nkey Shift+F6 Shift+F10");
    EXPECT_TRUE(DatiNominativo(people[0], book.categorie, ModoVista::Completa));
    EXPECT_EQ(Paper(), "␀Bianchi\r\n0611111111\r\nCasa al mare di Santa Marinella 0766222222\r\n\f"_it);
}

TEST_F(Dialogs, ACallerGetsTheNumberThatItAskedFor)
{
    machine.Configure({.assistance = 1});
    machine.Install("VISTA", test::StubPath("VISTA"));
    const auto choose = [&](const Nominativo& entry, const std::string& script) {
        Store(own, {entry});
        machine.Run({.program = "VISTA",
                     .code = codice::tolverna::riportaTelefono,
                     .argument = own,
                     .script = script});
        return Rifila(test::ReadHandOver(machine).argument);
    };
    // The digits of the surname are dropped, so those in the answer belong to the number alone.
    EXPECT_EQ(choose({{"Bar2000", "Ugo"}, {"061", "062"}}, "key Down Enter"), "Bar Ugo 062");
    // Up Enter is enough here because there is one number; with two, the view asks for a choice.
    EXPECT_EQ(choose(people[1], "key Up Enter"), "Neri Mario 0633333333");
}

TEST_F(Dialogs, EntriesArePrintedWithLabelsForABeginnerAndInLinesOfEighty)
{
    const Rubrica book = OpenWithPrinter();
    Elenco list = ElencoCompleto(book);
    // The blank mark leaves Bianchi out. Empty fields print no line, and the form feed comes once,
    // after the last entry.
    list.marche = MarcheMenu::DaTesto(" ss");
    ZavaroSelezionati(book, list);
    const std::string page = "␀Neri\r\nMario\r\n0633333333\r\nLavoro\r\n\r\n\r\n"
                             "Verdi\r\nAnna\r\nVia Cassia 9\r\nPrimo dicèmbre 1955\r\nSport\r\n\f"_it;
    EXPECT_EQ(Paper(), page);

    config.livelloAssistenza = LivelloAssistenza::Principiante;
    DatiNominativo({.telefoni = {"1", "2"}, .noteVoce = std::string(70, 'x')}, {}, ModoVista::Stampa);
    // The label "Annotazioni: " takes 13 of the 80 columns, so 67 of the 70 letters fit and 3 go
    // to the next line.
    EXPECT_EQ(Paper(), page + "␀Telèfono prìmo: 1\r\nTelèfono secòndo: 2\r\nAnnotazioni: "_it +
                           std::string(67, 'x') + "\r\nxxx\r\n");
}

TEST_F(Dialogs, APrinterThatIsOffIsGivenUpOrTriedAgain)
{
    OpenWithPrinter("printer=01*2");
    // The printer fails twice. Esc gives up the first opening; in the second, Space tries again
    // and succeeds.
    machine.Script("expect Stampànte non attivàta\nkey Esc Space");
    EXPECT_FALSE(ApriZavaronte());
    EXPECT_TRUE(ApriZavaronte());
}

TEST_F(Dialogs, AFailureInMidPrintEndsIt)
{
    OpenWithPrinter("printer=28@3");
    machine.Script("expect Erròre. Controllàre\nkey Space");
    DatiNominativo(people[1], {}, ModoVista::Stampa);
    // Three characters reach the paper before the fault, and nothing is sent after the message.
    EXPECT_EQ(Paper(), "␀Ne"_it);
}

TEST_F(Dialogs, TheDiallerReportsTheAnswerAndAlwaysHangsUp)
{
    test::Pty line;
    // Echoes each printable character as a modem does. OK follows only the standard
    // initialisation, so any other string gets no answer.
    for (char echoed = ' '; echoed <= '~'; ++echoed)
        line.Answer({&echoed, 1}, {&echoed, 1});
    line.Answer("\r", "\r");
    line.Answer("D2E1Q0V1\r", "\r\nOK\r\n");

    using enum EsitoChiamata;
    const std::pair<std::string, EsitoChiamata> cases[] = {
        {"NO DIAL TONE", SenzaLinea}, {"BUSY", Occupato}, {"NO CARRIER", SenzaPortante}, {"ERROR", Errore},
        {"CONNECT 9600", Conclusa},   {"DELAYED", Errore}};
    machine.Write("C:\\ZELTO\\DIVOR.DAT", "\r\n\r\n\r\n2:9600\r\n");
    Open({.options = {"--com", line.AsPort(2)}});

    for (int number = 0; const auto& [answer, result] : cases) {
        const std::string digits = std::to_string(++number);
        // Earlier answers stay registered, so each case dials a number of its own.
        line.Answer("T 06" + digits + '\r', "\r\n" + answer + "\r\n");
        // The carriage return inside the number would end the dialling command early; it is left
        // out, and the line receives 061, 062 and so on.
        EXPECT_EQ(ComponiNumero("06\r" + digits, " "), result) << answer;
        // The hang-up must have arrived before the bytes are taken, or its tail would turn up in
        // the next case.
        ASSERT_TRUE(line.WaitFor("ATH0\r\n"));
        EXPECT_EQ(line.TakeReceived(), "AT&FE1\r\nATS0=0X3&C1&D2E1Q0V1\rATDT 06" + digits + "\r+++ATH0\r\n");
    }

    // No OK comes for ATZ, so the number is not dialled.
    EXPECT_EQ(ComponiNumero("06", "ATZ"), Errore);
    EXPECT_THAT(line.TakeReceived(), Not(HasSubstr("ATDT")));

    machine.Script("key F1\nexpect Chiamàta telefònica in corso\nkey Space");
    // Nothing answers this number; the call lasts until Space ends it.
    EXPECT_EQ(ComponiNumero("060", ""), Conclusa);

    machine.Write("C:\\ZELTO\\DIVOR.DAT", "\r\n\r\n\r\n3:9600\r\n");
    // The port is read from the file at each call, and no line is attached to port 3.
    EXPECT_EQ(ComponiNumero("06", ""), PortaNonAperta);
}

} // namespace
} // namespace zelto::tolverna
