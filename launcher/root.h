// The host folder that is drive C:, and the few files in it that concern the launcher.
#pragma once

#include "platform/host/handle.h"

#include <filesystem>
#include <string>

namespace zelto::launcher {

// What a program is started with, in code page 850.
struct HandOver {
    int code = 0;
    int secondCode = 0;
    std::string chain;
    std::string argument;
};

// Whatever fails here throws WrongUse or std::filesystem::filesystem_error.
class Root {
public:
    // Creates the folder when it is missing.
    explicit Root(std::filesystem::path folder);

    // Keeps every other launcher out for as long as this object lives.
    void Lock();

    // Adds the temporary folder and the shipped files that are missing.
    void Furnish(const std::filesystem::path& shipped) const;

    // There are no whole settings yet, or the course stands at its first step.
    bool CourseIsDue() const;

    void WriteHandOver(const HandOver& handOver) const;
    HandOver ReadHandOver() const;

private:
    std::filesystem::path folder_;
    platform::host::Handle lock_;
};

// A number as a line of the system's record files.
std::string NumberLine(int number);

// Where a relative path leads when case is ignored. What does not exist yet keeps the spelling given.
std::filesystem::path FindIgnoringCase(std::filesystem::path folder, const std::filesystem::path& relative);

} // namespace zelto::launcher
