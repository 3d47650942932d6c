// Runs SUONATORE under a script, and keeps what it showed and what it played.
#pragma once

#include "tests/audio/listening.h"
#include "tests/players/sound_files.h"
#include "tests/support/host.h"
#include "tests/support/machine.h"
#include "tests/support/pty.h"

#include <gmock/gmock.h>

namespace zelto::test {

// Start leaves its results in transcript and heard, and the checking methods read them there, so a
// new run replaces what they see.
class PlayerTest : public testing::Test {
protected:
    void Play(const std::vector<std::string>& arguments, const std::string& script = "wait 60\nscreen")
    {
        Start({.program = "SUONATORE", .arguments = arguments, .script = script});
    }

    void Start(Launch launch)
    {
        // The fixture's options replace those in the launch, so a test must set them in options.
        launch.options = options;
        launch.options.insert(launch.options.end(), {"--record", recording});
        transcript = machine.Run(launch);
        EXPECT_EQ(transcript.errors, "");
        // Script steps that the run never reached count as a failure.
        EXPECT_THAT(transcript.Lines("unused"), testing::IsEmpty());
        heard = Sound::FromRecording(recording);
    }

    // The command for a run in real time.
    std::vector<std::string> OnTerminal(const Pty& terminal, const std::vector<std::string>& words) const
    {
        std::vector<std::string> command = machine.Command();
        // The shell receives the terminal's path as $0 and the command as "$@"; exec puts the
        // command in the shell's own place, with its input and output on the terminal.
        command.insert(command.begin(), {"sh", "-c", R"(exec "$@" <"$0" >"$0")", terminal.Path()});
        command.insert(command.end(), {"--terminal", "--record", recording});
        command.insert(command.end(), words.begin(), words.end());
        return command;
    }

    // The rows that hold a text, in every screen of the transcript, without their numbers.
    std::vector<std::string> Rows(std::string_view text) const
    {
        std::vector<std::string> rows;
        for (const std::string& row : transcript.Lines("row")) {
            if (row.find(text) != std::string::npos)
                rows.push_back(row.substr(row.find(' ') + 1));
        }
        return rows;
    }

    bool Shows(std::string_view text) const { return !Rows(text).empty(); }

    void ExpectPitch(double from, double to, double hertz) const
    {
        // Allows 2 per cent either way: 3 Hz at 150.
        EXPECT_NEAR(heard.Between(from, to).Pitch(), hertz, hertz * 0.02) << "from " << from << " s";
    }

    Machine machine;
    // Must stay above recording, whose initialiser uses it.
    ScratchFolder folder;
    std::filesystem::path recording = folder.Path() / "heard.wav";
    std::vector<std::string> options;
    Transcript transcript;
    Sound heard;
};

} // namespace zelto::test
