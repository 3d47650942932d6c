// A whole run that reads and sorts a folder of 20,000 files and speaks the first, beside ls -l on that
// folder.
#include "bench/support/report.h"
#include "tests/support/host.h"

#include <iostream>

// Times one whole scripted run over a folder whose names are half short and half long, then a
// plain listing of the same folder. A transcript that is not Ok goes to standard error and ends
// the run with exit code 1 before any ratio is printed.
int main()
{
    using namespace zelto;
    test::Machine machine;
    const std::filesystem::path folder = machine.HostPath("C:\\MOLTI");
    std::filesystem::create_directory(folder);
    for (int i = 0; i < 20'000; ++i) {
        // 7919 shares no factor with 20,000, so all the numbers differ while their order is
        // scrambled: 0, 7919, 15838, 3757.
        const std::string number = std::to_string(i * 7919 % 20'000);
        test::WriteHostFile(
            folder / (i % 2 == 0 ? 'A' + number + ".TXT" : "Lettera numero " + number + ".txt"), "x");
    }

    test::Transcript transcript;
    const auto ours = bench::Time([&] {
        transcript = machine.Run({.program = "FARMOLDI",
                                  .code = 3,
                                  .argument = "C:\\MOLTI\\",
                                  .script = "key Enter Enter m Enter\nexpect A0\n"});
    });
    if (!transcript.Ok()) {
        std::cerr << transcript;
        return 1;
    }
    const auto reference = bench::Time([&] { test::HostProcess({"ls", "-l", folder}).Finish(); });
    bench::ReportRatio("first of 20,000 files spoken / ls -l", ours, reference, 3);
}
