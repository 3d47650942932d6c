// A machine with some texts loaded, on which MUSSARDI runs while a stub stands for the programs around it.
#pragma once

#include "lib/files/lines.h"
#include "lib/text/paragraphs.h"
#include "tests/support/hand_over.h"
#include "tests/support/machine.h"

#include <functional>

#include <gmock/gmock.h>

namespace zelto::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Both texts lie in the same folder and differ in their first letter, which Load takes as the
// title.
inline const std::string letter = "C:\\DOC\\A.TXT";
inline const std::string other = "C:\\DOC\\B.TXT";
inline const std::string work = "C:\\ZELTO\\TEMP\\";
inline const std::string editsFile = "C:\\TMP\\TESTZELT.TMP";
inline const std::string original = "Uno!\r\nDue!\r\nTre!\r\n";
// What the original reads like after Edit with its default arguments.
inline const std::string edited = "Uno!\r\nSecondo!\r\nTre!\r\n";

// Counts the utterances that contain the words; two occurrences within one utterance count once.
inline int Count(const Transcript& transcript, std::string_view words)
{
    return static_cast<int>(std::ranges::count_if(transcript.Lines("say"),
                                                  [&](const auto& said) { return Contiene(said, words); }));
}

// Keeps no copy of the list or the index: both live in files on the machine. Methods that change
// them read, alter and write back, and the accessors decode the files anew, so they show what the
// latest run left.
class Desk {
public:
    Desk()
    {
        // These programs must be installed before MUSSARDI runs, since it may start them.
        for (const auto name : {"VAZOV", "ZAVARO", "FARMOLDI"})
            StandIn(name);
    }

    void StandIn(std::string_view name) { machine.Install(name, StubPath("COMPARSA")); }

    // The code and the argument take one line each, in the order in which COMPARSA reads them. The
    // file stays, so the same answer is given at every later start until it is written again.
    void Answer(int code, std::string_view argument = {})
    {
        machine.Write("C:\\ANSWER.TXT", ScrittoreRighe().Numero(code).Riga(argument).Contenuto());
    }

    // Sets the date to the first of January: 4 gives 2020 and 2 gives 2022. Texts from WriteOld
    // are thus older than a list written by ChangeList.
    void Age(std::string_view path, int yearsBefore2024)
    {
        using namespace std::chrono;
        const sys_seconds date = sys_days(year(2024 - yearsBefore2024) / January / 1);
        std::filesystem::last_write_time(machine.HostPath(path), file_clock::from_sys(date));
    }

    // Dated before the machine's clock.
    void WriteOld(std::string_view path, std::string_view bytes)
    {
        machine.Write(path, bytes);
        Age(path, 4);
    }

    // Indexed, current, titled by its letter, and last used for reading.
    void Load(const std::string& path, std::string_view bytes = original, TipoTesto type = TipoTesto::Ascii)
    {
        // The file and its entry in the list must both be there before Serve has MUSSARDI index
        // the text.
        WriteOld(path, bytes);
        ChangeList([&](ListaTesti& list) {
            list.slot.push_back({.nomeFile = path,
                                 .titoloTesto = path.substr(path.rfind('\\') + 1, 1),
                                 .tipoTesto = type,
                                 .ultimoImpiego = {Azione::Lettura}});
            // The new entry is the last, so the number of texts is also its slot.
            list.testoCorrente = list.NumeroTesti();
        });
        Serve(codice::mussardi::soloIndice);
    }

    // Turns the original into the edited text, as the paragraph store would: in the index alone.
    void Edit(int slot = 1, int paragraph = 2, std::string_view bytes = "Secondo!\r\n")
    {
        // Includes the end record, so records[paragraph], the one after the edited paragraph,
        // exists even for the last paragraph.
        std::vector<RecordParagrafo> records = Index(slot);
        const std::string edits = machine.Read(editsFile);
        RecordParagrafo& record = records[paragraph - 1];
        // Must be computed before any start is shifted. In the original, paragraph 2 runs from 7
        // to 12, so ten new bytes in place of six give a growth of 4.
        const int growth = Lunghezza(bytes) - (records[paragraph].inizio - record.inizio);
        // From here on the record points into the edits file, just behind what it already holds;
        // with no earlier edits that is position 1.
        record.posizioneTesto = Lunghezza(edits) + 1;
        record.lunghezzaModifica = Lunghezza(bytes);
        std::string index;
        for (int i = 0; i < std::ssize(records); ++i) {
            // The index i counts from 0 and paragraph from 1, so this shifts only the records
            // after the edited one. With a growth of 4 the starts 13 and 19 become 17 and 23.
            records[i].inizio += i >= paragraph ? growth : 0;
            index += records[i].Codifica();
        }
        machine.Write(IndexFile(slot), index);
        machine.Write(editsFile, edits + bytes);
        ChangeList([&](ListaTesti& list) { list.Slot(slot).modifichePendenti = paragraph; });
    }

    void ChangeList(const std::function<void(ListaTesti&)>& change)
    {
        ListaTesti list = List();
        change(list);
        machine.Write(work + "LETFVAR.TMP", CodificaLista(list));
        Age(work + "LETFVAR.TMP", 2);
    }

    ListaTesti List() const
    {
        // Without a list that decodes, the result is an empty one. The first Load relies on this,
        // but a damaged list looks the same to a test.
        return DecodificaLista(machine.Read(work + "LETFVAR.TMP")).value_or(ListaTesti{});
    }
    TestoCaricato Text(int slot = 1) const { return List().Slot(slot); }

    // With the end record.
    std::vector<RecordParagrafo> Index(int slot = 1) const
    {
        const std::string bytes = machine.Read(IndexFile(slot));
        std::vector<RecordParagrafo> records;
        // Reads one record more than there are paragraphs. If the index file is too short, substr
        // throws and the test fails.
        for (int i = 0, last = Text(slot).numeroParagrafi; i <= last; ++i)
            records.push_back(RecordParagrafo::Decodifica(bytes.substr(i * RecordParagrafo::dimensione)));
        return records;
    }

    // The code that the run left for its caller.
    int ReturnCode() const { return ReadHandOver(machine).code; }

    Transcript Serve(Launch launch)
    {
        launch.program = "MUSSARDI";
        Transcript transcript = machine.Run(launch);
        // A run that is not in order is accepted only when the launch itself asks for faults.
        EXPECT_TRUE(transcript.Ok() || !launch.faults.empty()) << transcript;
        return transcript;
    }

    Transcript Serve(int code, const std::string& script = {}, const std::string& argument = {})
    {
        return Serve({.code = code, .argument = argument, .script = script});
    }

    Transcript Menu(const std::string& script) { return Serve(codice::mussardi::menuUso, script); }

    Machine machine;

private:
    static std::string IndexFile(int slot) { return work + "PARAG" + std::to_string(slot) + ".TMP"; }
};

} // namespace zelto::test
