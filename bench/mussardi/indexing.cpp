// Indexing a large plain text, against `wc` on the same file, and the memory that it takes.

#include "bench/support/report.h"
#include "lib/frame/start_up.h"
#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "mussardi/index/indexer.h"

#include <fstream>
#include <random>

#include <sys/resource.h>

namespace {

using namespace zelto;

// Writes a small and then a large text to the same path, indexes each through the current-text
// record, and compares the time with wc and the growth in peak memory with a limit. The small text
// has to come first: the peak of a process never goes down, so the reverse order would show no
// growth.
constexpr int megabyte = 1'000'000;
constexpr char document[] = "C:\\LIBRO.TXT";

// Prose of random words, written as it goes so that it costs no memory itself.
void WriteProse(const std::filesystem::path& path, int size)
{
    const std::vector<std::string> words{"il",      "della",    "che",        "perché"_it, "strada,",
                                         "Lorenzo", "e",        "era",        "un",        "sempre.",
                                         "ancora",  "(forse)",  "sig.",       "di",        "casa",
                                         "più"_it,  "domanda?", "lentamente", "quando",    "lago"};
    // The fixed seed gives the same words on each run, so timings of different runs stay
    // comparable.
    std::mt19937 random(1);
    std::ofstream file(path, std::ios::binary);
    for (int written = 0; written < size;) {
        std::string line = words[random() % words.size()];
        while (line.size() < 66)
            line += ' ' + words[random() % words.size()];
        file << line << "\r\n";
        written += Lunghezza(line) + 2;
    }
}

void Index()
{
    RidimensionaTesti(1);
    testi.testoCorrente = 1;
    // The record is assigned whole, so members not named here go back to their defaults before
    // each of the repeated runs.
    testi.Corrente() = {.nomeFile = document, .tipoTesto = TipoTesto::Ascii};
    if (!mussardi::IndicizzaTesto())
        std::abort();
}

double PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, which is the unit of the limit in main.
    return static_cast<double>(usage.ru_maxrss);
}

} // namespace

int main()
{
    test::Machine machine;
    machine.Attach();
    AvviaProgramma(programma::mussardi);
    const std::filesystem::path path = machine.HostPath(document);

    WriteProse(path, megabyte);
    Index();
    const double small = PeakKilobytes();
    WriteProse(path, 50 * megabyte);
    const bench::Seconds ours = bench::Time(Index);
    const double growth = PeakKilobytes() - small;

    const bench::Seconds wc = bench::Time([&] {
        // In the C locale wc does not have to decode multibyte characters.
        test::HostProcess({"/usr/bin/wc", path}, {"LC_ALL=C"}).Finish();
    });
    bench::ReportRatio("indexing 50 MB, against wc", ours, wc, 3);
    bench::ReportLimit("memory for 50 MB beyond that for 1 MB", growth, 512, "kB");
}
