/*
 * Checks how links in an HTML text are followed and how a plain menu run goes back along them. A
 * link is resolved against the file of the current text, whose slot then holds the new file, and
 * an empty menu run undoes the latest step as long as one remains. The calls within a test
 * therefore depend on their order.
 */
#include "tests/mussardi/desk.h"

namespace zelto::test {
namespace {

using namespace codice::mussardi;

const std::string home = "C:\\WEB\\SUB\\H.HTM";
const std::string page = "<body><p>uno<p><a name=\"qui\">due</body>";

class Links : public testing::Test, public Desk {
protected:
    Links()
    {
        for (const auto path : {"C:\\WEB\\UP.HTM", "C:\\WEB\\SUB\\CAPITO~2.HTM", "C:\\ROOT.HTM"})
            WriteOld(path, page);
        Load(home, page, TipoTesto::Html);
    }

    Transcript Follow(const std::string& link, const std::string& script = {})
    {
        return Serve(seguiCollegamento, script, link);
    }
};

TEST_F(Links, AreFollowedAndRetracedOneByOne)
{
    // This leftover entry must not be retraced: the walk back has to end at home, not at OLD.HTM.
    machine.Write(work + "COLLEGA.DAT", "C:\\OLD.HTM\r\nold\r\n 1 \r\n");
    Follow("#QUI");
    EXPECT_EQ(List().statoListaTesti, StatoLista::Normale);

    // The links form a chain, each starting from where the one before it led: ../up.htm followed
    // from C:\WEB\SUB gives C:\WEB\UP.HTM. The long name capitolo-uno.html has to find the short
    // name CAPITO~2.HTM.
    const std::pair<std::string, std::string> trail[] = {
        {"capitolo-uno.html#qui", "C:\\WEB\\SUB\\CAPITO~2.HTM"},
        {"../up.htm#Qui", "C:\\WEB\\UP.HTM"},
        {"/root.htm#qui", "C:\\ROOT.HTM"}};
    for (const auto& [link, path] : trail) {
        Follow(link);
        EXPECT_EQ(Text().nomeFile, path);
        // Fifteen characters stand before the anchor, so counting from 1 it begins at 16; its name
        // matches in any case, as qui, Qui and QUI show.
        EXPECT_EQ(Text().posizioneLettura, 16);
    }
    for (const std::string& path : {trail[1].second, trail[0].second, home}) {
        Menu("");
        EXPECT_EQ(Text().nomeFile, path);
    }
    EXPECT_EQ(Text().posizioneLettura, 16);
    EXPECT_EQ(List().statoListaTesti, StatoLista::Normale);
    EXPECT_EQ(machine.Read(work + "COLLEGA.DAT"), "");
}

TEST_F(Links, NameOnlyPlainFilesOfTheirDrive)
{
    for (const auto link : {"*.htm", "../u?.htm", "nul", "con.htm", "../../../root.htm", "C:/root.htm", "..",
                            "http://x/up.htm", "manca-del-tutto.html"}) {
        Follow(link, "expect Collegaménto non realizzàbile");
        EXPECT_EQ(Text().nomeFile, home) << link;
    }
}

TEST_F(Links, PendingEditsAreSettledFirst)
{
    Edit(1, 1, "<p>primo");
    Serve(accantonaModifiche);
    // Esc at the question cancels the link as well, so the text is still home.
    Follow("../up.htm", "expect Salvàre\nkey Esc");
    EXPECT_EQ(Text().nomeFile, home);
    Follow("../up.htm", "key s");
    EXPECT_THAT(machine.Read(home), HasSubstr("primo"));
    EXPECT_FALSE(machine.Exists(work + "EDITZELT.001"));

    Edit(1, 1, "<p>sopra");
    // Going back leaves a page too and must ask about its edits just as a link does.
    Menu("expect Salvàre\nkey s");
    EXPECT_THAT(machine.Read("C:\\WEB\\UP.HTM"), HasSubstr("sopra"));
    EXPECT_EQ(Text().nomeFile, home);
}

TEST_F(Links, GoingBackNeverReplacesAnotherText)
{
    Follow("../up.htm");
    Load(letter);
    Menu("expect Testo: A");
    EXPECT_EQ(Text(2).nomeFile, letter);
}

TEST_F(Links, ANestedRunStillEndsAfterThem)
{
    // The nested run has its own trail: the first empty menu returns to ROOT.HTM, the second ends
    // the run.
    Serve(testoSingolo, "", "C:\\ROOT.HTM");
    Follow("web/up.htm");
    Menu("");
    Menu("");
    EXPECT_EQ(Text().nomeFile, home);
}

} // namespace
} // namespace zelto::test
