/*
 * Checks the street directory from two sides: through its functions, called directly, and through
 * whole REZADIVA runs driven by a script of keys. The tests on the fixture prepare ROMA.DAT on a
 * simulated machine, or start without it, then compare what is returned, spoken or left in the
 * files. Records must be stored before the directory is opened or the program run, since opening
 * is what brings the indexes into line with them. The splitting of a written address is tested
 * apart, with no machine.
 */
#include "lib/frame/start_up.h"
#include "lib/text/strings.h"
#include "rezadiva/directory.h"
#include "rezadiva/free_search.h"
#include "rezadiva/street_list.h"
#include "rezadiva/words.h"
#include "tests/support/hand_over.h"
#include "tests/support/machine.h"

#include <random>

#include <gmock/gmock.h>

namespace zelto::rezadiva {
namespace {

constexpr std::string_view dati = "C:\\ZELTO\\ROMA.DAT";
constexpr std::string_view indiceNomi = "C:\\ZELTO\\ROMA.IN2";

// File order, name order and the order of the first field all differ, so a mix-up of them shows.
// The two Colombos and two Mazzinis make a surname alone ambiguous, and Gianicolense has no postal
// code.
const std::vector<RecordStrada> roma{
    {5, "Spagna", "Piazza Di", "Campo Marzio", "00187"},
    {4, "Colombo Cristoforo", "Via", "Eur", "00147"},
    {3, "Colombo Luigi", "Via", "", "00100"},
    {2, "San Pietro", "Piazza", "Borgo", "00120"},
    {1, "Gianicolense", "Circonvallazione", "Monteverde Nuovo e Vecchio", ""},
    {7, "Mazzini Giuseppe", "Piazza", "Prati", "00195"},
    {6, "Mazzini Giuseppe", "Viale", "Prati", "00196"},
};

class Streets : public testing::Test {
protected:
    // Writes the records end to end and no index, so the next opening has to build one. The tail
    // stands for bytes that make no whole record.
    void Store(const std::vector<RecordStrada>& streets, std::string_view tail = {})
    {
        std::string bytes;
        for (const RecordStrada& street : streets)
            bytes += street.Codifica();
        machine.Write(dati, bytes + tail);
    }

    // Returns nothing because ASSERT_TRUE needs a void function; the helpers that return a value
    // use EXPECT instead.
    void Open(const std::string& faults = {})
    {
        machine.Attach({.faults = faults});
        AvviaProgramma("PROVA");
        ASSERT_TRUE(ApriRezadivao());
    }

    test::Transcript Use(const std::string& script)
    {
        auto transcript = machine.Run({.program = "REZADIVA", .script = script});
        EXPECT_TRUE(transcript.Ok()) << transcript;
        return transcript;
    }

    // The answer is not in the transcript: it is read from the hand-over once the program has
    // ended. An address that was not completed comes back as it was given.
    std::string Serve(int code, int secondCode, const std::string& address, const std::string& script = {})
    {
        const auto transcript = machine.Run({.program = "REZADIVA",
                                             .code = code,
                                             .secondCode = secondCode,
                                             .argument = address,
                                             .script = script});
        EXPECT_TRUE(transcript.Ok()) << transcript;
        EXPECT_EQ(transcript.lines.back(), "end 0") << transcript;
        return test::ReadHandOver(machine).argument;
    }

    test::Machine machine;
};

TEST_F(Streets, DamagedIndexesAndStrayBytesCostOnlyARebuild)
{
    Store(roma, "xy");
    Open();
    // Two bytes for each entry, the low one first: places in ROMA.DAT counted from 1, sorted by
    // name. The first, 2, is Colombo Cristoforo and the last, 1, is Spagna.
    const std::string byName = "␂␀␃␀␅␀␆␀␇␀␄␀␁␀"_it;
    EXPECT_EQ(machine.Read(indiceNomi), byName);
    EXPECT_EQ(machine.Read("C:\\ZELTO\\ROMA.IN1"), "␅␀␄␀␃␀␂␀␁␀␇␀␆␀"_it);

    // One entry too few, then place 8 where there are seven records, then place 3 twice with 2
    // missing. The last has the right length and range, so only the repetition betrays it.
    for (const std::string& damaged :
         {byName.substr(2), "␈␀"_it + byName.substr(2), "␃␀"_it + byName.substr(2)}) {
        machine.Write(indiceNomi, damaged);
        ASSERT_TRUE(ApriRezadivao());
        EXPECT_EQ(machine.Read(indiceNomi), byName);
    }
}

TEST_F(Streets, EveryStreetIsFoundAfterAnyAdditionsAndChanges)
{
    Open();
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        // Names and types give just 40 combinations, so equal streets pile up. The round in
        // quartiere tells them apart, and reading back proves that the returned position is that
        // of this very record.
        const RecordStrada street{.nome = {"AbBcz"[random() % 5], "aEe\x8A"[random() % 4]},
                                  .tipo = random() % 2 ? "Via" : "Viale",
                                  .quartiere = std::to_string(round)};
        // Zero adds a street, any other value changes the one at that position. The first round
        // must add, since a remainder by a count of zero is undefined.
        const int changed = round > 0 && random() % 2 ? 1 + static_cast<int>(random() % NumeroStrade()) : 0;
        ASSERT_EQ(LeggiStrada(RegistraStrada(street, changed)), street);
    }

    ASSERT_TRUE(ApriRezadivao());
    EXPECT_EQ(machine.Read("C:\\ZELTO\\ROMA.IN1"), "") << "the index was kept in step, not rebuilt";
    for (int position = 1; position <= NumeroStrade(); ++position) {
        const RecordStrada street = LeggiStrada(position);
        const RecordStrada found = LeggiStrada(CercaStrada(street.nome, street.tipo).trovato);
        // The search may find another of several equal streets, so only name and type are
        // compared, without regard to case.
        ASSERT_EQ(Minuscole(found.nome + found.tipo), Minuscole(street.nome + street.tipo));
    }
}

TEST_F(Streets, ARenameWhoseIndexIsNotSavedIsStillFoundNextTime)
{
    Store(roma);
    Open("full=3,path=ROMA.IN2");
    // Positions follow the name order, not the file: 1 is Colombo Cristoforo, the second record.
    // As Zara it sorts last of seven, hence 7.
    EXPECT_EQ(RegistraStrada({.nome = "Zara", .tipo = "Via"}, 1), 7);
    // An index left as it was would still list each place once, so only comparing the names can
    // show that it is out of date.
    ASSERT_TRUE(ApriRezadivao());
    EXPECT_EQ(CercaStrada("zara", "").trovato, 7);
}

TEST(StreetWords, AnAddressSplitsIntoATypeAndTheWordsOfAName)
{
    const auto split = [](std::string_view text, Scritto kind) {
        const StradaScritta street = ScomponiStrada(text, kind);
        std::string joined = street.tipo + ':';
        for (const std::string& word : street.parole)
            joined += ' ' + word;
        return joined;
    };
    EXPECT_EQ(split("P.zza di Spagna", Scritto::Ricerca), "piazza di: spagna");
    EXPECT_EQ(split("pza. navona", Scritto::Ricerca), ": pza. navona");
    // The type may stand in the middle, "c.luigi" gives two words, and the house number ends the
    // name.
    EXPECT_EQ(split("colombo, c.so c.luigi 12 bis", Scritto::Ricerca), "corso: colombo c. luigi");
    EXPECT_EQ(split("via dell'orso", Scritto::Ricerca), "via dell': orso");
    // In an address "dell'" stays with the name, while a search counts it with the type. What
    // precedes the type, here the addressee and his number, is dropped.
    EXPECT_EQ(split("Sig. Rossi 3, via dell'orso 5", Scritto::Indirizzo), "via: dell'orso");
}

TEST_F(Streets, AFreeSearchPrefersTheTypeThatWasWritten)
{
    Store(roma);
    Open();
    // No Via Mazzini exists, and the Viale is preferred although the Piazza sorts first. A wrong
    // type is forgiven for the whole word "gianicolense" but not for "gia". A lone blank means
    // that nothing was found.
    const std::pair<const char*, const char*> cases[] = {
        {"p.zza di spagna", "Piazza Di Spagna"},
        {"cristoforo colombo 12", "Via Colombo Cristoforo"},
        {"colombo l", "Via Colombo Luigi"},
        {"s. pietro", "Piazza San Pietro"},
        {"via mazzini", "Viale Mazzini Giuseppe"},
        {"corso gianicolense", "Circonvallazione Gianicolense"},
        {"corso gia", " "},
        {"zzz", " "},
    };
    for (const auto& [text, street] : cases)
        EXPECT_EQ(TipoENome(LeggiStrada(RicercaLibera(text))), street) << text;
}

TEST_F(Streets, AnAddressGetsItsPostalCodeOrStaysAsItWas)
{
    EXPECT_EQ(Serve(100, 0, "via Roma 1"), "via Roma 1");

    Store(roma);
    // The initial decides between the two Colombos, and the dash already written is not doubled.
    EXPECT_EQ(Serve(100, 0, "Via C. Colombo 12 - "), "Via C. Colombo 12 - 00147 Roma");
    EXPECT_EQ(Serve(100, 0, "piazza di Spagna 3"), "piazza di Spagna 3 - 00187 Roma");
    EXPECT_EQ(Serve(100, 0, "p.za S. Pietro"), "p.za S. Pietro - 00120 Roma");
    EXPECT_EQ(Serve(100, 0, "v.le Mazzini 14"), "v.le Mazzini 14 - 00196 Roma");
    // A missing postal code leaves five blanks, so the city keeps its column.
    EXPECT_EQ(Serve(100, 0, "circ.ne Gianicolense"), "circ.ne Gianicolense -       Roma");
    EXPECT_EQ(Serve(100, 0, "via Colombo 1", "expect non identificàta\nkey n"), "via Colombo 1");
    // The answer s opens the list at the first Colombo, and Down moves on to Luigi, 00100.
    EXPECT_EQ(Serve(100, 0, "via Colombo 1", "key s Down Enter"), "via Colombo 1 - 00100 Roma");

    // The second code is the place of the sign to replace, counted from 1: # is the fifth
    // character of "Roma#12". Place 8 lies past the end, so the text stays.
    EXPECT_EQ(Serve(101, 5, "Roma#12", "key s Enter"), "Roma Piazza San Pietro 12");
    EXPECT_EQ(Serve(101, 5, "Roma#12", "key Esc"), "Roma#12");
    EXPECT_EQ(Serve(101, 8, "Roma#12"), "Roma#12");
}

// A beginner's menus are introduced by a child run, which borrows the hand-over argument.
TEST_F(Streets, AnAddressSurvivesTheChildRunsOfItsDialogs)
{
    Store(roma);
    machine.Configure({.assistance = 1});
    // Zara would sort after the last name, so the list opens at Spagna, whose code is taken.
    EXPECT_EQ(Serve(100, 0, "Mario Rossi, via Zara 12", "key s Enter"),
              "Mario Rossi, via Zara 12 - 00187 Roma");
}

TEST_F(Streets, AStreetAddedByANestedRunIsNotOverwritten)
{
    // Ctrl+F11 starts the inner run, which adds Appia while the outer one is still open. The outer
    // run must then add Zara after it, not at the place that was free when it began.
    Use(R"(
        key Enter Ctrl+F11 s Enter Enter
        type appia
        key Enter v i a Enter Enter Enter s Esc Esc
        type zara
        key Enter v i a Enter Enter Enter s Esc)");
    // The outer parentheses keep the macro from splitting its arguments at the commas within the
    // braces.
    EXPECT_EQ(machine.Read(dati),
              (RecordStrada{0, "Appia", "Via"}.Codifica() + RecordStrada{0, "Zara", "Via"}.Codifica()));
    EXPECT_EQ(machine.Read(indiceNomi), "␁␀␂␀"_it);
}

TEST_F(Streets, EscLeavesTheQuestionsOfTheFormWithoutWriting)
{
    Store(roma);
    const std::string before = machine.Read(dati);
    // San Pietro with the type Piazza is already stored, so choosing the type again leads to the
    // question about the duplicate, which is then left too.
    const auto transcript = Use(R"(
        key i Enter
        type san pietro
        key Enter p Enter Esc
        expect Tipo strada
        key Enter s
        expect Strada già registrata
        key Shift+Esc Esc)");
    EXPECT_EQ(transcript.lines.back(), "end 0");
    EXPECT_EQ(machine.Read(dati), before);
}

TEST_F(Streets, TheFirstStreetIsEnteredAndThenConsulted)
{
    const auto transcript = Use(R"(
        expect Immissione
        key Shift+F1
        expect All'inizio è vuoto
        key Esc Enter Enter
        expect Immetti il nome di una strada.
        type vle aldo moro
        key Enter
        expect cioè: "Aldo Moro". Il tipo di strada, cioè: "Viale"
        key Enter Enter
        type Eur
        key Enter Enter
        expect Confermi e registri?
        key s PgUp Enter
        type zeta
        key Enter
        expect Non trovato: zeta
        key Enter
        type aldo
        key Enter Enter
        expect Viale Aldo Moro. Quartiere: Eur. CAP: sconosciùto.
        key Shift+Esc)");
    EXPECT_EQ(machine.Read(dati), (RecordStrada{0, "Aldo Moro", "Viale", "Eur", ""}.Codifica()));
    EXPECT_EQ(transcript.lines.back(), "end 0");
}

TEST_F(Streets, TheLongestTypeWordFitsItsField)
{
    Use(R"(
        key i Enter
        type ostiense
        key Enter
        type circonvallazione
        key Enter Enter Enter s Esc)");
    EXPECT_EQ(machine.Read(dati), (RecordStrada{0, "Ostiense", "Circonvallazione"}.Codifica()));
}

TEST_F(Streets, ADuplicateBecomesAChangeThatCutsNoStoredText)
{
    Store(roma);
    Use(R"(
        key i Enter
        type gianicolense
        key Enter
        type c.ne
        key Enter
        expect Strada già registrata
        key s Enter
        type 00152
        key Enter
        expect Confermi le modifiche, e registri?
        key n Enter Enter PgDn s Esc)");
    // The district, 26 letters and blanks long, must come through the form whole although only the
    // postal code was typed. Refusing the first confirmation keeps what was typed, and the
    // unchanged size shows that no record was added.
    auto expected = roma[4];
    expected.cap = "00152";
    EXPECT_EQ(machine.Read(dati).substr(4 * RecordStrada::dimensione, RecordStrada::dimensione),
              expected.Codifica());
    EXPECT_EQ(machine.Read(dati).size(), roma.size() * RecordStrada::dimensione);
}

TEST_F(Streets, AFullDirectoryAndAFailedWriteAreSpoken)
{
    Store(roma);
    // Run directly, because Use takes no faults.
    const auto failed =
        machine.Run({.program = "REZADIVA",
                     .script = "key m Enter Enter PgDn Enter s\nexpect possìbile registràre\nkey Esc Esc",
                     .faults = "write=1,path=ROMA.DAT"});
    EXPECT_TRUE(failed.Ok()) << failed;

    Store(std::vector(massimoStrade, roma[0]));
    Use("key i Enter\nexpect è pièno\nkey e Enter PgDn F9\nexpect 32767\nkey Esc Esc");
}

} // namespace
} // namespace zelto::rezadiva
