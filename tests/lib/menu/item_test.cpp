#include "lib/menu/item.h"
#include "lib/menu/marks.h"
#include "lib/text/strings.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::FieldsAre;

TEST(Item, SplitsIntoItsFields)
{
    EXPECT_THAT(
        ScomponiVoce("apri  ␁subito ␂apre il file␃APRI␄15␅10␆resto␂no"_it),
        FieldsAre("Apri", "subito", "Apre il file.", "APRI", Tasto{CodiceTasto::Esc}, TipoLista::Tasti));
    EXPECT_THAT(ScomponiVoce(" uno␂Finita."_it, TipoLista::Cifre),
                FieldsAre(" uno", "", "Finita.", "", std::nullopt, TipoLista::Cifre));
    EXPECT_EQ(ScomponiVoce("uno␄^B␂due"_it).tasto, CodiceDaNomeTasto("^B␂due"_it))
        << "a field out of order swallows the rest";

    EXPECT_THAT(ScomponiCampo("Salvo ␂  il testo"_it), FieldsAre("Salvo", " il testo"));
    EXPECT_THAT(ScomponiCampo("Salvo "), FieldsAre("Salvo ", ""));
}

TEST(Item, CarriesTheKeyItWasGiven)
{
    for (const Tasto& key : {Tasto{CodiceTasto::Esc}, Tasto{CodiceTasto::CtrlSotto}, TastoCarattere('.'),
                             TastoCtrl('B'), TastoAlt('Q')})
        EXPECT_EQ(ScomponiVoce(VoceConTasto("Esci␂esce"_it, key)).tasto, key) << NomeDelTasto(key);
    EXPECT_TRUE(ScomponiVoce(VoceConTasto("Conferma", {CodiceTasto::Invio})).tasto->Confermato());
    EXPECT_EQ(VoceConTasto("Esci", {CodiceTasto::Esc}), "Esci␄15"_it);
}

TEST(Item, OfACharacterOrAFileIsNotSplitAtControlBytes)
{
    const std::vector<VoceMenu> items{"␂"_it, "A.TXT  ␁␂␃␄␅␆␀␀␀"_it};
    EXPECT_THAT(CampiVoce(items, 1, TipoLista::Caratteri),
                FieldsAre("\2", "", "Codice ASCII 2", "ASCII2", std::nullopt, TipoLista::Caratteri));
    EXPECT_THAT(CampiVoce(items, 2, TipoLista::File),
                FieldsAre("A.TXT", "", std::string("␁␂␃␄␅␆␀␀␀"_it), "", std::nullopt, TipoLista::File));
    EXPECT_EQ(CampiVoce(items, 3, TipoLista::File).testo, "");
}

TEST(Item, RefersToTheStringList)
{
    CopiaLista({"menù"_it, "l ", "xƒ3,"_it, "deƒ2,ƒ1,"_it});
    EXPECT_EQ(EspandiRiferimenti("neƒ2,ƒ1,!"_it), "nel menù!"_it);
    EXPECT_EQ(EspandiRiferimenti("aƒ9,bƒ0,cƒ1"_it), "abcƒ1"_it);
    EXPECT_EQ(EspandiRiferimenti("ƒ4,"_it), "del menù"_it);
    EXPECT_EQ(EspandiRiferimenti("ƒ3,"_it), "xxxƒ3,"_it) << "an element that names itself must not loop";
}

TEST(Marks, ReachBeyondTheirString)
{
    const MarcheMenu marks = MarcheMenu::DaTesto("a sa");
    EXPECT_EQ(ContaVisibili(6, marks), 4);
    EXPECT_EQ(VoceVisibile(marks, 3), 5);
    EXPECT_EQ(UltimaVisibile(3, marks), 3);
    EXPECT_EQ(UltimaVisibile(4, marks), 3);
    EXPECT_EQ(UltimaVisibile(5, marks), 5);
    EXPECT_EQ(marks.DellaVoce(9), Marca::Libera);
    EXPECT_EQ(MarcheMenu::DaTesto("a s").Testo(), "a s");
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
