// A CUE sheet: every track of a disc that opens can be read.
#include "launcher/playback/disc.h"
#include "tests/fuzz/target.h"
#include "tests/support/host.h"

namespace zelto::fuzz {
namespace {

using namespace launcher;

void Attempt(Input input)
{
    // Made once and shared by all tries. The sound data "a", eight sectors long, is written only
    // if it is missing, while the sheet is written anew each time.
    static const test::ScratchFolder folder;
    if (!std::filesystem::exists(folder.Path() / "a"))
        test::WriteHostFile(folder.Path() / "a", std::string(8 * sizeof(Sector), 'a'));
    test::WriteHostFile(folder.Path() / "disc.cue", input.Rest());

    const OpenedDisc opened = OpenCueImage(folder.Path() / "disc.cue");
    // A sheet that is refused is a good outcome, so only an opened disc is checked.
    if (const auto* disc = std::get_if<std::unique_ptr<Disc>>(&opened)) {
        const platform::CdContents& contents = (*disc)->contents;
        Require(contents.firstTrack >= 1);
        Sector sector;
        for (int track = contents.firstTrack; track <= contents.lastTrack; ++track)
            Require((*disc)->Read(contents.trackStarts[track], sector) == Disc::Reading::Done);
        // The lead-out begins just after the last sector, so the one before it must still be
        // readable.
        Require((*disc)->Read(contents.leadOut - 1, sector) == Disc::Reading::Done);
    }
}

Seeds Examples()
{
    // Plain text without Seed, since Attempt takes no choices or parts.
    return {"REM x\nFILE \"a\" BINARY\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n TRACK 02 MODE1/2352\n"
            "  INDEX 00 00:00:02\n  INDEX 01 00:00:04\nFILE a BINARY\r\nTRACK 3 AUDIO\r\nINDEX 1 0:0:1\r\n"};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
