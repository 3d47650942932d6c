// The first thing that a new user meets: the whole course, through the real programs.

#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

Transcript Start(Machine& machine, const std::string& script)
{
    // No program is named, so the run lines show which one a plain start chooses.
    return machine.Run({.chain = "", .script = script});
}

TEST(Beginner, GoesFromAnEmptyDriveThroughTheCourseToTheMainMenu)
{
    Machine machine;
    // Clears the program's folder, so the course cannot lean on data prepared with the machine.
    std::filesystem::remove_all(machine.HostPath("C:\\ZELTO"));

    const Transcript course = Start(machine, ReadHostFile(ZELTO_SCENARIOS_DIR "/beginner.script"));
    ASSERT_TRUE(course.Ok()) << course;
    EXPECT_THAT(course.Lines("say"), Not(Contains(StartsWith("No. "))));
    EXPECT_THAT(course.Lines("say"), Contains(HasSubstr("installàt")).Times(1));
    for (const std::string_view player : {"ZEDA1", "I4"})
        EXPECT_THAT(course.Lines("run"), Contains(StartsWith(std::string(player))));

    // The second start uses the same drive and so finds what the course left there: the main menu
    // must be the first program run, or a user would have to sit through the course again.
    EXPECT_THAT(Start(machine, "").Lines("run").front(), StartsWith("ZELTOMEN"));
}

} // namespace
} // namespace zelto::test
