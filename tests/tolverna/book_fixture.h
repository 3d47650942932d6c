// A machine with address books on it, which the tests write and read without running anything.
#pragma once

#include "lib/files/lines.h"
#include "lib/files/record.h"
#include "tests/support/host.h"
#include "tests/support/machine.h"
#include "tolverna/book/book.h"
#include "tolverna/host.h"

#include <map>

#include <gmock/gmock.h>

namespace zelto::tolverna {

// Both end in a backslash because file names are appended directly.
inline const std::string own = "C:\\MIA\\";
inline const std::string other = "C:\\ALTRA\\";

// A chain record has 29 bytes: the text in 25, then the number of the next record in 4. Records
// count from 1, and record 1 holds the pointer to the first free one.
inline std::string Link(std::string_view text, int next)
{
    return ScrittoreRecord().Testo(text, 25).Intero<std::int32_t>(next).Contenuto();
}

// In name order, with the categories below.
inline const std::vector<Nominativo> people{
    {{"Bianchi", "Zoe", 0x80000000, "medico", 0b101, "700315"},
     {"0611111111", "casa al mare di Santa Marinella 0766222222"},
     {"via Appia 1"},
     "Riceve il martedi e il giovedi mattina"},
    {{"Neri", "Mario", 0x60000000, "", 0b010}, {"0633333333"}},
    {{"Verdi", "Anna", 0x70000000, "", 0b100, "551201"}, {}, {"via Cassia 9"}},
};

// Each line is a name, byte 2 and a note. Bit n of an entry's mask stands for line n + 1, so 0b101
// is Amici and Sport.
inline const std::string categories = "Amici␂cari\r\nLavoro␂\r\nSport␂del sabato\r\n"_it;

class Books : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    Books() { machine.Install("FARMOLDI", test::StubPath("SCEGLIE")); }

    // Entries are copied because ScriviCatene puts the chain numbers into each record, which must
    // happen before Codifica. They are written in the order given. With empty `lines`, a category
    // file already there stays as it is.
    void Store(const std::string& folder, std::vector<Nominativo> entries,
               std::string_view lines = categories)
    {
        std::string names;
        Catene chains;
        for (Nominativo& entry : entries) {
            chains.ScriviCatene(entry);
            names += entry.record.Codifica();
        }
        machine.Write(folder + "RUBRICA.DAT", names);
        machine.Write(folder + "RUBRICA1.DAT", chains.Contenuto());
        if (!lines.empty())
            machine.Write(folder + "RUBRCAT.DAT", lines);
    }

    Files FilesOf(const std::string& folder) const
    {
        Files files;
        for (const auto& file : std::filesystem::directory_iterator(machine.HostPath(folder))) {
            const std::string name = file.path().filename();
            files[name] = machine.Read(folder + name);
        }
        return files;
    }

    // Each entry on a line, with its categories by name.
    std::vector<std::string> Entries(const std::string& folder) const
    {
        Files files = FilesOf(folder);
        // The bytes are parsed without ApriRubrica, which can rewrite a file in the older layout.
        // A missing file counts as empty, since files[] then creates an empty string.
        Rubrica book{folder, Nomi(files["RUBRICA.DAT"]), Catene(files["RUBRICA1.DAT"])};
        for (LettoreRighe lines(files["RUBRCAT.DAT"]); !lines.Finito();)
            book.categorie.righe.push_back(lines.Riga());

        std::vector<std::string> entries;
        for (int number = 1; number <= book.nomi.Numero(); ++number) {
            const RecordNominativo record = book.nomi.Leggi(number);
            std::vector<std::string> names = CategorieDi(book.categorie, record.categorie);
            // Sorted, so that books whose categories stand in a different order still compare
            // equal.
            OrdinaStringhe(names);
            std::string line = NominativoCompleto(record);
            for (const auto& texts : {{record.qualifica, record.dataNascita},
                                      book.catene.LeggiCatena(record.catenaTelefoni).value(),
                                      book.catene.LeggiCatena(record.catenaIndirizzi).value(),
                                      {book.catene.LeggiNote(record.catenaNote).value()},
                                      names}) {
                // Empty fields leave no bar, as in "Verdi Anna|551201|via Cassia 9|Sport". The
                // stamp is not shown.
                for (const std::string& text : texts)
                    line += text.empty() ? "" : '|' + text;
            }
            entries.push_back(line);
        }
        return entries;
    }

    test::Transcript Run(int code, const std::string& choice, const std::string& script,
                         const std::string& faults = {})
    {
        machine.Write("C:\\SCELTA", choice);
        auto transcript = machine.Run(
            {.program = "TOLVERNA", .code = code, .argument = own, .script = script, .faults = faults});
        // A run with faults may end in another way, so its caller must judge the transcript.
        if (faults.empty()) {
            EXPECT_TRUE(transcript.Ok()) << transcript;
            EXPECT_EQ(transcript.lines.back(), "end 0") << transcript;
        }
        return transcript;
    }

    // Starts the program's code inside the test process, so that a test can call its functions
    // directly. Files must be stored before this, because the book is read here.
    Rubrica Open(const test::Launch& launch = {})
    {
        machine.Attach(launch);
        AvviaTolverna();
        return ApriRubrica(own).value();
    }

    test::Machine machine;
};

} // namespace zelto::tolverna
