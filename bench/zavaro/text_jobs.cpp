// Whole runs of ZAVARO on real Italian prose: their cost must grow with the text and no faster, and
// re-flowing must keep up with fmt.
#include "bench/support/report.h"
#include "tests/zavaro/loaded_text.h"

#include <algorithm>
#include <stdexcept>

namespace zelto::bench {
namespace {

// Repeats one chapter until it has the wanted size, runs three jobs on 1 MB and 10 MB of it, and
// compares the times. Re-flowing is also set against fmt on the same paragraphs and width. A job
// or an fmt run that fails throws, so no figure comes from it.
constexpr std::size_t megabyte = 1'000'000;

struct Job {
    std::string_view name;
    int code;
    std::string_view script;
};

constexpr Job formatting{"formatting", codice::zavaro::formattaZona, "key Enter Enter Enter Enter"};
constexpr Job converting{"converting to HTML", codice::zavaro::menuConversione, "key PgDn Enter"};
constexpr Job printing{"printing", codice::zavaro::stampa, "key Down Enter"};

test::Text Prose(std::size_t size)
{
    const test::Text chapter = test::ItalianProse();
    test::Text text{.width = chapter.width};
    // The number of paragraphs so far, modulo those of the chapter, picks the next one, so the
    // chapter starts again after its last. The total passes size by less than one paragraph.
    for (std::size_t bytes = 0; bytes < size; bytes += text.paragraphs.back().size())
        text.paragraphs.push_back(chapter.paragraphs[text.paragraphs.size() % chapter.paragraphs.size()]);
    return text;
}

// A job changes its text, so each run has a machine of its own.
Seconds TimeJob(const Job& job, const test::Text& text)
{
    std::array<Seconds, 5> times;
    for (Seconds& time : times) {
        test::LoadedText machine(text);
        // One run per machine, because the loading above stays outside the timing and the median
        // is taken here over five machines.
        time = Time(
            [&] {
                const test::Transcript run = machine.Zavaro(job.code, job.script);
                // A transcript has to be Ok and also to hold an "end" line; either one alone does
                // not count as a finished job.
                if (!run.Ok() || run.Lines("end").empty())
                    throw std::runtime_error("the job did not end: " + run.Said());
            },
            1);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

Seconds TimeFmt(const test::Text& text)
{
    const test::ScratchFolder folder;
    std::string bytes = text.Bytes();
    // The text has carriage returns at its line ends, and fmt expects a bare line feed.
    std::erase(bytes, '\r');
    test::WriteHostFile(folder.Path() / "text", bytes);
    return Time([&] {
        if (test::HostProcess({"/usr/bin/fmt", "-w", std::to_string(text.width), folder.Path() / "text"})
                .Finish() != 0)
            throw std::runtime_error("fmt failed");
    });
}

} // namespace
} // namespace zelto::bench

int main()
{
    using namespace zelto::bench;

    const zelto::test::Text small = Prose(megabyte);
    const zelto::test::Text large = Prose(10 * megabyte);
    for (const Job& job : {formatting, converting, printing})
        ReportRatio(std::string(job.name) + ", 10 MB against 1 MB", TimeJob(job, large), TimeJob(job, small),
                    12);
    ReportRatio("re-flowing 10 MB against fmt", TimeJob(formatting, large), TimeFmt(large), 3);
}
