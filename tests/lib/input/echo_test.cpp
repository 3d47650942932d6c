/*
 * Checks what is spoken or sounded as characters are typed, and what text the field ends up with.
 * The helper Type plays the part of a field: it passes each character to EcoScrittura together
 * with the text so far, and applies the answer before typing the next one. Speech and tones are
 * read afterwards from the transcript.
 */
#include "lib/input/command_loop.h"
#include "lib/input/echo.h"
#include "tests/lib/input/listener.h"

namespace zelto::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Echo : public Listener {
protected:
    // What a field holds after those characters.
    static std::string Type(std::string_view characters, FormaEco form, bool spelling = false)
    {
        std::string value;
        for (const char character : characters) {
            // Typing is always at the end, and positions count from 1, so an empty field gives
            // position 1.
            const Scritto written = EcoScrittura({.carattere = character,
                                                  .testo = value,
                                                  .posizione = Lunghezza(value) + 1,
                                                  .forma = form,
                                                  .correzione = spelling});
            // The answer replaces everything from inizioParola on: with start 1 and text "UNO ", a
            // field holding "uno" becomes "UNO ".
            value = Tratto(value, 1, written.inizioParola - 1) + written.testo;
        }
        return value;
    }
};

TEST_F(Echo, EachFormSaysItsOwnPart)
{
    Start();
    // Words are spoken when a separator ends them, before its own name. With both echoes on, the
    // one-letter word "e" is not said twice.
    for (const auto& [form, heard] : {
             std::pair{FormaEco::Nessuna, ""},
             std::pair{FormaEco::Caratteri, "e,|Spazio|t,|u,|Vìrgola"},
             std::pair{FormaEco::Parole, "e|tu|Vìrgola"},
             std::pair{FormaEco::CaratteriEParole, "e,|Spazio|t,|u,|tu|Vìrgola"},
         }) {
        EXPECT_EQ(Type("e tu,", form), "e tu,");
        EXPECT_EQ(Heard(), heard);
    }
    EcoCarattere(marcatore);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Echo, ACapitalBeepsEvenWithoutEcho)
{
    Start({.effects = 1});
    Type("aB", FormaEco::Nessuna);
    Heard();
    EXPECT_THAT(last.Lines("tone"), ElementsAre(StartsWith("6000")));
}

TEST_F(Echo, CapsLockTurnsAnAccentIntoAnApostrophe)
{
    Start();
    EXPECT_EQ(Type("è"_it, FormaEco::Nessuna), "è"_it);
    machine.Script("key CapsLock x");
    // The lock takes effect only when the key is read, and x ends that read.
    LeggiComando();
    EXPECT_EQ(Type("èéù"_it, FormaEco::Nessuna), "E'E'U'");
}

TEST_F(Echo, TheCorrectorGetsEachFinishedWordAndEatsNoBlank)
{
    Start({}, {.nucleo = {.CorreggiTesto = [](std::string_view text) { return Maiuscole(text); }}});
    // A blank hands the finished word to the corrector, without the bracket before it. The full
    // stop does not, so "tre" stays small.
    EXPECT_EQ(Type("uno (due tre.", FormaEco::Nessuna, true), "UNO (DUE tre.");
}

} // namespace
} // namespace zelto::test
