// What the players make of drivers that are missing, old or failing.
#include "platform/code_page.h"
#include "platform/screen.h"
#include "players/suonatore/program.h"
#include "players/suonatore/status_line.h"
#include "tests/players/player_machine.h"

namespace zelto::suonatore {
namespace {

using namespace test;
using testing::HasSubstr;

// What a fake driver replies. The defaults describe a working driver of version 4.00, so a case
// names just the replies that differ. The version keeps the major number in the high byte and the
// minor in the low one: 0x305 is 3.05 and 0x30A is 3.10.
struct Answers {
    NumeroVersione version = 0x400;
    bool cd = true;
    unsigned blaster = 0;
    int startError = 0;
    int playError = 0;
    int bufferError = 0;
    bool resets = true;
};

// Gives both kinds of fake the calls they share. InCorso is false from the start, so a run finds
// its sound finished at once and needs no key or wait.
template <class Interface>
struct FakeDriver : Interface {
    explicit FakeDriver(const Answers& given, int& ended) : answers(given), endings(ended) {}

    NumeroVersione Versione() override { return answers.version; }
    bool InCorso() override { return false; }
    void Ferma() override {}
    bool Pausa() override { return true; }
    bool Riprendi() override { return true; }
    void Termina() override { ++endings; }

    Answers answers;
    // Refers to the fixture's counter, so the count can still be read once the driver is gone; the
    // counter must outlive the fake.
    int& endings;
};

// Works like a driver that remembers its last error: each step that can fail stores its own code,
// and UltimoErrore hands back the latest. A step that succeeds therefore resets the code to 0.
struct FakeSamples : FakeDriver<DriverCampioni> {
    using FakeDriver::FakeDriver;

    bool ConsenteCd() override { return answers.cd; }
    unsigned ImpostaBlaster(std::string_view) override { return answers.blaster; }
    bool Inizializza() override { return (error = answers.startError) == 0; }
    bool ImpostaBufferDma(BufferDma buffer) override
    {
        // An empty buffer is refused as well, but with the error left at 0.
        return (error = answers.bufferError) == 0 && !buffer.empty();
    }
    bool Suona(LeggiByte) override { return (error = answers.playError) == 0; }
    ErroreDriver UltimoErrore() override { return static_cast<ErroreDriver>(error); }
    void InterrompiRipetizione(bool) override {}

    int error = 0;
};

// Unlike the sample drivers, this one returns its start error directly from Inizializza and has no
// call for the last error.
struct FakeMidi : FakeDriver<DriverMidi> {
    using FakeDriver::FakeDriver;

    bool DispositivoPresente() override { return true; }
    void ImpostaMidi(std::string_view) override {}
    bool ImpostaBlaster(std::string_view) override { return answers.blaster == 0; }
    ErroreMidi Inizializza() override { return static_cast<ErroreMidi>(answers.startError); }
    bool Azzera() override { return answers.resets; }
    bool Carica(std::string_view) override { return true; }
    bool Suona() override { return answers.playError == 0; }
    Mappatore MappatoreInUso() override { return Mappatore::General; }
    bool ImpostaMappatore(Mappatore) override { return true; }
    bool ImpostaTempo(int) override { return true; }
    bool Trasponi(int) override { return true; }
};

class Drivers : public testing::Test {
protected:
    Drivers()
    {
        machine.Write("C:\\A.WAV", Wav(440, 0.1));
        machine.Write("C:\\A.VOC", Voc(VocSound(440, 0.1)));
        // Code 6 marks A-law, the compressed format that needs a 4.00 driver. Both ALAW files
        // describe it in their headers and hold no samples.
        machine.Write("C:\\ALAW.WAV", WavHeader(0, 8000, 1, 8, 6));
        machine.Write("C:\\ALAW.VOC", Voc(VocBlock(9, Little(8000, 4) + Bytes({8, 1, 6, 0, 0, 0, 0, 0}))));
        machine.Write("C:\\A.MID", Midi(Note()));
        machine.Write("C:\\A.CMF", Cmf(Note()));
        machine.Attach();
    }

    // The exit code, then what stands below the header.
    std::string Outcome(const std::string& argument, const DriverInstallati& drivers)
    {
        // Clears what the previous case wrote, since the whole page below the heading is read
        // back.
        platform::ClearScreen();
        const int exitCode = PrincipaleRiproduttore({argument}, drivers);
        std::string text = std::to_string(exitCode) + ' ';
        // Skips three rows of 80 cells and reduces each run of blanks to one space. The text
        // already ends in a space after the exit code, so leading blanks vanish too.
        for (const platform::Cell cell : platform::Page().subspan(3 * 80)) {
            if (cell.character != ' ' || text.back() != ' ')
                text += cell.character;
        }
        // Drops the single space left by the blank end of the page: a run without a message gives
        // "0 " and so "0". This relies on the page's last cell being blank.
        return platform::ToUtf8(text.substr(0, text.size() - 1));
    }

    // Starts the count afresh and lets the three fakes share it, so endings is the total for one
    // run, whichever driver was used.
    DriverInstallati Fakes(const Answers& answers)
    {
        endings = 0;
        return {.voc = std::make_unique<FakeSamples>(answers, endings),
                .wav = std::make_unique<FakeSamples>(answers, endings),
                .midi = std::make_unique<FakeMidi>(answers, endings)};
    }

    Machine machine;
    int endings = 0;
};

TEST_F(Drivers, EachAnswerHasItsMessageAndOnlyAStartedDriverIsEnded)
{
    const std::string compressed =
        "1 Il file è in formato compresso; bisogna usare un driver versione di 4.00 o successiva.";
    // Each case holds the file, the replies, the exit code with its message, and the number of
    // times Termina must be called. A sample driver whose Inizializza fails is still ended, while
    // a MIDI driver in the same position is not. Of the two bits in 0b10100 the lower decides the
    // message. Version 0x304 is refused for VOC files, whereas WAV files are accepted even with
    // 0x100.
    const std::vector<std::tuple<std::string, Answers, std::string, int>> cases = {
        {"A.VOC", {.version = 0x304}, "1 Bisogna usare CTVDSK di versione 3.05 o successiva.", 0},
        {"A.VOC", {.version = 0x305}, "0", 1},
        {"A.WAV", {.version = 0x100}, "0", 1},
        {"ALAW.VOC", {.version = 0x30A}, compressed, 1},
        {"ALAW.WAV", {.version = 0x30A}, compressed, 1},
        {"ALAW.WAV", {.blaster = 1}, "0", 1},
        {"A.VOC", {.version = 0x305, .blaster = 0b10100}, "1 Impostazione di IRQ sbagliata.", 0},
        {"A.WAV", {.version = 0x305, .blaster = 0b10000}, "1 Impostazione del canale DMA alto sbagliata.", 0},
        {"A.WAV", {.version = 0x305, .blaster = 0b100000}, "1", 0},
        {"A.WAV",
         {.startError = 10},
         "1 Impostazione dell'indirizzo I/O base sbagliata o scheda non trovata.",
         1},
        {"A.VOC", {.startError = 4}, "1", 1},
        {"A.WAV",
         {.bufferError = 10},
         "1 Impostazione dell'indirizzo I/O base sbagliata o scheda non trovata.",
         1},
        {"A.VOC", {.playError = 9}, "1 Non è stato possibile aprire il file audio.", 1},
        {"A.MID", {.version = 0x063}, "1 Bisogna usare CTMIDI.DRV di versione 1.00 o successiva.", 0},
        {"A.MID", {.blaster = 1}, "1 Stringa di ambiente BLASTER non valida.", 0},
        {"A.MID", {.startError = 5}, "1 Impossibile localizzare la funzione MPU401.", 0},
        {"A.MID", {.startError = 6}, "1", 0},
        {"A.MID", {.resets = false}, "1 Reset del driver Midi non riuscito.", 1},
        {"A.MID", {.playError = 1}, "1 Riproduzione Midi non riuscita.", 1},
        {"CD", {.cd = false}, "1 Commutatore CD ignoto.", 0},
    };
    for (const auto& [argument, answers, outcome, ended] : cases) {
        EXPECT_EQ(Outcome(argument, Fakes(answers)), outcome) << argument;
        EXPECT_EQ(endings, ended) << argument << ": " << outcome;
    }

    // Must come after the loop: the variable belongs to the whole process, and the MIDI cases
    // above need it to be set.
    unsetenv("BLASTER");
    EXPECT_EQ(Outcome("A.MID", Fakes({})), "1 Ambiente BLASTER non trovato.");
}

TEST_F(Drivers, AMissingOneIsNamed)
{
    // The empty braces stand for a set in which no driver is installed.
    EXPECT_EQ(Outcome("A.VOC", {}), "1 Il driver CTVDSK.DRV non è stato trovato.");
    EXPECT_EQ(Outcome("A.WAV", {}), "1 Il driver CTWDSK.DRV non è stato trovato.");
    EXPECT_EQ(Outcome("A.MID", {}), "1 Il driver CTMIDI.DRV non è stato trovato.");
    EXPECT_EQ(Outcome("A.CMF", {}), "1 SBFMDRV.COM non è installato o non è inizializzato");
    // The probe for the CD is silent about the missing drivers.
    EXPECT_THAT(Outcome("/?", {}), testing::AllOf(HasSubstr("|/?] /H o /?"), testing::Not(HasSubstr("CD")),
                                                  testing::Not(HasSubstr("driver"))));
}

TEST_F(Drivers, TheScreenIsGivenBackAsItWas)
{
    platform::SetScreenSize({.columns = 40, .rows = 50});
    EXPECT_EQ(PrincipaleRiproduttore({"A.WAV"}, Fakes({})), 0);
    // The player must put back the size it found, not a standard one, and leave the cursor
    // visible.
    EXPECT_EQ(platform::CurrentScreenSize(), (platform::ScreenSize{.columns = 40, .rows = 50}));
    EXPECT_TRUE(platform::CurrentCursor().visible);
}

TEST_F(Drivers, OnlyTheSymbolBlinksAndALongNameStaysOnItsLine)
{
    const RigaStato line(false);
    const auto blinking = [] {
        // Bit 7 of an attribute makes the cell blink, so 0x80 and above are the blinking ones.
        return std::ranges::count_if(platform::Page(),
                                     [](platform::Cell cell) { return cell.attribute >= 0x80; });
    };
    line.Scrivi(std::string(200, 'x'), Lampeggio::Acceso);
    EXPECT_EQ(blinking(), 2);
    // On an 80-column page this is the first cell of the second row, where a name of 200
    // characters would arrive if it were not cut.
    EXPECT_EQ(platform::Page()[80].character, ' ');
    // Writing again must also remove the blinking left by the previous text.
    line.Scrivi("x", Lampeggio::Spento);
    EXPECT_EQ(blinking(), 0);
}

} // namespace
} // namespace zelto::suonatore
