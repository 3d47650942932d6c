// Folders and the names in them.
//
// Lookup ignores case. A host name that is not 8.3 is listed under an alias that depends on that name
// alone, and opens by either. No path leaves its drive, and symbolic links are neither listed nor followed.
#pragma once

#include "platform/file.h"

#include <vector>

namespace zelto::platform {

struct Attributes {
    bool readOnly = false;
    bool hidden = false;
    bool system = false;
    bool folder = false;
    bool archive = false;

    std::uint8_t ToByte() const;
    static Attributes FromByte(std::uint8_t byte);
};

struct FolderEntry {
    std::string name; // 8.3, upper case
    Attributes attributes;
    FileStamp stamp;
    int size = 0;
};

// What a search finds beside ordinary files. "." and ".." are never listed.
struct SearchFor {
    bool hidden = false;
    bool folders = false;
};

// The entries that match a path whose last name may hold DOS wildcards, in name order. No match in a folder
// that exists is an empty list.
Result<std::vector<FolderEntry>> Search(std::string_view pattern, SearchFor kinds = {});

// The one file or folder of that name.
Result<FolderEntry> Find(std::string_view path);

// Only `readOnly` is stored: a hidden file is one whose host name begins with a dot.
Status SetAttributes(std::string_view path, Attributes attributes);
Status DeleteFile(std::string_view path);

// Whether a file that is deleted can be created again under its name. Not so for an alias, whose long name
// would be lost, nor for a name that would pass to a file which has it in another case.
bool IsNameReusable(std::string_view path);

// Files and folders, within a drive. Never replaces.
Status Rename(std::string_view from, std::string_view to);

// A file takes the place of another in one step, with that one's long host name and permissions.
Status RenameOver(std::string_view from, std::string_view to);

Status MakeFolder(std::string_view path);

// The current folder of a drive is refused.
Status RemoveFolder(std::string_view path);

// Whether two paths lead to one existing file or folder, even through different drives.
bool IsSamePlace(std::string_view first, std::string_view second);

// The full upper-case form, with aliases for long names and "?" for "*". The file need not exist: a long
// name then stays long. Only the root ends in a backslash.
Result<std::string> CanonicalPath(std::string_view path);

// CON, NUL, PRN, COM1 and their kin, with any extension.
bool IsDeviceName(std::string_view name);

} // namespace zelto::platform
