// Going through a large folder of long names one file at a time, beside the same work on 8.3 names.
#include "bench/support/report.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "tests/support/host.h"

namespace zelto::bench {

namespace {

// Fills one folder with 20,000 files, lists it outside the timing, then times reading and deleting
// them. The work empties the folder, so it is timed with a single run, and the second call in main
// finds the same folder clear for its own names.
Seconds ReadAndDelete(test::Machine& machine, const std::string& prefix)
{
    const std::filesystem::path folder = machine.HostPath("C:\\MOLTI");
    std::filesystem::create_directory(folder);
    for (int number = 0; number < 20'000; ++number)
        test::WriteHostFile(folder / (prefix + std::to_string(100'000 + number) + ".TXT"), "x");

    const auto files = platform::Search("C:\\MOLTI\\*.*").ValueOr({});
    const auto work = [&] {
        for (const platform::FolderEntry& file : files) {
            const std::string path = "C:\\MOLTI\\" + file.name;
            if (!platform::ReadFile(path) || !platform::DeleteFile(path))
                throw std::runtime_error("cannot read and delete " + path);
        }
    };
    return Time(work, 1);
}

} // namespace

} // namespace zelto::bench

int main()
{
    using namespace zelto;
    test::Machine machine;
    machine.Attach();
    // The number has six digits, so "A100000.TXT" fits 8.3, while "Lettera numero 100000.TXT" does
    // not.
    const bench::Seconds byAlias = bench::ReadAndDelete(machine, "Lettera numero ");
    bench::ReportRatio("reading and deleting 20,000 long names, against 8.3 names", byAlias,
                       bench::ReadAndDelete(machine, "A"), 2);
}
