/*
 * Checks how a menu item passes between its text form and its fields, how texts refer to a shared
 * string list, and how a string of marks hides items. In the text form, control bytes 1 to 6 each
 * open one field, in rising order, and an absent field leaves no byte. Most cases go both ways,
 * because an item must come back from its text unchanged. Item numbers count from 1.
 */
#include "lib/menu/item.h"
#include "lib/menu/marks.h"
#include "lib/text/strings.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::FieldsAre;

// A tuple lets FieldsAre check all seven fields at once, in this order.
auto Fields(const VoceMenu& voce)
{
    return std::tuple(voce.testo, voce.extra, voce.descrizione, voce.guida, voce.tasto, voce.tipo,
                      voce.seguito);
}

TEST(Item, SplitsIntoItsFields)
{
    // Splitting also tidies: trailing blanks go, the name and description get a capital, and the
    // description gets a full stop. Code 15 becomes Esc and 10 becomes the list type. After byte 6
    // the rest is kept as it is, even a further byte 2.
    const VoceMenu full = ScomponiVoce("apri  ␁subito ␂apre il file␃APRI␄15␅10␆ resto␂no"_it);
    EXPECT_THAT(Fields(full), FieldsAre("Apri", "subito", "Apre il file.", "APRI", Tasto{CodiceTasto::Esc},
                                        TipoLista::Tasti, std::string(" resto␂no"_it)));
    // A leading blank stays and leaves the name without a capital, and a description that already
    // ends in a full stop gets no second one.
    EXPECT_THAT(Fields(" uno␂Finita."_it),
                FieldsAre(" uno", "", "Finita.", "", std::nullopt, std::nullopt, ""));
    EXPECT_EQ(ScomponiVoce("uno␄^B␂due"_it).tasto, CodiceDaNomeTasto("^B␂due"_it))
        << "a field out of order swallows the rest";

    EXPECT_EQ(full.Testo(), "Apri␁subito␂Apre il file.␃APRI␄15␅10␆ resto␂no"_it);
    EXPECT_EQ(VoceMenu::DaTesto(full.Testo()), full) << "its text form gives it back";
    EXPECT_EQ(VoceMenu("Esci").Testo(), "Esci");

    // ScomponiCampo tidies less: it removes one blank after the separator and adds neither capital
    // nor full stop.
    EXPECT_THAT(ScomponiCampo("Salvo ␂  il testo"_it), FieldsAre("Salvo", " il testo"));
    EXPECT_THAT(ScomponiCampo("Salvo "), FieldsAre("Salvo ", ""));
}

TEST(Item, CarriesTheKeyItWasGiven)
{
    // The signs ^ and * also mark Ctrl and Alt in the text form, so as plain characters they are
    // the ones most easily misread.
    for (const Tasto& key :
         {Tasto{CodiceTasto::Esc}, Tasto{CodiceTasto::CtrlSotto}, TastoCarattere('.'), TastoCtrl('B'),
          TastoAlt('Q'), AltDaSolo(), Tasto{CodiceTasto::CtrlCarattere, "^"}, TastoCarattere('*'),
          TastoCarattere('^')})
        EXPECT_EQ(ScomponiVoce(VoceConTasto("Esci␂esce"_it, key).Testo()).tasto, key) << NomeDelTasto(key);
    EXPECT_TRUE(ScomponiVoce(VoceConTasto("Conferma", {CodiceTasto::Invio}).Testo()).tasto->Confermato());
    EXPECT_EQ(VoceConTasto("Esci", {CodiceTasto::Esc}).Testo(), "Esci␄15"_it);
}

TEST(Item, OfACharacterOrAFileIsNotSplitAtControlBytes)
{
    // The character is itself a separator byte, so only the list type keeps it from being split.
    const std::string character = "␂"_it;
    // After the padded name come raw bytes, zeros included. They become the description untouched,
    // while the padding is dropped.
    const std::string file = "A.TXT  ␁␂␃␄␅␆␀␀␀"_it;
    const std::vector<VoceMenu> items{VoceMenu::DaTesto(character, TipoLista::Caratteri),
                                      VoceMenu::DaTesto(file, TipoLista::File)};
    EXPECT_THAT(Fields(CampiVoce(items, 1, TipoLista::Caratteri)),
                FieldsAre("\2", "", "Codice ASCII 2", "ASCII2", std::nullopt, TipoLista::Caratteri, ""));
    EXPECT_THAT(Fields(CampiVoce(items, 2, TipoLista::File)),
                FieldsAre("A.TXT", "", std::string("␁␂␃␄␅␆␀␀␀"_it), "", std::nullopt, TipoLista::File, ""));
    // A number past the end gives an empty item.
    EXPECT_EQ(CampiVoce(items, 3, TipoLista::File).testo, "");
    EXPECT_EQ(items[0].Testo(TipoLista::Caratteri), character);
    EXPECT_EQ(items[1].Testo(TipoLista::File), "A.TXT␁␂␃␄␅␆␀␀␀"_it);
}

TEST(Item, RefersToTheStringList)
{
    // A reference is ƒ, a number and a comma. Element 4 refers to 2 and 1, so "de", "l " and
    // "menù" join into "del menù".
    CopiaLista({"menù"_it, "l ", "xƒ3,"_it, "deƒ2,ƒ1,"_it});
    EXPECT_EQ(EspandiRiferimenti("neƒ2,ƒ1,!"_it), "nel menù!"_it);
    // Numbers outside the list vanish, and a reference without its comma stays as plain text.
    EXPECT_EQ(EspandiRiferimenti("aƒ9,bƒ0,cƒ1"_it), "abcƒ1"_it);
    EXPECT_EQ(EspandiRiferimenti("ƒ4,"_it), "del menù"_it);
    // Expansion stops after three rounds, each adding one x.
    EXPECT_EQ(EspandiRiferimenti("ƒ3,"_it), "xxxƒ3,"_it) << "an element that names itself must not loop";
}

TEST(Marks, ReachBeyondTheirString)
{
    // Items 1 and 4 are hidden, and those beyond the string count as free. Of six items 2, 3, 5
    // and 6 are visible, so the third visible one is 5.
    const MarcheMenu marks = MarcheMenu::DaTesto("a sa");
    EXPECT_EQ(ContaVisibili(6, marks), 4);
    EXPECT_EQ(VoceVisibile(marks, 3), 5);
    EXPECT_EQ(UltimaVisibile(3, marks), 3);
    // Item 4 is hidden, so the search goes back to 3.
    EXPECT_EQ(UltimaVisibile(4, marks), 3);
    EXPECT_EQ(UltimaVisibile(5, marks), 5);
    EXPECT_EQ(marks.DellaVoce(9), Marca::Libera);
    EXPECT_EQ(MarcheMenu::DaTesto("a s").Testo(), "a s");
    // One character that is no mark voids the whole string, including the valid "a".
    EXPECT_TRUE(MarcheMenu::DaTesto("a x").Vuote());
}

TEST(Marks, KeepTheirTextOnlyWhenEachCharacterIsAMark)
{
    EXPECT_EQ(MarcheValide("s a"), "s a");
    EXPECT_EQ(MarcheValide(""), "");
    EXPECT_EQ(MarcheValide("s.a"), "");
    EXPECT_EQ(MarcheValide("S"), "") << "a capital is no mark";
    EXPECT_EQ(MarcheMenu::DaTesto(" sa").Testo(), " sa");
    EXPECT_EQ(MarcheMenu::DaTesto(" sa").DellaVoce(3), Marca::Assente);
}

} // namespace
} // namespace zelto::test
