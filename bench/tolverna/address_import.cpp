// Importing 20,000 unsorted lines into an empty book and saving it, beside 2,000.
#include "bench/support/report.h"
#include "tolverna/host.h"
#include "tolverna/transfer/import.h"

#include <random>

namespace {

using namespace zelto;

// Makes unsorted address lines from a fixed seed, imports them into a new book and saves it, for
// two sizes. The count of names and the result of the save are checked inside the timed work, so a
// failed import aborts instead of giving a time.
std::string Lines(int count)
{
    std::mt19937 random(1);
    const auto word = [&] {
        std::string letters;
        for (auto length = 6 + random() % 6; length > 0; --length)
            letters += static_cast<char>('a' + random() % 26);
        return letters + ' ';
    };

    std::string lines;
    for (int i = 0; i < count; ++i) {
        for (int words = 0; words < 4; ++words)
            lines += word();
        lines += "12 06" + std::to_string(1'000'000 + i) + "\r\n";
    }
    return lines;
}

bench::Seconds TimeImport(int count)
{
    const std::string lines = Lines(count);
    int run = 0;
    const auto importOnce = [&] {
        // The run number gives each run a folder of its own, such as 2000_1 and then 2000_2, so no
        // run finds the book of an earlier one.
        auto book =
            tolverna::ApriRubrica("C:\\" + std::to_string(count) + '_' + std::to_string(++run) + '\\');
        tolverna::RegistraTesto(book.value(), lines);
        if (book->nomi.Numero() != count || !tolverna::SalvaRubrica(*book))
            std::abort();
    };
    return bench::Time(importOnce, 11);
}

} // namespace

int main()
{
    test::Machine machine;
    machine.Attach();
    tolverna::AvviaTolverna();
    // Ten times the lines cost an n log n sort about 13 times as much, which passes; quadratic
    // work would cost 100 times as much.
    bench::ReportRatio("import 20,000 lines / 2,000", TimeImport(20'000), TimeImport(2'000), 15);
}
