// A scratch machine for tests: drives in a temporary folder, and the launcher driven by a script.
//
// Everything here is UTF-8 but the contents of files, which are bytes. Paths are DOS paths.
#pragma once

#include "tests/support/host.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::test {

struct Transcript {
    int exitStatus = 0; // the launcher's
    std::vector<std::string> lines;
    std::string errors; // its standard error

    // Every stretch said, joined by blanks.
    std::string Said() const;

    // The rest of each line of one kind: "run", "say", "tone", "row"...
    std::vector<std::string> Lines(std::string_view kind) const;

    // No step failed, no key was left unused and no program crashed. EXPECT_TRUE(t.Ok()) << t;
    bool Ok() const;
};

std::ostream& operator<<(std::ostream& stream, const Transcript& transcript);

// What DATI\CONFIG.DAT starts with: the resident voice, terse dialogs, no sound effects.
struct Settings {
    int device = 2;
    int speech = 1;
    int speed = 9;
    int volume = 10;
    int assistance = 3;
    int echo = 49;
    int digits = 1;
    int effects = 0;
    std::string alarm;
    int timeInterval = 0;
    int columns = 80;
    int largePrint = 0;
    int keyboardMode = 0;
};

struct Launch {
    std::string program; // none: whatever the launcher starts with
    std::vector<std::string> arguments;
    int code = 0;
    int secondCode = 0;
    std::string argument;
    std::string chain = "SWAP,";
    std::string script;
    std::string faults;               // see platform/link/faults.h
    std::vector<std::string> options; // any further options of the launcher
};

class Machine {
public:
    // Drive C: with the shipped files and the default Settings; the clock starts at 2024-03-05 10:20:00.
    Machine();
    ~Machine();

    void Configure(const Settings& settings);

    // Maps an empty drive and tells where it is on the host.
    std::filesystem::path AddDrive(char letter);

    // Puts a program of the build, or a stub built by the tests, under another name: see StubPath.
    // A stub is not installed until this is called, if only under its own name.
    void Install(std::string_view name, const std::filesystem::path& executable);

    // Makes a program of the build look not installed.
    void Uninstall(std::string_view name);

    std::filesystem::path HostPath(std::string_view path) const;
    void Write(std::string_view path, std::string_view bytes); // creates the folders too
    std::string Read(std::string_view path) const;
    bool Exists(std::string_view path) const;
    void Remove(std::string_view path); // from then on the launcher restores no shipped file

    // The launcher's command line for this machine, up to the choice of a console.
    std::vector<std::string> Command() const;

    // Runs the real launcher to its end.
    Transcript Run(const Launch& launch);

    // Makes this very process the running program, so that a test can call platform and library routines
    // and look at their results. A script that fails or runs out fails the test and ends the process.
    void Attach(const Launch& launch = {});

    // While attached: adds steps to the script.
    void Script(std::string_view steps);

    // While attached: forgets the steps that have not run.
    void DropScript();

    // While attached: the transcript since the last call. If only `expect` and `screen` steps are left,
    // they run first.
    Transcript TakeTranscript();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zelto::test
