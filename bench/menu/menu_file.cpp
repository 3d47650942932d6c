// Opening a menu file and searching it must grow no faster than the file.

#include "lib/menu/menu_file.h"

#include "bench/support/report.h"
#include "lib/frame/start_up.h"
#include "lib/text/strings.h"

namespace {

using namespace zelto;

// Unsorted, a search for a letter that no item begins with has to visit them all.
bench::Seconds OpenAndSearch(test::Machine& machine, int count, bool sorted)
{
    std::string lines = "␀␀\r\n"_it;
    for (int i = 0; i < count; ++i) {
        const int letter = sorted ? i * 25 / count : i % 25;
        lines += static_cast<char>('A' + letter) + std::to_string(100'000 + i) + "␂una voce di prova\r\n"_it;
    }
    machine.Write("C:\\ZELTO\\MENU\\LUNGO.MNU", lines);

    return bench::Time([&] {
        machine.Script("key m z c Esc");
        MenuDaFile("LUNGO", {.titolo = "Lungo"});
    });
}

} // namespace

int main()
{
    test::Machine machine;
    machine.Attach();
    AvviaProgramma("PROVA");

    for (const bool sorted : {true, false}) {
        const bench::Seconds small = OpenAndSearch(machine, 3'000, sorted);
        const bench::Seconds large = OpenAndSearch(machine, 30'000, sorted);
        bench::ReportRatio(std::string(sorted ? "sorted" : "unsorted") +
                               " menu file, 30,000 items against 3,000",
                           large, small, 15);
    }
}
