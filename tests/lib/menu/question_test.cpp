/*
 * Puts yes/no questions to a scripted user and checks the key and answer returned, the speech and
 * the recorded macro. Ask runs PoniDomanda on one of two shared questions: plain accepts just yes
 * and no, full also accepts Esc, "all" and two local functions. A local function or Esc comes back
 * in the key with no answer, while a real answer comes with Enter. The macro test depends on
 * recorded answers being replayed in order.
 */
#include "lib/menu/question.h"
#include "tests/lib/menu/menu_fixture.h"

namespace zelto::test {
namespace {

constexpr char hint[] = "èsse, per sì; ènne, per no.";

class Question : public MenuFixture {
protected:
    // Does not check that the whole script was used, unlike Show in the base class.
    EsitoDomanda Ask(const Domanda& question, std::string_view script)
    {
        machine.Script(script);
        EsitoDomanda result = PoniDomanda(question);
        said = Heard();
        return result;
    }

    const Domanda plain{.testo = "Salvo"};
    const Domanda full{.testo = "Cancello il testo che hai scelto?",
                       .conEsc = true,
                       .conTutti = true,
                       .funzioniLocali = {{{CodiceTasto::F5, "Mostra"}, {TastoCarattere('A'), "Altro"}}}};
};

TEST_F(Question, IsAnsweredByLetterArrowsOrMouse)
{
    // Without a default, neither Enter nor x answers, so the second case waits for N. The arrows
    // run round yes, all, no: Left Left goes to no and then to all, and Up Down goes to no and
    // back round to yes. The letter a is reported as the capital under which the function is
    // listed.
    const std::tuple<const char*, Tasto, Risposta> cases[] = {
        {"key t", {Invio}, Risposta::Tutti},
        {"key Enter x N", {Invio}, Risposta::No},
        {"key Right Enter", {Invio}, Risposta::Si},
        {"key Left Left Enter", {Invio}, Risposta::Tutti},
        {"key Up Down Enter", {Invio}, Risposta::Si},
        {"key Right Esc", {Esc}, Risposta::Nessuna},
        {"key Shift+F5", {F5}, Risposta::Nessuna},
        {"key a", TastoCarattere('A'), Risposta::Nessuna},
        {"key Shift+F2 Esc Shift+F2 Enter", {F5}, Risposta::Nessuna},
        {"click 13 5\nclick 15 18", {Invio}, Risposta::Tutti},
        {"click 2 60", {Esc}, Risposta::Nessuna},
    };
    for (const auto& [script, key, answer] : cases)
        EXPECT_THAT(Ask(full, script), testing::FieldsAre(key, answer)) << script;
}

TEST_F(Question, RefusesWhatItDoesNotOffer)
{
    EXPECT_TRUE(Ask(plain, "key t Esc Shift+Esc Right Right Enter").No());
    // t, Esc and Shift+Esc are refused with one hint apiece; the two Rights then read yes and no.
    EXPECT_EQ(said, "Salvo?|" + std::string(hint) + "|" + hint + "|" + hint + "|si.|no.");
    // The refused Shift+Esc must not start leaving the whole program either.
    EXPECT_FALSE(consegna.uscitaTotale);

    Ask(plain, "key F2 s");
    EXPECT_EQ(said, "Salvo?|Esse:| rispònde di sì alla domànda.|Enne:| rispònde di no alla domànda.");
}

TEST_F(Question, GuidesABeginner)
{
    config.livelloAssistenza = LivelloAssistenza::Principiante;
    EXPECT_TRUE(Ask({.testo = "Manca. Lo creo␂aiuto"_it, .predefinita = Risposta::No}, "key Enter").No());
    // The announcing word goes before the last sentence, the one that asks. The default is read
    // before and after the hint, and the text behind ␂ is not read.
    EXPECT_EQ(said, "Manca. Domànda: Lo creo?|no.|Rispondi: " + std::string(hint) + "|no.");
}

TEST_F(Question, IsAskedEvenWhileLeavingEverything)
{
    consegna.uscitaTotale = true;
    EXPECT_TRUE(Ask(full, "key s").Si());
    EXPECT_TRUE(consegna.uscitaTotale);
    Ask(full, "key Esc");
    // Esc as a permitted answer also cancels the pending exit, whereas yes leaves it in force.
    EXPECT_FALSE(consegna.uscitaTotale);
}

TEST_F(Question, ReplaysItsKeysAsKeys)
{
    consegna.registrazioneMacro = true;
    for (const char* script : {"key t", "key Esc", "key a", "key Esc", "key F2 Shift+F2 Esc s"})
        Ask(full, script);
    consegna.registrazioneMacro = false;
    // An answer is stored as its letter, and Esc as an empty answer with its key after ␂. The last
    // script opens two lists but adds just the S.
    EXPECT_EQ(consegna.bufferMacro, "T␁␂15␁A␂-1␁␂15␁S␁"_it) << "the lists it showed are its own";

    EXPECT_EQ(Ask(full, "").risposta, Risposta::Tutti);
    EXPECT_THAT(Ask(full, ""), testing::FieldsAre(Tasto{Esc}, Risposta::Nessuna));
    EXPECT_THAT(Ask(full, ""), testing::FieldsAre(TastoCarattere('A'), Risposta::Nessuna));
    EXPECT_EQ(said, "");

    // The fourth answer, Esc, is offered to a question that does not allow it. The user is asked
    // instead, and the S still queued is dropped with it.
    EXPECT_TRUE(Ask(plain, "key n").No()) << "Esc is not allowed here";
    EXPECT_EQ(consegna.bufferMacro, "");
    // "All" is likewise refused by a question without conTutti.
    consegna.bufferMacro = "T␁"_it;
    EXPECT_TRUE(Ask(plain, "key n").No());

    consegna.registrazioneMacro = true;
    Ask(full, "key Shift+F5");
    Ask(full, "key Shift+F5");
    consegna.registrazioneMacro = false;
    EXPECT_EQ(Ask(full, "").tasto, F5);
    // The second F5 is still in the buffer, but this question has no function under that key.
    const Domanda other{.testo = "Altro", .funzioniLocali = {{{TastoCarattere('A'), "Altro"}}}};
    EXPECT_TRUE(Ask(other, "key s").Si()) << "a function of another question";
    EXPECT_EQ(consegna.bufferMacro, "");
}

} // namespace
} // namespace zelto::test
