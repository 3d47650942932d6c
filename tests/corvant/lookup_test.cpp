/*
 * Checks how words are looked up, first against tiny dictionaries written into the tests and at
 * the end against the shipped one. Most tests pass through ExpectClasses, which takes a list of
 * words with class numbers and compares them with what AnalizzaParola finds; 0 marks a word that
 * must not be recognised. The numbers in the dictionaries are paradigms, those in the cases are
 * classes, and the two scales differ: "casi 3" would be a class, "cas 2" a paradigm. Record search
 * and word frequencies are tested directly.
 */
#include "corvant/lexicon/frequencies.h"
#include "corvant/lexicon/lookup.h"
#include "tests/corvant/fixture.h"

#include <map>

namespace zelto::corvant {
namespace {

// From "casa 5,casi 0": words with the class that each must get.
void ExpectClasses(const FileParole& dictionary, std::string_view cases)
{
    for (const std::string& entry : Dividi(cases, ',')) {
        // Cutting at the last blank lets an expression keep its own blanks: "tam tam 1" gives the
        // word "tam tam" and the class 1. The number is cut out together with its blank, which
        // std::stoi skips.
        const std::size_t blank = entry.rfind(' ');
        const std::string word = entry.substr(0, blank);
        EXPECT_EQ(static_cast<int>(AnalizzaParola(dictionary, Bytes(word))), std::stoi(entry.substr(blank)))
            << word;
    }
}

TEST(WordFile, FindsTheLastRecordOfAStemOrThePlaceForANewOne)
{
    // Records count from 1, so the three of cas are 2, 3 and 4, and a search without a paradigm
    // gives the last. An adjective would go in at 4, between 5 and 21. zeta goes in at 6, before
    // è, whose byte is higher than that of z. The long adverb finds record 5 because only its
    // first 20 letters fit in a stem.
    const FileParole file = Dictionary("bar 0,cas 2,cas 5,cas 21,precipitevolissimevo 80,è 80");
    EXPECT_EQ(FileParole().CercaParola("casa"), (PostoParola{.inserimento = 1}));
    EXPECT_EQ(file.CercaParola("cas"), (PostoParola{.trovato = 4}));
    EXPECT_EQ(file.CercaParola("cas", Paradigma::FemminileInA), (PostoParola{.trovato = 3}));
    EXPECT_EQ(file.CercaParola("cas", Paradigma::AggettivoInO), (PostoParola{.inserimento = 4}));
    EXPECT_EQ(file.CercaParola("a"), (PostoParola{.inserimento = 1}));
    EXPECT_EQ(file.CercaParola("zeta"), (PostoParola{.inserimento = 6}));
    EXPECT_EQ(file.CercaParola("precipitevolissimevolmente"), (PostoParola{.trovato = 5}));
}

TEST(Lookup, DeclinesNounsAndAdjectives)
{
    // A paradigm alone does not fix the plural: fuoc and medic both have 2, yet only fuochi and
    // medici are right. A bare stem counts as a word for bar 0, but not for can 3.
    ExpectClasses(
        Dictionary("bar 0,duc 1,biolog 2,fuoc 2,medic 2,figli 2,can 3,città 4,barc 5,man 6,seri 7,piogg 8"),
        "bar 1,bari 0,duca 2,duchi 3,duci 0,biologi 3,biologhi 3,fuochi 3,fuoci 0,medici 3,medichi 0,"
        "figlio 2,figli 3,figlii 0,cane 2,cani 3,can 0,città 4,barca 5,barche 6,barce 0,mano 5,mani 6,"
        "serie 5,seri 6,pioggia 5,piogge 6");
    ExpectClasses(
        Dictionary("amic 10,bianc 10,vari 10,ovvi 10,alt 10,facil 11,piacevol 11,blu 12,artist 13,mess 35"),
        "amico 12,amici 13,amichi 13,amica 15,amiche 16,amice 0,amicissimo 12,amichissime 16,bianci 0,"
        "biancissimo 0,vari 13,varissima 15,varietà 4,varità 0,ovvità 4,altamente 80,altità 0,facile 17,"
        "facili 18,facilmente 80,facilissima 14,facilissime 15,facilità 4,piacevolità 0,blu 17,"
        "artista 17,artisti 13,artiste 15,messe 16");
}

TEST(Lookup, ConjugatesVerbs)
{
    // An irregular past has a stem of its own: videro comes from vid 25, not from ved 30, and vid
    // gives no other forms such as vida.
    ExpectClasses(
        Dictionary("cant 21,pag 21,studi 21,mang 26,tem 22,ved 30,pot 33,vid 25"),
        "canti 21,cantò 21,canterebbero 21,cantare 21,cantar 21,paghiamo 21,pagherò 21,pagi 0,studi 21,"
        "studino 21,studii 0,mangio 26,mangi 26,mangerò 26,mangierò 0,temerò 22,temé 22,temono 22,"
        "vedrò 30,vederò 0,poteva 33,poto 0,videro 25,vida 0");
    ExpectClasses(
        Dictionary("cuc 23,fugg 23,fin 24,usc 34,tr 27,p 28,cond 29,v 31,t 32"),
        "cucio 23,cuco 0,fuggo 23,finiscono 24,fino 0,fini 0,usciva 34,usco 0,traggo 27,trarre 27,"
        "trare 0,pongano 28,posto 28,condussi 29,venite 31,venì 31,tenete 32,tenì 0,terrò 32,tenere 32");
}

TEST(Lookup, AttachesPronounsAndDerivesWordsFromVerbs)
{
    // A verb with pronouns keeps the class of the verb, while a derived noun or adjective gets its
    // own, as cantabile 17. The whole tail must be made of pronouns, so cantarmexxlo fails, and
    // the pronoun must suit the person, so cantiamomi fails.
    ExpectClasses(
        Dictionary("cant 21,tem 22,cond 29,mang 26,opp 28"),
        "mangiandoglielo 26,opponiamoglielo 28,conduciamoglielo 29,cantandolo 21,cantarglielo 21,cantarsi 21,cantarmelo 21,cantarmexxlo 0,cantarme 0,cantatelo 21,cantatevene 21,"
        "cantiamolo 21,cantiamomi 0,cantiamocelo 21,cantati 21,cantateti 0,cantatelo 21,cantasi 0,"
        "temertene 22,temertezne 0,conducetevi 29,cantabile 17,cantabilmente 80,temibilità 4,cantatrice 5,conduttori 3,temore 0");
}

TEST(Lookup, NormalisesTheWordAndPrefersTheLongestStem)
{
    // The record porto 90 hides the shorter stem port 21, so porto is unknown while porta is
    // found. caso fits both records of cas and gets the later one, 21. An abbreviation with 81
    // needs its full stop, whereas Roma may have one. The prefix ri is accepted before port, but
    // not before rom, tavol or rid.
    ExpectClasses(
        Dictionary("è 80,perché 80,po' 80,ecc 81,roma 16,rom 5,cas 2,cas 21,port 21,porto 90,la 85,tavol 10,"
                   "tavol 21,rid 22,arba 16"),
        "E' 80,perchè 0,PERCHE' 80,po' 80,pò 0,ecc. 81,ecc 0,Roma. 9,rome 6,caso 21,porto 0,porta 21,"
        "riporta 21,rirome 0,ritavolo 0,riride 0,la 85,. 0,È 80,PERCHÉ 80");
}

TEST(Lookup, TakesAWordWithoutCapitalsForNoProperNoun)
{
    const FileParole dictionary = Dictionary("roma 16,rom 5,arba 16");
    using enum Classe;
    // In small letters roma falls back on the common noun of rom 5; arba has no such second record
    // and stays unknown.
    for (const auto& [word, expected] : {std::pair("roma", FemminileSingolare),
                                         {"Roma", ProprioFemminile},
                                         {"arba", Sconosciuta},
                                         {"ARBA", ProprioFemminile}})
        EXPECT_EQ(AnalizzaScritta(dictionary, word), expected) << word;
}

TEST(Lookup, KnowsExpressionsWrittenApartOrAsOne)
{
    ExpectClasses(Dictionary("tam 99,tam tam 0,tamburo 0"),
                  "tam 99,tam tam 1,tamtam 1,tamtum 0,tam tum 0,tamburo 1");
}

TEST(Lookup, KnowsNumbersWithoutADictionary)
{
    // The spelled numbers must drop the vowel before uno and otto: ventuno and ventotto pass,
    // ventiuno does not. Ordinals get the classes of adjectives by gender and number, 12, 13, 15
    // and 16.
    ExpectClasses(
        FileParole(),
        "1 11,1. 70,-3.5% 70,1/2 70,5%5 0,ventuno 70,sessantotto 70,ottantasei 70,ventotto 70,trentadue 70,centottanta 70,centotto 70,"
        "duemila 70,unmilione 70,millenovecentonovantanove 70,ventiuno 0,trentauno 0,trentdue 0,unomila 0,"
        "mila 0,duemille 0,duemilione 0,ventitré 0,ventitreesimo 12,centesime 16,millesima 15,"
        "duemillesimo 12,quarantesimi 13,ventiquattresimo 12,cinquesimo 0,ventitresimo 0,centesimu 0");
}

TEST(Frequencies, CountEveryFormAndNoOther)
{
    // The form of 21 letters is handed to the encoder with the count 3, but must afterwards be
    // absent.
    std::map<std::string, int> counts{
        {"casa", 12}, {Bytes("città"), 7}, {"l'", 40}, {std::string(21, 'a'), 3}};
    // The count of a form equals the number in its name, so an answer taken from a neighbouring
    // entry shows at once. f5000 also sets the maximum expected below.
    for (int form = 1; form <= 5000; ++form)
        counts.emplace("f" + std::to_string(form), form);
    const FrequenzeParole frequencies(FrequenzeParole::Codifica(counts));
    EXPECT_EQ(frequencies.Conto("casa"), 12);
    EXPECT_EQ(frequencies.Conto(Bytes("città")), 7);
    EXPECT_EQ(frequencies.Conto("l'"), 40);
    for (int form = 1; form <= 5000; ++form)
        ASSERT_EQ(frequencies.Conto("f" + std::to_string(form)), form);
    for (const std::string_view absent : {"cas", "casa ", "", "f0", "f5001", "aaaaaaaaaaaaaaaaaaaaa"})
        EXPECT_EQ(frequencies.Conto(absent), 0) << absent;
    EXPECT_EQ(frequencies.Massimo(), 5000);
    EXPECT_EQ(FrequenzeParole().Conto("casa"), 0);
}

TEST(ShippedDictionary, IsSortedAndKnowsEverydayItalian)
{
    const FileParole dictionary(test::ReadHostFile(test::ShippedFolder() / "ZELTO/PAROLE.DAT"));
    ASSERT_EQ(dictionary.Contenuto().size() % RecordParola::dimensione, 0U);
    // Strictly ascending by stem and then by paradigm, which also rules out the same pair twice.
    // The loop starts at 2 because it looks back at record - 1.
    for (int record = 2; record < dictionary.Tutti().fine; ++record) {
        ASSERT_LT(std::pair(dictionary.Radice(record - 1), dictionary.ParadigmaDi(record - 1)),
                  std::pair(dictionary.Radice(record), dictionary.ParadigmaDi(record)));
        ASSERT_LT(dictionary.ParadigmaDi(record), Paradigma::MaiIntera);
    }

    ExpectClasses(dictionary,
                  "il 82,gli 83,l' 84,una 85,le 86,dott. 81,ca. 81,Giovanni 8,Venezia 9,lezioni 6");
    for (const std::string& word : Dividi(
             "È a po' anch' fummo farglielo andrò uomini bellissime ventitré dov' "
             "scriverebbero riaprirlo ciliegie qualcuno ventenne laureatosi trovatasi righi riserve ridire "
             "rivale rimangano",
             ' '))
        EXPECT_TRUE(ParolaNota(dictionary, Bytes(word))) << word;
    // And no stray token that would cut a misspelt word into nonsense: "ho rigi nale", "hindi rizzo".
    for (const std::string& word :
         Dividi("qesto scuuola aqua eccezzione andiedi propio coscenza cio rigi hindi ra an pi ca", ' '))
        EXPECT_FALSE(ParolaNota(dictionary, Bytes(word))) << word;
    // Nor words that no Italian writes, nor proper nouns without their capital.
    for (const std::string& word :
         Dividi("avertezne risci riride ricima ritavolo perchè affinchè finchè suno arba ciacci verano", ' '))
        EXPECT_FALSE(ParolaScritta(dictionary, Bytes(word))) << word;
}

} // namespace
} // namespace zelto::corvant
