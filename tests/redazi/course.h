// A machine on which the course is started as the launcher or the main menu would start it.
#pragma once

#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {

class Course : public testing::Test {
protected:
    static constexpr std::string_view progressFile = "C:\\ZELTO\\DATI\\ESERC.DAT";
    static constexpr std::string_view settingsFile = "C:\\ZELTO\\DATI\\CONFIG.DAT";
    static constexpr std::string_view fromMainMenu = "ZELTOMEN,";

    static std::string Progress(int beginner, int highest, int current)
    {
        std::string lines;
        for (const int number : {beginner, highest, current})
            lines += ' ' + std::to_string(number) + " \r\n";
        return lines;
    }

    void Save(int beginner, int highest, int current)
    {
        machine_.Write(progressFile, Progress(beginner, highest, current));
    }

    std::string Saved() const { return machine_.Read(progressFile); }

    Transcript Run(const std::string& script, std::string_view chain = "")
    {
        Transcript transcript =
            machine_.Run({.program = "REDAZI", .chain = std::string(chain), .script = script});
        EXPECT_TRUE(transcript.Ok()) << transcript;
        return transcript;
    }

    // Resuming goes on with the step after the saved one.
    Transcript RunStep(int step, const std::string& script)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        Save(1, step - 1, step - 1);
        return Run("key Space\n" + script);
    }

    Machine machine_;
};

} // namespace zelto::test
