// A machine with a few documents in C:\DOC, and ways to run FARMOLDI on it and to look at what it left.
#pragma once

#include "farmoldi/hooks.h"
#include "farmoldi/lists/record.h"
#include "lib/files/lines.h"
#include "lib/frame/codes.h"
#include "lib/frame/start_up.h"
#include "tests/support/hand_over.h"
#include "tests/support/host.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::farmoldi {

using namespace codice::farmoldi;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// These are paths as the program sees them; HostPath of the machine turns one into a host path.
inline const std::string textList = R"(C:\ZELTO\DATI\VAZOV.DAT)";
inline const std::string recentList = R"(C:\ZELTO\DATI\TESTIREC.DAT)";
inline const std::string loadedList = R"(C:\ZELTO\TEMP\LETFVAR.TMP)";
inline const std::string groupFile = R"(C:\ZELTO\DATI\~0.GRP)";
inline const std::string one = R"(C:\DOC\UNO.TXT)";
inline const std::string two = R"(C:\DOC\DUE.TXT)";
inline const std::string three = R"(C:\DOC\TRE.TXT)";

// Script steps that replace the value of a field and confirm it.
inline std::string Typing(const std::string& text)
{
    // The text ends with a line break, so further steps can be added directly behind it.
    return "key Ctrl+Y\ntype " + text + "\nkey Enter\n";
}

// The same, from a menu whose second item is the direct entry.
inline std::string Directly(const std::string& path)
{
    return "key 2 Enter\n" + Typing(path);
}

inline RecordLista Listed(const std::string& title, const std::string& path,
                          TipoTesto type = TipoTesto::Ascii)
{
    return {.titolo = title, .percorso = path, .tipo = type, .estensioneIndice = "IND"};
}

inline TestoCaricato Loaded(const std::string& path, int record = 0, int position = 0)
{
    return {.nomeFile = path,
            .titoloTesto = "Titolo",
            .tipoTesto = TipoTesto::Ascii,
            .recordLista = record,
            .posizioneLettura = position};
}

class Farmoldi : public testing::Test {
protected:
    // The lengths matter: 3, 8 and 13 bytes make the total of 24 that some scripts expect.
    // MUSSARDI is installed because the chooser hands the loaded texts on to it.
    Farmoldi()
    {
        machine.Write(one, "uno");
        machine.Write(two, "due, due");
        machine.Write(three, "tre, tre, tre");
        Stub("MUSSARDI");
    }

    void Stub(std::string_view name) { machine.Install(name, test::StubPath("ESTERNO")); }

    // Gives all that was said.
    std::string Run(int code, const std::string& argument, const std::string& script,
                    const std::string& faults = {})
    {
        // The transcript is kept in the fixture, so that after the call a test can still see which
        // programs were started.
        transcript = machine.Run(
            {.program = "FARMOLDI", .code = code, .argument = argument, .script = script, .faults = faults});
        // These two checks make a failed script step or an exit code other than 0 fail the calling
        // test, even one that asserts nothing itself. They do not stop it, so the text is returned
        // in any case.
        EXPECT_TRUE(transcript.Ok()) << transcript;
        EXPECT_THAT(transcript.lines, testing::Contains("end 0")) << transcript;
        return transcript.Said();
    }

    void Attach(const std::string& script = {})
    {
        // The machine must be attached before the start-up, which already runs on it. From then on
        // the test can call the functions of the program directly.
        machine.Attach({.script = script});
        AvviaProgramma(programma::farmoldi, AgganciPropri());
    }

    std::string Said() { return machine.TakeTranscript().Said(); }

    int Code() const { return test::ReadHandOver(machine).code; }

    std::string Answer() const { return test::ReadHandOver(machine).argument; }

    void WriteLoaded(const std::vector<TestoCaricato>& texts)
    {
        // The texts go behind the slot that a new list already has, so the first of them is slot
        // 1, the current one.
        ListaTesti list = {.testoCorrente = 1};
        list.slot.insert(list.slot.end(), texts.begin(), texts.end());
        machine.Write(loadedList, CodificaLista(list));
    }

    ListaTesti ReadLoaded(const std::string& file = loadedList) const
    {
        // A file that cannot be decoded gives a new list, for which LoadedPaths returns nothing.
        return DecodificaLista(machine.Read(file)).value_or(ListaTesti{});
    }

    std::vector<std::string> LoadedPaths(const std::string& file = loadedList) const
    {
        std::vector<std::string> paths;
        for (const TestoCaricato& text : ReadLoaded(file).slot)
            paths.push_back(text.nomeFile);
        // Slot 0 is not one of the loaded texts. Even a new list has it, so there is always a
        // first element to erase.
        paths.erase(paths.begin());
        return paths;
    }

    // The path field of each 183-byte record.
    std::vector<std::string> PathsIn(const std::string& file) const
    {
        const std::string bytes = machine.Read(file);
        std::vector<std::string> paths;
        // The path starts at byte 70 of a record and is 80 bytes wide, filled up on the right; in
        // the second record it starts at 183 + 70 = 253. The file must consist of whole records,
        // because substr throws when fewer than 70 bytes are left.
        for (std::size_t start = 0; start < bytes.size(); start += 183)
            paths.push_back(RifilaDestra(bytes.substr(start + 70, 80)));
        return paths;
    }

    test::Machine machine;
    test::Transcript transcript;
};

} // namespace zelto::farmoldi
