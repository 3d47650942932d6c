/*
 * Asks VUVOVED for one service after another, with scripted keys, and compares the text handed
 * back, the speech and the changes to the configuration, files or clock. Within a test these
 * changes last from one Ask to the next, so the order of the calls and of the table rows matters:
 * a later row often starts from the value an earlier one stored.
 */
#include "tests/vuvoved/service_fixture.h"

namespace zelto::test {
namespace {

using Services = ServiceFixture;

TEST_F(Services, NeverLoseANoteUnasked)
{
    // Only an explicit "n" may lose the note. A second Esc, given to the question, goes back to
    // the note, where Enter still saves it and a third Esc asks again.
    const std::pair<const char*, bool> cases[] = {
        {"key Enter", true},         {"key Esc s", true},         {"key Esc n", false},
        {"key Esc Esc Enter", true}, {"key Esc Esc Esc s", true}, {"key Shift+Esc s", true},
    };
    for (int number = 0; const auto& [script, kept] : cases) {
        // Each note has its own number, so a lost one shows: if "nota 3" is not saved, the file
        // still ends with "nota 2".
        const std::string note = "nota " + std::to_string(++number);
        Ask(service::nota, "", "type " + note + "\n" + script);
        EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\APPUNTI.DAT").ends_with(note + "\r\n"), kept) << script;
    }
    // The last row left with Shift+Esc: the note was asked about and saved, and the request to
    // leave everything still stands.
    EXPECT_TRUE(consegna.uscitaTotale);
}

TEST_F(Services, TellTheLockKeys)
{
    // The menu serves only to take in the CapsLock key, so that the lock is already on when the
    // service reports it.
    machine.Script("key CapsLock Enter");
    SceltaMenu({.voci = {"Attesa"}});
    Ask(service::statoBlocchi, "", "");
    EXPECT_THAT(said, HasSubstr("Blocco maiuscole:| attivato.|Tastierino numerico:"));
    EXPECT_THAT(said, EndsWith("Blocco scorrimento:| non attivo."));
}

TEST_F(Services, GiveTheCodeOfACharacterChosenByItselfOrByItsName)
{
    // The result is the decimal code filled to three digits, as in "032" for the blank; leaving
    // with Esc gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"key Enter Down Enter", "138"},          // è, among the accented vowels
        {"key PgDn Up Enter Space Enter", "032"}, // among all, by code
        {"key PgDn Enter Enter", "048"},          // among all, by name: "0" comes first
        {"key Enter Esc", ""},
    };
    for (const auto& [script, code] : cases)
        EXPECT_EQ(Ask(codice::vuvoved::tabellaCaratteri, "", script), code) << script;
}

TEST_F(Services, ChangeTheAssistanceLevel)
{
    // Up alone changes nothing until Enter confirms it. The next call therefore opens on level 3
    // again, and one step up leads to level 2.
    Ask(service::livelloAssistenza, "", "key Up Esc");
    EXPECT_TRUE(Esperto());
    Ask(service::livelloAssistenza, "", "key Up Enter");
    EXPECT_EQ(said, "Livello 3.|Livello 2.|È stato impostato il livello 2.");
    EXPECT_EQ(config.livelloAssistenza, LivelloAssistenza::Intermedio);
}

TEST_F(Services, SwitchBetweenSpeechAndScreen)
{
    Ask(service::uscitaVocale, "", "key Down Enter");
    EXPECT_EQ(config.tipoSintesi, TipoSintesi::Nessuna);
    Ask(service::uscitaVocale, "", "key PgUp Enter");
    EXPECT_EQ(config.tipoSintesi, TipoSintesi::DriverResidente);
    EXPECT_EQ(said, "Attivata sintesi vocale VELLISTRA.");

    // The file is read anew at each call. Neither 8, nor -1, nor an empty file changes the
    // outcome: the choice falls on DriverAComandi.
    for (const char* installed : {"8\r\n", "-1\r\n", ""}) {
        machine.Write("C:\\ZELTO\\SINTVOCE.DAT", installed);
        Ask(service::uscitaVocale, "", "key Enter");
        EXPECT_EQ(config.tipoSintesi, TipoSintesi::DriverAComandi) << installed;
    }
}

TEST_F(Services, SetTheAlarm)
{
    // Hour 24 and minute 60 are refused in the first row, and Ctrl+y clears the field before 23
    // and 5 are entered, stored as "23:05". In the fourth row 21 is announced, but the final Esc
    // leaves the earlier 22:00. A negative number of minutes is refused as well.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"key 2 4 Enter Ctrl+y 2 3 Enter 6 0 Enter Ctrl+y 5 Enter Enter", "23:05", "Ora errata"},
        {"key Enter Enter F2 Enter", "23:05", "Altro tasto:"},
        {"key Down 0 Up 2 2 Enter Enter Enter", "22:00", "Ora impostata: 22␍Prèmere"},
        {"key Enter Enter x 2 1 Enter Enter Esc", "22:00", "Ora impostata: 21"},
        {"key Shift+F9 - 5 Enter Esc Esc", "22:00", "Minuto errato"},
    };
    for (const auto& [script, alarm, heard] : cases) {
        Ask(service::sveglia, "", script);
        EXPECT_EQ(config.oraSveglia, alarm) << script;
        EXPECT_THAT(said, HasSubstr(heard));
    }
}

TEST_F(Services, SetTheClockAndCountMinutesPastMidnight)
{
    Ask(service::orologio, "", "key 2 3 Enter 5 0 Enter Enter");
    EXPECT_THAT(said, testing::StartsWith("Ore 10, e 20.|Regolazione orologio."));
    // The date must stay as it was. The seconds get some room, because the clock runs on between
    // the setting and this check.
    EXPECT_THAT(platform::LocalTime(), testing::FieldsAre(2024, 3, 5, 23, 50, testing::Lt(5)));

    // Shift+F9 takes minutes from now: 23:50 plus 20 passes midnight and gives 00:10, not 24:10.
    Ask(service::sveglia, "", "key Shift+F9 2 0 Enter Enter");
    EXPECT_THAT(said, HasSubstr("Ora impostata: 0, e 10."));
    EXPECT_EQ(config.oraSveglia, "00:10");
}

TEST_F(Services, NameEveryKey)
{
    // Keys are named here instead of doing their work. Shift, held while Alt is pressed, is named
    // with it and once more on its own release. A single Esc is just another key, and only two in
    // a row end the test.
    Ask(service::provaTastiera, "",
        "key Ctrl+F5 b Ctrl a CapsLock CapsLock Ins Pause PrintScreen\n"
        "down Shift\nkey Alt\nup Shift\nkey Esc F1 Esc Esc");
    EXPECT_THAT(said, EndsWith("séguito.|Còntrol, F 5.|b.|Còntrol.|Còntrol, A.|Blocco maiùscole attivàto.|"
                               "Blocco maiùscole disattivàto.|Inserimento attivàto.|Pausa.|Stampa schermo.|"
                               "Maiùscolo, Alt.|Maiùscolo.|Esc.|F 1.|Esc.|Fine prova tastièra."));
    // Ctrl+F5 was named but not carried out, so the speed still has its default value.
    EXPECT_EQ(config.velocita, Settings{}.speed);

    Ask(service::provaTastiera, "", "key Shift+Esc");
    EXPECT_TRUE(consegna.uscitaTotale);
}

TEST_F(Services, OfferTheCharacterTable)
{
    // Entry 9 starts from the character passed in, hence 065 for "A" and 006 for \6. Esc gives an
    // empty text even then, not the code of that character.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "key 1 Enter Enter", "133"},    {"]", "key 3 Enter Down Enter", "123"},
        {"", "key 4 Enter Up Enter", "186"}, {"", "key 5 Enter 1 5 Enter", "238"},
        {"", "key 6 Enter 4 Enter", "235"},  {"", "key 8 Enter 2 4 0 Enter", "240"},
        {"A", "key 9 Enter Enter", "065"},   {"\6", "key 9 Enter Enter", "006"},
        {"A", "key 9 Enter Esc", ""},        {"A", "key Esc", ""},
    };
    for (const auto& [current, script, code] : cases)
        EXPECT_EQ(Ask(service::tabellaCaratteri, current, script), code) << script;

    Ask(service::tabellaCaratteri, "", "key 9 Enter PgDn Esc");
    EXPECT_THAT(said, HasSubstr("|Z")) << "a name with an accented initial cannot be found by its letter";

    Ask(service::tabellaCaratteri, "@", "key 7 Enter Alt+F4 Esc Esc");
    EXPECT_THAT(said, HasSubstr("Il suo còdice è 64."));
}

TEST_F(Services, FillANumberWithZeros)
{
    // The argument holds the number of places and then the digits. The choice opens on hundreds,
    // which 250 already fills, and Up goes round to the largest, hundreds of thousands: 250000.
    EXPECT_EQ(Ask(service::aggiungiZeri, " 6 250", "key F4 Up Enter"), "250000");
    EXPECT_EQ(said, "Aggiunta zeri per portare a:|Centinàia.|3 cifre, 250.|Centinàia di migliàia.");
    EXPECT_EQ(Ask(service::aggiungiZeri, " 32767 7", "key Enter"), "700000") << "opens on the last choice";
    EXPECT_EQ(Ask(service::aggiungiZeri, " 5 420", "key Esc"), "420");
    // Zeros alone, or a number that fills all its places, come back at once without a choice, so
    // no keys are needed.
    EXPECT_EQ(Ask(service::aggiungiZeri, " 5 00", ""), "00");
    EXPECT_EQ(Ask(service::aggiungiZeri, " 3 123", ""), "123");
    EXPECT_EQ(said, "Non c'è posto per aggiùngere zeri.");
}

TEST_F(Services, BuildTheModemString)
{
    // Blanks and small letters in the given string are tidied, and &l1 and \x1 are dropped without
    // being taken for L1 or X1. For S7 both 1 and 256 are refused before 255 is accepted. Esc
    // returns the given string, still tidied: "at z" becomes "ATZ".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "key Shift+Enter", "ATS0=0X3&C1&D2"},
        {"at &l1 m1 l2 \\x1 s7=45 s8=3", "key 6 Enter", "ATS0=0M1L2S7=45S8=3&C1&D2"},
        {"", "key Enter Up Enter Enter Enter Enter Up Enter Enter Enter Enter Enter Enter",
         "ATS0=0M0L2X4S7=30S8=2&C1&D2"},
        {"", "key 4 Enter Ctrl+y 1 Enter Ctrl+y 2 5 6 Enter Ctrl+y 2 5 5 Enter 6 Enter",
         "ATS0=0X3S7=255&C1&D2"},
        {"at z", "key Enter Down Enter Esc", "ATZ"},
        {"ATZ", "key Shift+F5 End 1 Enter", "ATZ1"},
    };
    for (const auto& [given, script, result] : cases)
        EXPECT_EQ(Ask(service::stringaModem, given, script), result) << script;
}

} // namespace
} // namespace zelto::test
