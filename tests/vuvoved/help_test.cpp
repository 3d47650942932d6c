/*
 * Checks the spoken help: descriptions of a field or menu, help texts read part by part, the
 * general guide and its search. The Help tests write small help files to the test machine, ask for
 * a service with scripted keys and compare what was said, where "|" divides the utterances. The
 * last two tests do without the fixture: one runs the program to inspect its screen, the other
 * calls the text comparison directly.
 */
#include "tests/vuvoved/service_fixture.h"
#include "vuvoved/help_search.h"

namespace zelto::test {
namespace {

class Help : public ServiceFixture {
protected:
    void WriteHelp(std::string_view name, std::string_view text)
    {
        machine.Write("C:\\ZELTO\\GUIDA\\" + name + ".HLP", text);
    }
};

TEST_F(Help, DescribesAFieldOrAMenu)
{
    // The leading number of a field is its length, and 32767 is announced as no limit. The last
    // row ends in an empty text, which any speech satisfies, so it checks only that the argument
    // comes back unchanged.
    const std::tuple<int, const char*, const char*> cases[] = {
        {service::descriviCampo, " 32767,Nome, intero",
         "campo è: Nome, intero.|Questo campo non ha limiti di lunghezza"},
        {service::descriviCampo, " 8,Nome", "Questo campo ha la lunghezza di 8 caratteri."},
        {service::descriviMenu, " 4| 3|a|b|lista|una |a", "Lista: a|b."},
        {service::descriviMenu, " 1| 0|Uno|menu|un |o", "oppure il tasto: Esc, per tornare indietro."},
        {service::descriviMenu, " 4| 1|Uno|menu|un |o", "di una voce, usando il tasto: Inserimento."},
        {121, "ignoto", ""},
    };
    for (const auto& [code, argument, heard] : cases) {
        EXPECT_EQ(Ask(code, argument, ""), argument);
        EXPECT_THAT(said, EndsWith(heard));
    }
}

TEST_F(Help, IsReadPartByPartAndLeadsToItsTopics)
{
    // "@" divides the parts, and what follows "#" is not read out with its part. In the topics, \3
    // separates the words offered from the name of the help text they open.
    WriteHelp("PROVA", "Prima.#taciuto@Seconda.@Terza.#Figlia\3FIGLIA\r\nPersa\3PERSA\r\n");
    WriteHelp("FIGLIA", "Dentro.");
    Ask(service::guidaContesto, "PROVA",
        "key Enter Down Enter Ctrl+Down Enter Enter Enter Down Enter Enter Esc");
    // After a topic the list opens again on the same entry: on Figlia once its text has been read,
    // and on Persa after the message that its text is missing. A part without topics offers to
    // continue or to be read again.
    EXPECT_EQ(
        said,
        "Prima.|Scèlta argomènto successìvo.|Seconda.|Continua.|Rilettùra.|Seconda.|Continua.|Continua.|"
        "Terza.|Scèlta argomènto successìvo.|Figlia.|Dentro.|Scèlta argomènto successìvo.|Figlia.|Persa.|"
        "Guida locale mancante.|Scèlta argomènto successìvo.|Persa.");

    Ask(service::guidaContesto, "FIGLIA", "key Up Up Enter");
    EXPECT_EQ(said, "Dentro.|Fine lettura guida.|Rilettùra.|Fine lettura guida.");
}

TEST_F(Help, AnswersTheReadingKeys)
{
    WriteHelp("PROVA", "Uno\r\nDue\r\nTre");
    // The keys arrive while "Uno" is being spoken, so they act on the reading itself and not on
    // the choice that follows it.
    Ask(service::guidaContesto, "PROVA", "during Uno\nkey Up Up Up F1 F2 Ctrl+End Esc");
    for (const char* heard :
         {"Inizio testo", "Lettura guida in corso", "Legge la riga successiva.", "Fine lettura guida."})
        EXPECT_THAT(said, HasSubstr(heard));

    // Shift+Esc leaves without announcing the end, unlike the Esc above. Ask replaces what was
    // said, so the check sees this second reading only.
    Ask(service::guidaContesto, "PROVA", "during Uno\nkey Shift+Esc");
    EXPECT_THAT(said, Not(HasSubstr("Fine lettura")));
}

TEST_F(Help, SaysWhatIsMissing)
{
    // This file really exists one directory above the guides, so the two names with ".." would
    // find it if they were simply appended to the path. They must sound just like a missing guide,
    // as must the empty name and the wildcard.
    machine.Write("C:\\ZELTO\\FUORI.HLP", "Segreto.");
    for (const char* name : {"", "NESSUNA", "..\\FUORI", "../FUORI", "NOT*"}) {
        Ask(service::guidaContesto, name, "");
        EXPECT_EQ(said, "Guida locale mancante.") << name;
    }

    machine.Remove("C:\\ZELTO\\GUIDA\\OP0.HLP");
    // Ctrl+F1 inside the choice of guides is answered with "Già in uso"; the choice stays open,
    // and entry 3 then fails for want of the removed text.
    Ask(service::sceltaGuida, "", "key Ctrl+F1 3 Enter");
    EXPECT_THAT(said, HasSubstr("Già in uso."));
    EXPECT_THAT(said, EndsWith("Guida operativa mancante."));

    machine.Remove("C:\\ZELTO\\MENU\\GUIDAGEN.MNU");
    Ask(service::guidaGenerale, "", "");
    EXPECT_EQ(said, "Guida generàle mancante.");
}

TEST_F(Help, IsReachedByTopic)
{
    Ask(service::guidaGenerale, "", "key 6 Enter s Enter m Enter Esc Esc");
    EXPECT_THAT(said, HasSubstr("Una macro è una serie di scelte"));
}

TEST_F(Help, IsSearched)
{
    WriteHelp("ZOO", "Animali\r\nIl Quaggone e la zebra.");
    // QUAGG finds "Quaggone": by default neither capitals nor the rest of the word matter. The
    // text is announced by its first line, "Animali", and the temporary file must be gone at the
    // end.
    Ask(service::guidaGenerale, "", "key 7 Enter\ntype QUAGG\nkey Enter Enter Esc Esc Esc");
    EXPECT_THAT(said, HasSubstr("|Animali.|Animali"));
    EXPECT_FALSE(machine.Exists("C:\\TMP\\GUIDA.TMP"));

    // The guide opens on the entry chosen last, so Enter replaces the 7. Shift+F5 changes the
    // search options, after which "quagg" no longer matches "Quaggone".
    Ask(service::guidaGenerale, "", "key Enter\ntype quagg\nkey Shift+F5 s Esc Enter Esc");
    EXPECT_THAT(said, HasSubstr("Non trovàto: quagg"));

    Ask(service::guidaGenerale, "", "key Enter q Enter\nbusy 3\nkey Esc Esc");
    EXPECT_THAT(said, HasSubstr("Interruzione."));
}

// A description is spoken over the caller's menu or field, which its words must not cover.
TEST(Description, LeavesTheScreenToTheCallersDialog)
{
    Machine machine;
    machine.Configure({});
    for (const auto& [code, argument] : {std::pair{service::descriviMenu, " 4| 0|Uno|menu|un |o"},
                                         std::pair{service::descriviCampo, " 8,Nome"}}) {
        // The transcript holds both the speech and the screen rows. The first check keeps the
        // second from passing merely because no description was given.
        const Transcript transcript =
            machine.Run({.program = "VUVOVED", .code = code, .argument = argument, .script = "screen"});
        EXPECT_THAT(transcript.Said(), HasSubstr("Ti trovi in"));
        EXPECT_THAT(transcript.Lines("row"), testing::Each(Not(HasSubstr("Ti trovi in")))) << argument;
    }
}

TEST(HelpSearch, ObeysItsOptions)
{
    using vuvoved::ContieneTesto;
    // As a whole word "parola" is found only in "Parola", since "parolina" does not even contain
    // it; asking for matching capitals therefore leaves nothing. "parol" begins both words but is
    // neither of them.
    const std::string text = "Lèggere: la parolina, poi la Parola"_it;
    EXPECT_TRUE(ContieneTesto(text, "parola", {.parolaIntera = true}));
    EXPECT_TRUE(ContieneTesto(text, "la p", {}));
    EXPECT_TRUE(ContieneTesto("colonna o nulla", "o", {.parolaIntera = true})) << "not the first match";
    EXPECT_FALSE(ContieneTesto(text, "parol", {.parolaIntera = true}));
    EXPECT_FALSE(ContieneTesto(text, "parola", {.maiuscole = true}));
    // Without the accent option é equals è; with it, even a plain e differs from è.
    EXPECT_TRUE(ContieneTesto(text, "léggere"_it, {}));
    EXPECT_FALSE(ContieneTesto(text, "leggere", {.accenti = true}));
}

} // namespace
} // namespace zelto::test
