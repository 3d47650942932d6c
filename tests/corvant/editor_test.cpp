/*
 * Checks the word editor from end to end: a word and a script of answers go in, and the whole
 * dictionary file that comes out is compared with the expected one. Add writes a fresh small
 * dictionary, runs the program through Serve of the base class and reads the file back, so no case
 * builds on the one before. With makes both the starting file and the expected one, and a damaged
 * neighbour record therefore shows as well. Refusals and failures are judged by the same
 * comparison, against the starting file.
 */
#include "tests/corvant/fixture.h"

namespace zelto::corvant {
namespace {

class Editor : public Corvant {
protected:
    // Gives the dictionary afterwards.
    std::string Add(const std::string& word, const std::string& script, const std::string& faults = {})
    {
        machine.Write(dictionaryPath, With(""));
        Serve({.code = codice::corvant::nuovaParola, .argument = word, .script = script, .faults = faults});
        return machine.Read(dictionaryPath);
    }

    static std::string With(const std::string& entries)
    {
        // The stems used in the cases sort between abac and zuzz, so a new record has to be
        // inserted in the middle, not just appended.
        return std::string(Dictionary("abac 2,zuzz 2," + entries).Contenuto());
    }
};

TEST_F(Editor, DerivesStemAndParadigmFromTheAnswers)
{
    // The last case leaves three records: credette is refused for its ending, CREDETTI is taken in
    // capitals and stored as credett 25, and creduto adds credut 35 beside cred 22.
    const std::vector<std::array<std::string, 3>> cases{
        {"velocemente", "key s\nexpect Veloce\nkey Enter", "veloc 11"},
        {"lentamente", "key s", "lent 10"},
        {"bellissimo", "key s", "bell 10"},
        {"rapidità", "key s\nexpect Rapido\nkey Enter", "rapid 10"},
        {"grigie", "key Down Down Enter Up Enter", "grigi 10"},
        {"lisce", "key Down Down Enter Up Up Enter", "lisci 10"},
        {"chic", "key Down Down Enter", "chic 12"},
        {"artista", "key Enter\nexpect sia maschile che femminile\nkey Enter", "artist 13"},
        {"casa", "key Enter Enter", "cas 5"},
        {"camicia", "key Enter Enter", "camic 8"},
        {"biologia", "key Enter Enter", "biologi 5"},
        {"stazione", "key Enter Enter", "stazion 7"},
        {"bar", "key Enter Enter", "bar 0"},
        {"piogge", "key Enter f Enter\nexpect Pioggia\nkey Enter", "piogg 8"},
        {"province", "key Enter f Enter Down Down\nexpect Provincia\nkey Enter", "provinc 8"},
        {"amiche", "key Enter f Enter\nexpect Amica\nkey Enter", "amic 5"},
        {"fuochi", "key Enter Enter\nexpect Fuoco\nkey Enter", "fuoc 2"},
        {"occhi", "key Enter Enter Down\nexpect Occhio\nkey Enter", "occhi 2"},
        {"crisi", "key Enter f Enter Up Enter", "crisi 4"},
        {"anna", "key Down Enter Enter", "anna 16"},
        {"dott", "key Up Up Enter", "dott 81"},
        {"fummo", "key v Enter n", "fummo 20"},
        {"amato", "key v Enter s\nexpect amare\nkey Enter", "am 21"},
        {"cominciare", "key v Enter s", "cominc 26"},
        {"tenere", "key v Enter s", "t 32"},
        {"venire", "key v Enter s", "v 31"},
        {"trarre", "key v Enter s", "tr 27"},
        {"finisco", "key v Enter s Enter Down Enter", "fin 24"},
        {"credere",
         "key v Enter s\ntype credette\nkey Enter\nexpect deve finire con ,i.\ntype CREDETTI\nkey Enter\n"
         "type creduto\nkey Enter",
         "cred 22,credett 25,credut 35"},
    };
    for (const auto& [word, script, entries] : cases)
        EXPECT_EQ(Add(word, script), With(entries)) << word;
}

TEST_F(Editor, ASecondRecordOfAStemGoesBeforeTheFirst)
{
    // Here 5 comes before 2 in the expected file because Dictionary sorts by the stem alone and
    // keeps equal stems in the order given.
    EXPECT_EQ(Add("abaca", "key Enter Enter"), Dictionary("abac 5,abac 2,zuzz 2").Contenuto());
}

TEST_F(Editor, WritesNothingAfterEscARefusalOrAFailure)
{
    EXPECT_EQ(Add("lentamente", "key Esc"), With(""));
    // One answer has already been entered when Esc comes, so what was gathered until then must be
    // dropped.
    EXPECT_EQ(Add("credere", "key v Enter s\ntype credetti\nkey Enter Esc"), With(""));
    EXPECT_EQ(Add("birre", "key v Enter s\nexpect errore."), With(""));
    EXPECT_EQ(Add("are", "key v Enter s\nexpect troppo corta"), With(""));
    // One letter more than the 20 bytes of the stem field.
    EXPECT_EQ(Add(std::string(21, 'x'), "key Up Enter\nexpect troppo lunga"), With(""));
    for (const char* fault : {"write=1,path=PAROLE", "write=2,path=PAROLE"}) {
        EXPECT_EQ(Add("casa", "key Enter Enter", fault), With(""));
        EXPECT_THAT(transcript.Said(), testing::HasSubstr("PAROLE"));
    }
}

} // namespace
} // namespace zelto::corvant
