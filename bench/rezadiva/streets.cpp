// Rebuilding both indexes of 30,000 streets, beside sort on the same lines.
#include "bench/support/report.h"
#include "lib/frame/start_up.h"
#include "rezadiva/directory.h"

#include <random>

// Builds 30,000 random streets from a fixed seed, stores them once as encoded records and once as
// text lines, and times sort on the lines against the index rebuild on the records. The data file
// must be in place before the directory is opened.
int main()
{
    using namespace zelto;
    std::mt19937 random(1);
    std::string records;
    std::string lines;
    for (int i = 0; i < 30'000; ++i) {
        rezadiva::RecordStrada street{
            .codice = static_cast<int>(random() % 30'000), .nome = "A", .tipo = "Via"};
        // Shifts the "A" by 0 to 25 for a capital from A to Z; 4 to 15 small letters follow, so
        // names have 5 to 16.
        street.nome[0] += static_cast<char>(random() % 26);
        for (auto length = 4 + random() % 12; length > 0; --length)
            street.nome += static_cast<char>('a' + random() % 26);
        records += street.Codifica();
        lines += street.Codifica().substr(2) + '\n';
    }

    test::Machine machine;
    machine.Write("C:\\ZELTO\\ROMA.DAT", records);
    machine.Write("C:\\RIGHE.TXT", lines);
    const auto reference = bench::Time([&] {
        test::HostProcess({"sort", machine.HostPath("C:\\RIGHE.TXT")}).Finish();
    });

    machine.Attach();
    AvviaProgramma("PROVA");
    if (!rezadiva::ApriRezadivao())
        return 1;
    bench::ReportRatio("rebuild 30,000 streets / sort", bench::Time(rezadiva::RicostruisciIndiciStrade),
                       reference, 5);
}
