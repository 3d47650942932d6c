// A host folder as DOS sees it: its regular files and folders, each under one 8.3 name.
#pragma once

#include "platform/host/handle.h"
#include "platform/result.h"

#include <string>
#include <vector>

#include <sys/stat.h>

namespace zelto::platform::host {

// Host names that begin like this are the layer's own, and no program ever sees them.
inline constexpr std::string_view reservedPrefix = ".zelto-";
inline constexpr std::string_view temporaryPrefix = ".zelto-new-";
inline constexpr const char* labelFile = ".zelto-label";

inline constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;

struct Name {
    std::string host;
    std::string dos;
};

struct Entry {
    Name name;
    struct stat status {};

    bool IsFolder() const { return S_ISDIR(status.st_mode); }
    bool IsHidden() const { return name.host.starts_with('.') && name.host != "."; }

    // By the mode bits alone, so that it holds for root too.
    bool IsReadOnly() const { return !IsFolder() && (status.st_mode & writeBits) == 0; }
};

bool AreSame(const struct stat& first, const struct stat& second);

// In no particular order.
Result<std::vector<Name>> List(const Handle& folder);

// Nothing unless it is a regular file or a folder.
std::optional<Entry> Examine(const Handle& folder, Name name);

// Whether anything at all has this host name, a link for instance.
bool IsTaken(const Handle& folder, const std::string& hostName);

// By short name, alias or long name. FileNotFound, or AccessDenied for an alias that two names share.
Result<Entry> LookUp(const Handle& folder, std::string_view name);

struct Temporary {
    Handle handle;
    std::string name;
};

// A new empty file that no listing shows.
Result<Temporary> CreateTemporary(const Handle& folder, mode_t mode);

// Deletes the temporary files of replacements that were killed half-way.
void SweepTemporaries(const Handle& folder);

} // namespace zelto::platform::host
