/*
 * Reads host folders and translates between host names and DOS names. Scan does the reading for
 * List, LookUp and SweepTemporaries, each with its own filter. List and LookUp must agree on which
 * file owns a short name and which goes by an alias, so a change to that rule in one belongs in
 * the other too. LookUp goes from cheap to costly: the exact spelling, then a remembered name,
 * then a scan.
 */
#include "platform/host/listing.h"

#include "platform/code_page.h"
#include "platform/host/names.h"
#include "platform/host/recent_names.h"
#include "platform/host/root.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <unordered_map>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace zelto::platform::host {
namespace {

// The host names of the regular files and folders that `wanted` accepts.
template <class Predicate>
Result<std::vector<std::string>> Scan(const Handle& folder, Predicate wanted)
{
    // A fresh descriptor has a read position of its own, and closing the stream leaves the
    // caller's handle open.
    Handle own(openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!own)
        return LastError();
    const auto closeStream = [](DIR* open) { closedir(open); };
    const std::unique_ptr<DIR, decltype(closeStream)> stream(fdopendir(own.Get()));
    if (!stream)
        return LastError();
    // From here on the stream closes the descriptor. Releasing it earlier would leak it if
    // fdopendir failed, and keeping it would close it twice.
    own.Release();

    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on an error, and errno tells them apart. It is
        // cleared in every round because the filter or Examine may have set it.
        errno = 0;
        const dirent* entry = readdir(stream.get());
        if (!entry)
            break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !wanted(name))
            continue;
        // Some file systems do not report a type, and then Examine finds it out. Links, devices
        // and sockets are left out.
        if (entry->d_type == DT_REG || entry->d_type == DT_DIR ||
            (entry->d_type == DT_UNKNOWN && Examine(folder, {.host = entry->d_name})))
            names.emplace_back(name);
    }
    if (errno != 0)
        return LastError(DosError::ReadFault);
    return names;
}

bool IsVisible(std::string_view hostName)
{
    return !hostName.starts_with(reservedPrefix);
}

// Compares without converting: most names of a folder differ at their first character.
bool SameButForCase(std::string_view hostName, std::string_view upper)
{
    for (const char wanted : upper) {
        const auto byte = hostName.empty() ? std::nullopt : ToByte(TakeCharacter(hostName));
        if (!byte || UpperCase(*byte) != wanted)
            return false;
    }
    // What is left over makes the names differ: README.TXT.BAK is not README.TXT.
    return hostName.empty();
}

} // namespace

bool AreSame(const struct stat& first, const struct stat& second)
{
    // Inode numbers are unique within one device only, so both have to agree.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

Result<std::vector<Name>> List(const Handle& folder)
{
    auto hostNames = Scan(folder, IsVisible);
    if (!hostNames)
        return hostNames.Error();

    std::vector<Name> names;
    names.reserve(hostNames->size());
    std::unordered_map<std::string, std::size_t> holders;
    for (std::string& hostName : *hostNames) {
        const auto own = OwnShortName(hostName);
        std::string dos = own ? *own : Alias(hostName);
        names.push_back({std::move(hostName), std::move(dos)});
        if (!own)
            continue;

        // Of names that differ only in case, the first in byte order keeps the name.
        std::size_t latest = names.size() - 1;
        const auto [holder, isFirst] = holders.try_emplace(*own, latest);
        if (isFirst)
            continue;
        // If readme.txt was read first and README.TXT second, the swap makes README.TXT the holder
        // and leaves `latest` at readme.txt, which then gets the alias. The result does not depend
        // on the order in which the host lists them.
        if (names[latest].host < names[holder->second].host)
            std::swap(latest, holder->second);
        names[latest].dos = Alias(names[latest].host);
    }
    return names;
}

std::optional<Entry> Examine(const Handle& folder, Name name)
{
    Entry entry{.name = std::move(name)};
    if (fstatat(folder.Get(), entry.name.host.c_str(), &entry.status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    // A link is examined itself and not what it leads to, so it fails this test.
    if (!S_ISREG(entry.status.st_mode) && !entry.IsFolder())
        return std::nullopt;
    return entry;
}

bool IsTaken(const Handle& folder, const std::string& hostName)
{
    struct stat status {};
    // Unlike Examine this counts whatever bears the name, a dangling link included.
    return fstatat(folder.Get(), hostName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

Result<Entry> LookUp(const Handle& folder, std::string_view name)
{
    const std::string upper = UpperCase(name);
    if (IsDevice(upper) || HasWildcards(upper))
        return DosError::FileNotFound;
    const bool isShort = IsShortName(upper);
    const bool isAlias = LooksLikeAlias(upper);
    const auto examine = [&](const std::string& hostName) {
        return Examine(folder, {hostName, isShort ? upper : Alias(hostName)});
    };

    // Upper case is first in byte order, and a long name spelt exactly is the one meant: no need to scan.
    if (const std::string exact = ToUtf8(isShort ? upper : name); !isAlias && IsVisible(exact)) {
        if (auto entry = examine(exact))
            return std::move(*entry);
    }

    // A remembered name is no more than a hint. If its file has gone, the scan decides.
    if (const auto recalled = RecallName(folder, upper)) {
        if (auto entry = examine(*recalled))
            return std::move(*entry);
    }

    // Counts the rejected names too, as it measures the size of the folder and not the number of
    // matches.
    std::size_t scanned = 0;
    const auto candidates = Scan(folder, [&](std::string_view hostName) {
        ++scanned;
        return IsVisible(hostName) &&
               (SameButForCase(hostName, upper) || (isAlias && Alias(hostName) == upper));
    });
    if (!candidates)
        return candidates.Error();
    if (candidates->empty())
        return DosError::FileNotFound;
    if (isShort && scanned >= largeFolder)
        RememberNames(folder);

    // Names that differ in case alone are settled below by byte order, as in List. Once a match by
    // alias is among several, nothing tells which is meant, and access is denied rather than a
    // file picked at random.
    const auto spelt = [&](const std::string& hostName) { return SameButForCase(hostName, upper); };
    if (candidates->size() > 1 && !std::ranges::all_of(*candidates, spelt))
        return DosError::AccessDenied;
    if (auto entry = examine(std::ranges::min(*candidates)))
        return std::move(*entry);
    return DosError::FileNotFound;
}

Result<Temporary> CreateTemporary(const Handle& folder, mode_t mode)
{
    for (int attempt = 0;; ++attempt) {
        std::string name =
            std::string(temporaryPrefix) + std::to_string(getpid()) + '-' + std::to_string(attempt);
        // O_EXCL makes the host refuse a name in use, so an existing file is not opened by
        // mistake. If the name ending in 512-0 is taken, process 512 tries 512-1 next.
        Handle handle(openat(folder.Get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (handle)
            return Temporary{std::move(handle), std::move(name)};
        if (errno != EEXIST)
            return LastError();
    }
}

void SweepTemporaries(const Handle& folder)
{
    const auto temporaries =
        Scan(folder, [](std::string_view name) { return name.starts_with(temporaryPrefix); });
    // A folder that cannot be read is treated as having none, and a file that cannot be removed is
    // passed over.
    for (const std::string& name : temporaries.ValueOr({}))
        unlinkat(folder.Get(), name.c_str(), 0);
}

} // namespace zelto::platform::host
