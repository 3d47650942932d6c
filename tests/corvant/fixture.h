// CORVANT on a scratch machine, and small dictionaries for it.
#pragma once

#include "corvant/lexicon/word_file.h"
#include "lib/files/lines.h"
#include "lib/frame/codes.h"
#include "tests/support/hand_over.h"
#include "tests/support/machine.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace zelto::corvant {

inline constexpr std::string_view dictionaryPath = "C:\\ZELTO\\PAROLE.DAT";

inline std::string Bytes(std::string_view utf8)
{
    return platform::FromUtf8(utf8).value();
}

// From "cas 5,per caso 80".
inline FileParole Dictionary(std::string_view entries)
{
    std::vector<std::string> records;
    for (const std::string& entry : Dividi(Bytes(entries), ',')) {
        const std::size_t blank = entry.rfind(' ');
        records.push_back(Adatta(entry.substr(0, blank), 20) + Adatta(entry.substr(blank + 1), 2) + "\r\n");
    }
    std::ranges::stable_sort(records, {}, [](const std::string& record) { return record.substr(0, 20); });
    std::string bytes;
    for (const std::string& record : records)
        bytes += record;
    return FileParole(bytes);
}

class Corvant : public testing::Test {
protected:
    // Gives the argument that comes back, in UTF-8; the rest of the outcome is in the members.
    std::string Serve(test::Launch launch)
    {
        launch.program = "CORVANT";
        transcript = machine.Run(launch);
        EXPECT_TRUE(transcript.Ok()) << transcript;
        EXPECT_THAT(transcript.lines, testing::Contains("end 0")) << transcript;

        const test::HandOver left = test::ReadHandOver(machine);
        code = left.code;
        secondCode = left.secondCode;
        return platform::ToUtf8(left.argument);
    }

    test::Machine machine;
    test::Transcript transcript;
    int code = 0;
    int secondCode = 0;
};

} // namespace zelto::corvant
