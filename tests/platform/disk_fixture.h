// This process as a program with an empty floppy in A:, seen from both sides.
#pragma once

#include "platform/code_page.h"
#include "platform/drive.h"
#include "platform/folder.h"
#include "platform/link/devices.h"
#include "tests/support/machine.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

namespace zelto::test {

class DiskFixture : public testing::Test {
protected:
    // Members are initialised before this body runs, so the floppy is already added when the
    // machine attaches.
    DiskFixture() { machine.Attach(); }

    // These take host names below the floppy's root.
    void Put(const std::string& name, std::string_view bytes = "") const
    {
        std::filesystem::create_directories((floppy / name).parent_path());
        std::ofstream(floppy / name) << bytes;
    }

    std::string Get(const std::string& name) const
    {
        std::ostringstream bytes;
        // A missing file gives an empty string here, just as an empty one does, so check HostNames
        // too where that matters.
        bytes << std::ifstream(floppy / name).rdbuf();
        return bytes.str();
    }

    std::vector<std::string> HostNames(const std::string& folder = "") const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(floppy / folder))
            names.push_back(entry.path().filename());
        // Directory iteration has no promised order. Sorting is by byte, which puts capitals
        // before small letters.
        std::ranges::sort(names);
        return names;
    }

    static std::vector<std::string> Names(std::string_view pattern, platform::SearchFor kinds = {true, true})
    {
        std::vector<std::string> names;
        // A failed search yields one entry named "failed", so it can't pass for an empty folder.
        for (const auto& entry : platform::Search(pattern, kinds).ValueOr({{.name = "failed"}}))
            names.push_back(entry.name);
        return names;
    }

    static std::string Contents(std::string_view path) { return platform::ReadFile(path).ValueOr("failed"); }

    static platform::link::Faults& Inject(std::string_view faults)
    {
        // Replaces the shared faults and returns a reference to them, so a test can watch them
        // change.
        return platform::link::SharedDevices().faults = platform::link::ParseFaults(faults).value();
    }

    Machine machine;
    const std::filesystem::path floppy = machine.AddDrive('A');
};

} // namespace zelto::test
