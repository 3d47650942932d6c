/*
 * Checks the way from a misspelt word to a proposal: cutting the text into words, judging their
 * looks, trying the corrections of a table, choosing among the results of one slip by frequency,
 * splitting words run together, and matching the ending to the word before. Table and Dictionary
 * build small inputs in which the expected path can be followed by hand. The last two tests open
 * the shipped files instead and must close them again. Suggest converts from and to UTF-8, since
 * the functions under test work on the program's own bytes.
 */
#include "corvant/spelling/spelling_files.h"
#include "corvant/spelling/suggestions.h"
#include "corvant/spelling/tokenizer.h"
#include "corvant/spelling/words.h"
#include "lib/frame/start_up.h"
#include "tests/corvant/fixture.h"

#include <map>

namespace zelto::corvant {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TabellaCorrezioni Table(std::map<char, std::string> characters, const Cases& pairs = {})
{
    std::string bytes;
    // A line is written for a character even when it has no alternatives, and the pairs follow
    // after the last of them. The counter is an int because a char could not count past 0xFF and
    // end the loop.
    for (int code = ' '; code <= 0xFF; ++code)
        bytes += Adatta("  " + Bytes(characters[static_cast<char>(code)]), 25) + "\r\n";
    for (const auto& [pair, alternatives] : pairs)
        bytes += Adatta(pair + " " + Bytes(alternatives), 25) + "\r\n";
    return {TipoTabella::Tastiera, bytes};
}

class Suggestions : public Corvant {
protected:
    // The functions run in the test process here, so the machine has to be attached before the
    // program is started on it.
    Suggestions()
    {
        machine.Attach();
        AvviaProgramma("PROVA");
    }

    static std::string Suggest(const FileParole& dictionary, const TabellaCorrezioni& table,
                               std::string_view word)
    {
        return platform::ToUtf8(ProponiDaPosizione(dictionary, table, Bytes(word)));
    }
};

TEST(Tokenizer, CutsATextIntoWords)
{
    // An apostrophe that belongs to the word stays, as in po' and l', while quotation marks around
    // ciao go. A hyphen inside a line separates two words; at the end of a line it joins the
    // halves, over the line break and the indent. A full stop between digits stays, a comma cuts.
    const Cases cases{
        {"l'uomo e' un po' qui. Mo' va", "l'|uomo|è|un|po'|qui.|Mo'|va|"},
        {"disse 'ciao' (piano).", "disse|ciao|piano|"},
        {"italo-francese, bel-␍␊  lissimo", "italo|francese|bellissimo|"},
        {"S.p.A. 3.5 3,5 fine. Poi", "S.p.A.|3.5|3|5|fine.|Poi|"},
        {" - «sì» ", "sì|"},
    };
    for (const auto& [utf8, expected] : cases) {
        const std::string text = Bytes(utf8);
        std::string words;
        // Positions count from 1. A word tells where the next search begins, and an empty result
        // ends the loop.
        for (int at = 1; const auto word = RaccoltaParola(text, at).ProssimaParola();) {
            words += word->testo + (word->conPunto ? ".|" : "|");
            at = word->dopo;
        }
        EXPECT_EQ(platform::ToUtf8(words), expected);
    }
}

TEST(Words, AreJudgedByTheirLooks)
{
    // No dictionary is asked: aiuola and instabile are good Italian words and still count as
    // implausible.
    for (const char* word : {"aiuola", "abcde", "instabile", "a1111", "as1tf"})
        EXPECT_TRUE(ParolaImplausibile(word)) << word;
    for (const char* word : {"aiuto", "strada", "anche", "sport.", "ACCLUSO"})
        EXPECT_FALSE(ParolaImplausibile(word)) << word;

    using enum Capitali;
    // The small à keeps CITTà out of the class Tutte, but the apostrophe does not keep E' out of
    // it.
    for (const auto& [word, expected] : std::map<std::string, Capitali>{{"casa", Nessuna},
                                                                        {"Casa", Iniziale},
                                                                        {"cAsa", Poche},
                                                                        {"CAsa", Poche},
                                                                        {"CITTà", Molte},
                                                                        {"E'", Tutte}})
        EXPECT_EQ(ClasseMaiuscole(Bytes(word)), expected) << word;
    EXPECT_EQ(MaiuscolaIniziale("la CASA bella"), "La casa bella");
}

TEST_F(Suggestions, ComeFromTheTableThenFromTheNearestStem)
{
    const FileParole dictionary = Dictionary("cas 5,città 4,càne 80,finestr 5,tavol 2,prsta 80");
    // For caxa the first alternative gives caza, which is unknown, and the second casa. Here q
    // stands for a letter to be removed, and 9 for one to be replaced by whatever letter fits.
    const TabellaCorrezioni table = Table({{'x', "z s"}, {'q', "␁"}, {'9', "tutto"}, {'e', "à"}, {'w', "r"}},
                                          {{"ac", "ca"}, {"ss", "s"}});
    // cene and pwsta would become càne and prsta, both in the dictionary, and must still be
    // refused. finextwa needs two replacements at once. In finemtra, finebstra and tavoo the table
    // has nothing for the wrong place, so the nearest stem must help.
    const Cases cases{
        {"caxa", "casa"},
        {"caqsa", "casa"},
        {"citt9", "città"},
        {"casa9", "casa"},
        {"acsa", "casa"},
        {"caSSa", "casa"},
        {"cene", ""},
        {"pwsta", ""},
        {"finextwa", "finestra"},
        {"finemtra", "finestra"},
        {"finebstra", "finestra"},
        {"tavoo", "tavolo"},
    };
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(Suggest(dictionary, table, word), expected) << word;
}

TEST_F(Suggestions, OfferTheLikeliestWordThatOneSlipMakes)
{
    const FileParole dictionary =
        Dictionary("sarà 80,ara 0,cos 5,caos 0,unit 10,unità 4,c' 80,ce 80,è 80,l' 84,error 3,cos 5,"
                   "applicazion 7,a 80,plic 5,zi 2,ne 80,la 85,cas 5,propri 10,arba 16");
    // Forms missing here count 0 and can still be chosen, as sarà is. For coas the two swaps give
    // cosa with 50 and caos with 1.
    const FrequenzeParole frequencies(FrequenzeParole::Codifica(
        {{"cosa", 50}, {"caos", 1}, {"c'", 40}, {Bytes("è"), 100}, {"ce", 5}, {"ne", 90}}));
    const TabellaCorrezioni table = Table({});
    const Cases cases{
        {"sara", "sarà"},                // an accent put, not a letter taken away
        {"coas", "cosa"},                // of two swaps, the commoner word
        {"unitá", "unità"},              // an accent turned, not taken
        {"cè", "c'è"},                   // an apostrophe put
        {"lerrore", "l'errore"},         //
        {"dcose", "cose"},               // but not before a consonant
        {"aplicazione", "applicazione"}, // a double, not a split into rare words
        {"lacasa", "la casa"},           //
        {"propio", "proprio"},           // a letter put back
        {"arbo", ""},                    // no proper noun in lower case
        {"xqzj", ""},
    };
    for (const auto& [word, expected] : cases) {
        EXPECT_EQ(platform::ToUtf8(ScegliProposta({dictionary, table, frequencies}, Bytes(word), true)),
                  expected)
            << word;
    }
    // The last argument allows splitting; without it the same word gets no proposal.
    EXPECT_EQ(ScegliProposta({dictionary, table, frequencies}, "lacasa", false), "");
}

TEST_F(Suggestions, StopAfterAHundredTries)
{
    const FileParole dictionary = Dictionary("z1234 80,z12 80");
    // Both words need only x turned into z. With four digits that may each become any letter, the
    // tries run out before that change is reached.
    const TabellaCorrezioni table =
        Table({{'1', "tutto"}, {'2', "tutto"}, {'3', "tutto"}, {'4', "tutto"}, {'x', "z"}});
    EXPECT_EQ(Suggest(dictionary, table, "x12"), "z12");
    EXPECT_EQ(Suggest(dictionary, table, "x1234"), "");
}

TEST_F(Suggestions, SplitWordsThatRanTogether)
{
    const FileParole dictionary =
        Dictionary("a 80,aa 80,la 85,l' 84,cas 5,bell 10,altr 10,è 80,x 80,y 80,z 80");
    // After a full stop the next piece gets a capital, and è becomes E'. In bellaxyz the single
    // letters are in the dictionary and are refused all the same. The 200 letters a can be cut
    // into a and aa in more than 10^41 ways.
    const Cases cases{{"lacasa", "la casa"},
                      {"lacasabella", "la casa bella"},
                      {"casa.bella", "casa. Bella"},
                      {"casa.è", "casa. E'"},
                      {"casa.L'altra", "casa. L'altra"},
                      {"bellaxyz", ""}, // a piece that the checker would reject
                      {"laxyz", ""},
                      {std::string(200, 'a') + "x", ""}}; // would never end if every split were tried
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(platform::ToUtf8(DividiParole(dictionary, Bytes(word))), expected);
}

TEST_F(Suggestions, AgreeWithTheWordBefore)
{
    const FileParole dictionary = Dictionary("gatt 10,cant 21,canto 0,un 82,i 83,la 85");
    // The arguments after the dictionary are the proposal, the word as written and the word before
    // it. The ending changes only where the written one was wrong: gatts before un gives gatto,
    // but gatya has its own final a, so gatta stays. A mark such as the exclamation mark is
    // carried over.
    EXPECT_EQ(Concorda(dictionary, "gatta", "gatts", "un"), "gatto");
    EXPECT_EQ(Concorda(dictionary, "gatte", "gattw", "I"), "gatti");
    EXPECT_EQ(Concorda(dictionary, "gatto!", "gattp", "la"), "gatta!");
    EXPECT_EQ(Concorda(dictionary, "gatta", "gatya", "un"), "gatta");
    EXPECT_EQ(Concorda(dictionary, "canta", "cants", "il"), "canto");
}

TEST_F(Suggestions, ShippedTablesMendTheMistakesOfTheirDevices)
{
    // Each device has its own typical mistakes: neighbouring keys and missing doubles for the
    // keyboard, letters of similar shape for the scanner, such as rn for m, and i for e in
    // braille.
    const std::map<TipoTabella, Cases> cases{
        {TipoTabella::Tastiera,
         {{"finesyra", "finestra"},
          {"Qyesto", "Questo"},
          {"Perche", "Perché"},
          {"PERCHE", "PERCHé"},
          {"abastanza", "abbastanza"},
          {"eccezzione", "eccezione"},
          {"scirvere", "scrivere"},
          {"canpagna", "campagna"},
          {"qesto", "questo"},
          {"comunqe", "comunque"},
          {"hessere", "essere"},
          {"puo", "può"},
          {"fornira", "fornirà"},
          {"dovra", "dovrà"},
          {"comme", "come"},
          {"cuale", "quale"}}},
        {TipoTabella::Scanner, {{"carnpagna", "campagna"}, {"1ibro", "libro"}}},
        {TipoTabella::Braille, {{"quisto", "questo"}}},
    };
    for (const auto& [kind, mistakes] : cases) {
        // The table depends on the kind, so the files are opened anew for each one and closed
        // before the next. The reference is not used after the closing call.
        const FileOrtografia& files = ApriFileOrtografia(kind, "C:\\TMP\\IGNORA.TMP");
        for (const auto& [word, expected] : mistakes)
            EXPECT_EQ(Suggest(files.dizionario, files.tabella, word), expected) << word;
        ChiudiFileOrtografia();
    }
}

TEST_F(Suggestions, ShippedFilesPutRightTheSlipsOfItalianWriters)
{
    // Unlike the test before, this one goes through ScegliProposta, with the frequencies and with
    // splitting allowed.
    const FileOrtografia& files = ApriFileOrtografia(TipoTabella::Tastiera, "C:\\TMP\\IGNORA.TMP");
    const Cases cases{
        {"sara", "sarà"},
        {"gia", "già"},
        {"verra", "verrà"},
        {"avra", "avrà"},
        {"fara", "farà"},
        {"cio", "ciò"},
        {"percio", "perciò"},
        {"citta", "città"},
        {"cosí", "così"},
        {"unitá", "unità"},
        {"menú", "menù"},
        {"stará", "starà"},
        {"perchè", "perché"},
        {"cè", "c'è"},
        {"dovè", "dov'è"},
        {"comè", "com'è"},
        {"cosè", "cos'è"},
        {"pò", "po'"},
        {"quì", "qui"}, // an accent too many
        {"quà", "qua"},
        {"fà", "fa"},
        {"sù", "su"},
        {"cioe", "cioè"},
        {"unaltro", "un altro"}, // an elision that is itself a misspelling is written apart
        {"unamico", "un amico"},
        {"nessunaltro", "nessun altro"},
        {"unerrore", "un errore"},
        {"qualce", "qualche"}, // but not before a consonant
        {"qualè", "qual è"},
        {"unaltra", "un'altra"},
        {"daccordo", "d'accordo"},
        {"lerrore", "l'errore"},
        {"laltra", "l'altra"},
        {"propio", "proprio"},
        {"sopratutto", "soprattutto"},
        {"efficente", "efficiente"},
        {"squola", "scuola"},
        {"aquistare", "acquistare"},
        {"aplicazione", "applicazione"},
        {"delloggetto", "dell'oggetto"},
        {"roma", "Roma"}, // a name written small, not a near word
        {"milano", "Milano"},
        {"arba", "barba"}, // but a common word before a rare name
    };
    // EXPECT rather than ASSERT lets the loop go on after a wrong proposal, so the closing call
    // below is still reached.
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(platform::ToUtf8(ScegliProposta(files.PerProposte(), Bytes(word), true)), expected) << word;
    ChiudiFileOrtografia();
}

} // namespace
} // namespace zelto::corvant
