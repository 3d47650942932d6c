// With the real text manager on the other side.
#include "tests/farmoldi/fixture.h"

namespace zelto::farmoldi {

// Lists a text as Diario, saves it over a file whose host name does not fit DOS's eight plus three
// characters, then opens Diario from the list again.
TEST(FarmoldiHandOver, ATextSavedOverALongNameIsFoundAgainInTheList)
{
    test::Machine machine;
    machine.Write(one, "Uno.");
    const auto letter = machine.HostPath(R"(C:\DOC)") / "Lettera a Luca.txt";
    test::WriteHostFile(letter, "Vecchia lettera.");

    const std::string list = "key i i Enter\n" + Typing("Diario");
    const std::string saveAs = "key s Enter\n" + Directly(R"(\DOC\LET*.*)") + "key Enter 2 Enter s\n";
    const test::Transcript transcript =
        machine.Run({.program = "FARMOLDI",
                     .code = testiIndicati,
                     .argument = one,
                     .script = list + saveAs + "key Esc l Enter\nexpect Diario\nkey Enter Shift+Esc\n"});
    EXPECT_TRUE(transcript.Ok()) << transcript;
    EXPECT_EQ(test::ReadHostFile(letter), "Uno.");
    EXPECT_EQ(machine.Read(one), "Uno.");
    // The loaded path must be the short alias of "Lettera a Luca.txt", not the path of the first
    // text; what follows the tilde is left open.
    EXPECT_THAT(machine.Read(loadedList), HasSubstr(R"(C:\DOC\LET~)"));
}

} // namespace zelto::farmoldi
