/*
 * Runs the probe program under a real Server and LiveLoop, in real time, with Reader in place of a
 * screen and keyboard. Show queues the answer to a picture and rings the bell; the bell's
 * descriptor is what the loop can watch, and TakeEvents then hands the queue over.
 */
#include "launcher/bell.h"
#include "launcher/errors.h"
#include "launcher/live_loop.h"
#include "launcher/server.h"
#include "tests/support/host.h"

#include <iostream>

#include <gmock/gmock.h>

namespace zelto::launcher {
namespace {

using platform::Seconds;

// A user who answers what the first cell of the screen shows.
class Reader : public Console {
public:
    explicit Reader(std::map<char, ConsoleEvent> answers) : answers_(std::move(answers)) {}

    void Show(const Picture& picture) override
    {
        // Extracting removes the answer, so it is given once however often the same picture is
        // shown. A character without an answer yields an empty node and no event.
        if (auto answer = answers_.extract(picture.cells.front().character)) {
            events_.push_back(answer.mapped());
            bell_.Ring();
        }
    }

    int Descriptor() const override { return bell_.Descriptor(); }

    std::vector<ConsoleEvent> TakeEvents() override
    {
        bell_.Silence();
        return std::exchange(events_, {});
    }

private:
    std::map<char, ConsoleEvent> answers_;
    std::vector<ConsoleEvent> events_;
    Bell bell_;
};

class LiveRun : public testing::Test {
protected:
    int Run(Reader& user, const std::vector<std::string>& orders)
    {
        Hardware hardware({.root = folder.Path()}, "");
        LiveLoop loop(hardware, user, *audio);
        return Server(hardware, loop, {}, std::cerr).RunToEnd({"PROBE", test::StubPath("PROBE")}, orders);
    }

    // Declared before audio, whose file lies in it, so it is also destroyed after audio.
    test::ScratchFolder folder;
    std::unique_ptr<LiveAudio> audio = OpenLiveAudio(folder.Path() / "sound.wav");
};

TEST_F(LiveRun, AKeyWakesTheProgramAndItsLastSoundsAreHeardOut)
{
    Reader user({{'?', Presses("Esc")->front()}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(user, {"print:?", "keys", "say:Ciao.", "beep", "exit:3"}), 3);
    EXPECT_FALSE(audio->SpeechPosition());
    EXPECT_FALSE(audio->TonesSounding());
    EXPECT_GE(std::chrono::steady_clock::now() - start, Seconds(0.2));
}

TEST_F(LiveRun, AProgramThatNeverWaitsIsStillShownAndCanBeQuit)
{
    Reader user({{'!', QuitRequest{}}});
    // The program makes no request that would wait for input, so the picture has to be shown while
    // it is busy for the quit to happen at all.
    EXPECT_THROW(Run(user, {"print:!", "hang"}), RunEnded);
}

} // namespace
} // namespace zelto::launcher
