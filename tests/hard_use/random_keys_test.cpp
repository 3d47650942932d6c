// Seeded random keys through every program. ZELTO_RANDOM_KEYS is the least number of keys for each test;
// ZELTO_RANDOM_SEED is the first seed, and repeats the failure that names it.
#include "lib/frame/codes.h"
#include "tests/hard_use/random_user.h"
#include "tests/hard_use/stock.h"

#include <algorithm>
#include <iostream>
#include <map>

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

namespace fs = std::filesystem;
using namespace codice;

// A machine is kept for several runs, so that each meets what the others have left, switched off in mid-work.
constexpr int keysOnMachine = 1200;
constexpr int mostKeysInRun = 500;
constexpr int mostRunsOnMachine = 20;

struct Subject {
    const char* program;
    std::vector<Launch> starts;
};

Launch WithTexts(const char* names)
{
    return {.program = "FARMOLDI", .code = farmoldi::testiIndicati, .argument = names};
}

const Subject subjects[] = {
    {"ZELTOMEN", {{.chain = ""}}},
    {"VUVOVED",
     {{.code = vuvoved::guidaGenerale},
      {.code = vuvoved::tabellaCaratteri},
      {.code = vuvoved::porte},
      {.code = vuvoved::stringaModem, .argument = "ATZ"},
      {.code = vuvoved::orologio},
      {.code = vuvoved::sveglia},
      {.code = vuvoved::sceltaGuida, .argument = "TESTI"},
      {.code = vuvoved::uscitaVocale},
      {.code = vuvoved::aggiungiZeri, .argument = "12"}}},
    {"CORVANT",
     {{.code = corvant::nuovaParola},
      {.code = corvant::nuovaParola, .argument = "zeltare"},
      {.code = corvant::informazioniFile, .argument = letterPath},
      {.code = corvant::configuraLettura},
      {.code = corvant::riceviFile, .argument = "C:\\TESTI\\ARRIVO.TXT"},
      {.code = corvant::mostraAppunti},
      {.code = corvant::comandoParola, .argument = "^S"}}},
    {"FARMOLDI",
     {{.code = farmoldi::scegliTesti, .argument = "C:\\TESTI\\"},
      {.code = farmoldi::scegliTesti},
      {.code = farmoldi::scegliArchivi},
      {.code = farmoldi::scegliCartella},
      {.code = farmoldi::scegliPerScanner}}},
    {"MUSSARDI",
     {WithTexts(letterPath),
      WithTexts("C:\\TESTI\\*.*"),
      WithTexts("C:\\TESTI\\*.HTM"),
      WithTexts("C:\\TESTI\\*.WS"),
      WithTexts("A:\\*.*"),
      {.code = mussardi::testoSingolo, .argument = letterPath},
      {.code = mussardi::ricerca},
      {.code = mussardi::ricerca, .secondCode = 1},
      {.code = mussardi::opzioniRicerca}}},
    {"ZAVARO",
     {WithTexts("C:\\TESTI\\*.*"),
      {.code = zavaro::stampa},
      {.code = zavaro::anteprima},
      {.code = zavaro::formattaZona},
      {.code = zavaro::menuConversione},
      {.code = zavaro::opzioniEditazione},
      {.code = zavaro::stampaBlocco}}},
    {"TOLVERNA",
     {{.argument = bookFolder},
      {.code = tolverna::esporta, .argument = bookFolder},
      {.code = tolverna::importaTesto, .argument = bookFolder},
      {.code = tolverna::importaRubrica, .argument = bookFolder}}},
    {"REDAZI", {{.chain = ""}, {.chain = "ZELTOMEN,"}}},
    {"REZADIVA",
     {{},
      {},
      {.code = rezadiva::completaIndirizzo, .argument = "v. Mazzini 4"},
      {.code = rezadiva::inserisciStrada, .secondCode = 1, .argument = "*"}}},
    // "*.*" names no type, so the player ends at once: a machine must start with one that takes keys.
    {"SUONATORE",
     {{.arguments = {"C:\\SUONI\\*.WAV"}}, {.arguments = {"C:\\SUONI\\*.*"}}, {.program = "SQUILLO"}}},
};

int Variable(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

Settings AnySettings(Dice& dice)
{
    return {.speech = dice.Among(std::array{0, 1, 1, 1, 2}),
            .speed = dice.Between(1, 20),
            .assistance = dice.Among(std::array{1, 2, 2, 3, 3}),
            .echo = dice.OneIn(2) ? Settings().echo : dice.Between(0, 63),
            .effects = dice.OneIn(4),
            .alarm = dice.OneIn(6) ? "10:23" : "",
            .timeInterval = dice.OneIn(6) ? 5 : 0,
            .columns = dice.OneIn(4) ? 40 : 80,
            .largePrint = dice.OneIn(4),
            .keyboardMode = dice.OneIn(5)};
}

// All that lies around the drives.
std::map<fs::path, fs::file_time_type> Surroundings(const Machine& machine)
{
    const fs::path around = fs::canonical(machine.HostPath("C:")).parent_path();
    std::map<fs::path, fs::file_time_type> dates = {{around, fs::last_write_time(around)}};
    for (const fs::directory_entry& entry : fs::directory_iterator(around)) {
        if (entry.path().filename().string().size() > 1)
            dates[entry] = entry.last_write_time();
    }
    return dates;
}

// Gives the number of keys taken.
int UseMachine(const Subject& subject, int seed)
{
    Dice dice(seed);
    Machine machine;
    Stock(machine);
    const ScratchFolder printer;
    fs::current_path(machine.HostPath("C:\\.."));
    machine.Write("C:\\..\\OUTSIDE.TXT", "Segretissimo.\r\n");
    const auto surroundings = Surroundings(machine);

    int keys = 0;
    for (int runs = 0; runs < mostRunsOnMachine && keys < keysOnMachine; ++runs) {
        machine.Configure(AnySettings(dice));
        Launch launch = runs == 0 ? subject.starts.front() : dice.Among(subject.starts);
        if (launch.program.empty())
            launch.program = subject.program;
        if (!dice.OneIn(5))
            launch.options = {"--lpt", "1=" + (printer.Path() / "paper").string()};

        const RandomRun run = UseAtRandom(machine, launch, dice, dice.Between(1, mostKeysInRun));
        keys += run.keys;
        // Whoever confirms it may empty the whole disk, and the system with it.
        if (!machine.Exists("C:\\ZELTO\\DATI\\CONFIG.DAT"))
            break;
        EXPECT_EQ(run.trouble, "") << "seed " << seed << run.transcript;
        EXPECT_THAT(run.transcript.Said(), Not(testing::HasSubstr("Segretissimo"))) << "seed " << seed;
    }
    EXPECT_EQ(Surroundings(machine), surroundings) << "seed " << seed;
    return keys;
}

class RandomKeys : public testing::TestWithParam<Subject> {};

TEST_P(RandomKeys, BringNoCrashHangOrSilence)
{
    const int wanted = Variable("ZELTO_RANDOM_KEYS", 2000);
    int keys = 0;
    for (int seed = Variable("ZELTO_RANDOM_SEED", 1); keys < wanted; ++seed) {
        const int taken = UseMachine(GetParam(), seed);
        ASSERT_GT(taken, 0) << "seed " << seed;
        keys += taken;
        std::cout << "seed " << seed << ": " << keys << " keys so far" << std::endl;
    }
}

// Seeds that once showed a fault, of the programs or of this judge: a field that the user had typed ahead out
// of, and came back to, was taken for a dialog that opened in silence.
TEST(RandomKeysOnceWrong, StayRight)
{
    const auto* services = std::ranges::find(subjects, std::string_view("VUVOVED"), &Subject::program);
    for (const int seed : {90022, 90054})
        EXPECT_GT(UseMachine(*services, seed), 0) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Through, RandomKeys, testing::ValuesIn(subjects),
                         [](const auto& test) { return test.param.program; });

} // namespace
} // namespace zelto::test
