/*
 * Covers the list of loaded texts: how it is written to and read from the files in C:\ZELTO\TEMP,
 * how damage in it is handled, and how paragraphs, zones and line width of the current text are
 * served. The tests share the global testi, which the fixture fills with one text in slot 1. They
 * change its fields, encode or save the list, then decode it and compare. Menus and prompts are
 * driven by keys scripted before the call.
 */
#include "lib/frame/start_up.h"
#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "lib/text/zone.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto {
namespace {

using testing::HasSubstr;
using testing::Not;

// Starts each test with a running program and one current Ascii text of 12 bytes. Its two lines
// begin at positions 1 and 7, which the positions used in the tests refer to.
class LoadedTexts : public testing::Test {
protected:
    void SetUp() override
    {
        machine.Write("C:\\A.TXT", "Uno.\r\nDue.\r\n");
        machine.Attach();
        AvviaProgramma("PROVA");
        // The slot has to exist before testoCorrente names it and Corrente() is assigned.
        RidimensionaTesti(1);
        testi.testoCorrente = 1;
        testi.Corrente() = {
            .nomeFile = "C:\\A.TXT", .tipoTesto = TipoTesto::Ascii, .larghezzaRiga = maiACapo};
    }

    test::Machine machine;
};

TEST_F(LoadedTexts, TheListIsWrittenAsOtherProgramsExpectIt)
{
    // The list holds one title to a line, so the carriage return must become a blank. Written as
    // it is, it would shift the lines that follow.
    testi.Corrente().titoloTesto = "Titolo\rspezzato";
    testi.marcheBlocco = {.inizio = {1, 5}, .fine = {1, 9}};
    testi.segnalibri[9] = {{1, 70000}, "ultimo"};
    ASSERT_TRUE(SalvaTesti());
    EXPECT_EQ(machine.Read("C:\\ZELTO\\TEMP\\LETFVAR.TMP"),
              "␀␁␀␁␀\r\nC:\\A.TXT\r\nTitolo spezzato\r\n\r\n 1  0  0  0  0  0 -1  0  0  0 \r\n\r\n"_it);
    // Each mark is stored with its position ahead of its text number: {1, 5} becomes " 5  1".
    EXPECT_TRUE(machine.Read("C:\\ZELTO\\TEMP\\SEGNALI.TMP").starts_with(" 5  1  9  1 \r\n"));
    EXPECT_EQ(consegna.argomentoConsegna, "C:\\A.TXT");

    // Empties the global state, so that the values checked below can only come from the files.
    testi = {};
    ASSERT_TRUE(LeggiTesti());
    EXPECT_EQ(testi.Corrente().larghezzaRiga, maiACapo);
    EXPECT_EQ(testi.marcheBlocco.fine, (Segno{1, 9}));
    EXPECT_EQ(testi.segnalibri[9], (Segnalibro{{1, 70000}, "ultimo"}));
}

TEST_F(LoadedTexts, ALastUseKeepsItsNumberAndTellsWhoseItWas)
{
    using enum Azione;
    // A use with its flag set is written as 100 or more. The flag matters for the meaning too: 11
    // is LetturaATempo, but 111 is Anteprima, so the last two digits alone do not tell the action.
    const std::pair<int, Impiego> usi[] = {
        {0, {}},
        {3, {Editazione}},
        {11, {LetturaATempo}},
        {102, {LetturaGuidata, true}},
        {111, {Anteprima, true}},
        {150, {static_cast<Azione>(50), true}}, // the reader's, whatever it is
    };
    for (const auto& [numero, impiego] : usi) {
        testi.Corrente().ultimoImpiego = impiego;
        const std::string lista = CodificaLista(testi);
        EXPECT_THAT(lista, HasSubstr("\r\n 1  0 " + NumeroConSegno(numero) + "  0 ")) << numero;
        EXPECT_EQ(DecodificaLista(lista)->slot[1].ultimoImpiego, impiego) << numero;
    }
    // 250 gives the same use as 150, since only the last two digits name the action. A negative
    // number falls back to Lettura.
    EXPECT_EQ(ImpiegoDalNumero(250), (Impiego{static_cast<Azione>(50), true}));
    EXPECT_EQ(ImpiegoDalNumero(-1), Impiego{Lettura});
}

TEST_F(LoadedTexts, AHeaderMayLookLikeLineEndsButATruncatedListIsToldAndKeepsItsWholeTexts)
{
    // Thirteen texts with the tenth current put the values 13 and 10, the codes of carriage return
    // and line feed, into the header. A reader that looked for the first line end would stop
    // inside it.
    RidimensionaTesti(13);
    for (int slot = 1; slot <= 13; ++slot)
        testi.Slot(slot).nomeFile = "C:\\" + std::to_string(slot) + ".TXT";
    testi.testoCorrente = 10;
    const std::string intera = CodificaLista(testi);
    EXPECT_EQ(DecodificaLista(intera)->NumeroTesti(), 13);

    // Nine bytes less damage only the last entry. The list still loads with 13 texts, and the
    // damage is spoken.
    machine.Write("C:\\ZELTO\\TEMP\\LETFVAR.TMP", intera.substr(0, intera.size() - 9));
    ASSERT_TRUE(LeggiTesti());
    EXPECT_EQ(testi.NumeroTesti(), 13);
    EXPECT_EQ(testi.Slot(13).numeroRighe, 0);
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("danneggiàta"));

    // Seven bytes are the header and its line end, without a single text, so there is nothing to
    // rescue and loading fails.
    machine.Write("C:\\ZELTO\\TEMP\\LETFVAR.TMP", intera.substr(0, 7));
    EXPECT_FALSE(LeggiTesti());
}

TEST_F(LoadedTexts, ANumberThatItsFieldCannotTakeDamagesTheEntryButAnOutsideProgramsStateIsKept)
{
    using enum TipoTesto;
    using enum StatoIndiceVoci;
    struct Case {
        int tipo;
        int indice;
        bool intera;
        TipoTesto tipoLetto;
        StatoIndiceVoci indiceLetto;
    };
    // A type or index state outside its range makes the entry damaged, and just that field falls
    // back: {50, 1} loses its type but keeps Presente. Zero is a valid type, although it reads as
    // Sconosciuto too.
    const Case cases[] = {
        {9, 2, true, Html, InLavorazione},     {101, 1, true, Database, Presente},
        {0, 0, true, Sconosciuto, Nessuno},    {50, 1, false, Sconosciuto, Presente},
        {102, 0, false, Sconosciuto, Nessuno}, {-1, 0, false, Sconosciuto, Nessuno},
        {1, 3, false, Ascii, Nessuno},         {1, -1, false, Ascii, Nessuno},
    };
    testi.statoListaTesti = static_cast<StatoLista>(77); // an outside program's own
    testi.Corrente().numeroRighe = 5;
    for (const Case& each : cases) {
        testi.Corrente().tipoTesto = static_cast<TipoTesto>(each.tipo);
        testi.Corrente().statoIndiceVoci = static_cast<StatoIndiceVoci>(each.indice);
        const std::string lista = CodificaLista(testi);
        machine.Write("C:\\ZELTO\\TEMP\\LETFVAR.TMP", lista);

        EXPECT_EQ(DecodificaLista(lista).has_value(), each.intera) << each.tipo << ' ' << each.indice;
        // DecodificaLista refuses a damaged list outright, whereas LeggiCaricati returns it with
        // the bad fields replaced and the line count set to 0.
        const ListaTesti letta = LeggiCaricati("C:\\ZELTO\\TEMP\\LETFVAR.TMP");
        ASSERT_EQ(letta.NumeroTesti(), 1);
        EXPECT_EQ(letta.slot[1].tipoTesto, each.tipoLetto) << each.tipo;
        EXPECT_EQ(letta.slot[1].statoIndiceVoci, each.indiceLetto) << each.indice;
        EXPECT_EQ(letta.slot[1].numeroRighe, each.intera ? 5 : 0) << "a damaged entry is indexed again";
        EXPECT_EQ(letta.statoListaTesti, static_cast<StatoLista>(77));
    }
}

TEST_F(LoadedTexts, AReadOnlyTextOpensAndAFailedBlockIsKept)
{
    ASSERT_TRUE(platform::SetAttributes("C:\\A.TXT", {.readOnly = true}));
    ASSERT_TRUE(ApriTesto());
    ASSERT_TRUE(AzzeraParagrafo(aperto.canaleParagrafi, TipoTesto::Html));
    EXPECT_EQ(LeggiParagrafo(1),
              (RecordParagrafo{.inizio = 17, .riga = 1, .pagina = 1, .posizioneTesto = 17}));
    EXPECT_EQ(LeggiParagrafo(2), RecordParagrafo{});

    // Moves the channel out of aperto, which must not use it afterwards. The file is read-only, so
    // the write fails, and the block has to keep its bytes or the text would be lost.
    Scrittura scrittura{std::move(aperto.canaleTesto), "Tre."};
    EXPECT_FALSE(ScaricaBlocco(scrittura));
    EXPECT_EQ(scrittura.blocco, "Tre.");
}

TEST_F(LoadedTexts, TheZoneMenuOffersOnlyWhatTheTextHas)
{
    ASSERT_TRUE(ApriTesto());
    // Record 3 is the end record of a text with two paragraphs: it starts at 13, one past the last
    // byte.
    ASSERT_TRUE(ScriviRecordParagrafo(aperto.canaleParagrafi, 3, {.inizio = 13}));
    testi.Corrente().numeroParagrafi = 2;
    // From position 11 only the line end is left, and the last entry of the menu is Paragrafo.
    // From 7 the whole second line lies ahead, and DalCursore comes last.
    testi.Corrente().posizioneLettura = 11;
    machine.Script("key PgDn Enter");
    EXPECT_EQ(ScegliZona({.nome = "da provare"}).scelta, VoceDellaZona(Zona::Paragrafo));

    testi.Corrente().posizioneLettura = 7;
    testi.marcheBlocco = {.inizio = {1, 2}, .fine = {1, 4}};
    machine.Script("key Down\nexpect Blocco\nkey PgDn Enter");
    EXPECT_EQ(ScegliZona({.nome = "da provare"}).scelta, VoceDellaZona(Zona::DalCursore));
    EXPECT_THAT(machine.TakeTranscript().Said(), Not(HasSubstr("Tutti i testi")));
}

TEST_F(LoadedTexts, TheWidthMustBeAboveZero)
{
    // The 0 is refused with a message and the prompt stays open for 65. The Esc is left for the
    // second call.
    machine.Script("key Ctrl+Y 0 Enter\nexpect maggiore di zero\nkey 6 5 Enter\nkey Esc");
    EXPECT_EQ(ChiediCaratteriRiga(), 65);
    EXPECT_EQ(ChiediCaratteriRiga(), maiACapo);
}

} // namespace
} // namespace zelto
