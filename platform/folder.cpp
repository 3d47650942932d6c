/*
 * Carries out DOS folder operations as calls on the host's file system. A path is first resolved
 * to a Place, which holds the opened parent folder and, if the name exists, its entry; the host
 * calls then work relative to that folder's descriptor. Refusals are checked before the host is
 * asked to change anything, and the order of the checks decides which DOS error a caller sees when
 * several apply. No state is kept here between calls, but Rename moves the drive's current folder
 * along when it renames a folder above it or that folder itself.
 */
#include "platform/folder.h"

#include "platform/host/names.h"
#include "platform/host/place.h"
#include "platform/host/root.h"
#include "platform/host/stamp.h"
#include "platform/host/write_fault.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace zelto::platform {
namespace {

using host::Place;

constexpr std::uint8_t readOnlyBit = 0x01;
constexpr std::uint8_t hiddenBit = 0x02;
constexpr std::uint8_t systemBit = 0x04;
constexpr std::uint8_t folderBit = 0x10;
constexpr std::uint8_t archiveBit = 0x20;

// For host calls that return 0 on success. A call that returns a descriptor does not fit, as a
// good descriptor would count as a failure.
Status Outcome(int hostResult)
{
    return hostResult == 0 ? Status() : host::LastError();
}

FolderEntry Describe(const host::Entry& entry)
{
    // Clamped before the cast: a file of 3 GiB is listed with 2147483647 bytes, where the bare
    // cast would give a negative size.
    const off_t size = std::min<off_t>(entry.status.st_size, std::numeric_limits<int>::max());
    return {.name = entry.name.dos,
            .attributes = {.readOnly = entry.IsReadOnly(),
                           .hidden = entry.IsHidden(),
                           .folder = entry.IsFolder(),
                           .archive = !entry.IsFolder()},
            .stamp = host::StampOf(entry.status.st_mtime),
            .size = entry.IsFolder() ? 0 : static_cast<int>(size)};
}

// The flags add to the result and do not narrow it: visible files pass in any case, and a hidden
// folder needs both flags.
bool IsWanted(const host::Entry& entry, SearchFor kinds)
{
    return (kinds.hidden || !entry.IsHidden()) && (kinds.folders || !entry.IsFolder());
}

// Matching works on the names alone, so that the host is asked for the status of the matches and
// not of the whole folder.
Result<std::vector<FolderEntry>> SearchWildcards(const host::Handle& folder, std::string_view pattern,
                                                 SearchFor kinds)
{
    auto names = host::List(folder);
    if (!names)
        return names.Error();

    const std::string wanted = host::InColumns(host::UpperCase(pattern));
    // The pointers lead into `names`, so that vector must keep its size and place until the last
    // loop is done. Sorting moves the pairs and leaves the names where they are.
    std::vector<std::pair<std::string, host::Name*>> matches;
    for (host::Name& name : *names) {
        if (std::string columns = host::InColumns(name.dos); host::Matches(columns, wanted))
            matches.emplace_back(std::move(columns), &name);
    }
    // The order is that of the column form, not of the dotted name.
    std::ranges::sort(matches);

    std::vector<FolderEntry> found;
    found.reserve(matches.size());
    for (const auto& [columns, name] : matches) {
        // An entry that has vanished since the listing is left out without an error. Its name can
        // be moved away because no later step reads it.
        if (const auto entry = host::Examine(folder, std::move(*name)); entry && IsWanted(*entry, kinds))
            found.push_back(Describe(*entry));
    }
    return found;
}

// Locate also succeeds when just the last name is missing. Here that becomes an error, so callers
// may use `entry` unchecked after a success.
Result<Place> LocateExisting(std::string_view path)
{
    auto place = host::Locate(path);
    if (place && !place->entry)
        return DosError::FileNotFound;
    return place;
}

// DOS gives "file not found" for a write-protected drive here, and callers then read the critical record.
Result<Place> LocateToChange(std::string_view path)
{
    auto place = LocateExisting(path);
    if (place && host::RefusesWrites(place->path.drive))
        return DosError::FileNotFound;
    return place;
}

// What leads from a folder down to its drive's current folder, if that is the same one or lies inside it.
std::optional<std::string> WayToCurrentFolder(const host::Path& folder)
{
    const std::string current = std::string{folder.drive, ':', '\\'} + *CurrentFolder(folder.drive) + '\\';
    // The closing backslash on both sides keeps C:\WORK from matching C:\WORKSHOP. With
    // C:\WORK\NEW as current folder, C:\WORK yields "NEW\", and C:\WORK\NEW itself yields an empty
    // string, which still counts as found.
    const std::string prefix = folder.Text() + '\\';
    return current.starts_with(prefix) ? std::optional(current.substr(prefix.size())) : std::nullopt;
}

// A file that only changes folder keeps the long name that its alias stands for. One that has an alias for
// its case alone does not: over there it might take the name of another.
std::string NewHostName(const host::Entry& entry, const Place& target)
{
    // A long name has no short name of its own, so value_or lets it pass. A readme.txt listed
    // under an alias because README.TXT lies beside it does have one, README.TXT, which differs
    // from the alias, and so it takes the name the target gives.
    const bool keeps = host::UpperCase(target.path.names.back()) == entry.name.dos &&
                       host::OwnShortName(entry.name.host).value_or(entry.name.dos) == entry.name.dos;
    return keeps ? entry.name.host : target.HostName();
}

Status Move(const Place& from, const host::Handle& folder, const std::string& hostName)
{
    const std::string source = from.HostName();
    // With the flag the host checks and renames in one step, so even a name created after the
    // caller's own check is not replaced.
    if (renameat2(from.folder.Get(), source.c_str(), folder.Get(), hostName.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // Some network file systems do not know the flag.
    if (errno != EINVAL)
        return host::LastError();
    // Plain renameat replaces an existing file without a word, so the name has to be looked up
    // first.
    if (host::IsTaken(folder, hostName))
        return DosError::AccessDenied;
    return Outcome(renameat(from.folder.Get(), source.c_str(), folder.Get(), hostName.c_str()));
}

} // namespace

std::uint8_t Attributes::ToByte() const
{
    // A read-only file with the archive flag gives 0x01 | 0x20 = 0x21.
    return (readOnly ? readOnlyBit : 0) | (hidden ? hiddenBit : 0) | (system ? systemBit : 0) |
           (folder ? folderBit : 0) | (archive ? archiveBit : 0);
}

Attributes Attributes::FromByte(std::uint8_t byte)
{
    // Bits without a field are dropped: 0x28 sets `archive` alone, and ToByte then gives 0x20.
    return {.readOnly = (byte & readOnlyBit) != 0,
            .hidden = (byte & hiddenBit) != 0,
            .system = (byte & systemBit) != 0,
            .folder = (byte & folderBit) != 0,
            .archive = (byte & archiveBit) != 0};
}

Result<std::vector<FolderEntry>> Search(std::string_view pattern, SearchFor kinds)
{
    const auto place = host::Locate(pattern);
    if (!place)
        return place.Error();

    std::vector<FolderEntry> found;
    if (place->path.namesFolder)
        return place->entry ? Result(found) : DosError::PathNotFound;
    if (host::HasWildcards(place->path.names.back()))
        return SearchWildcards(place->folder, place->path.names.back(), kinds);
    // A plain name that is missing or of an unwanted kind gives an empty list, where Find reports
    // FileNotFound for a missing one.
    if (place->entry && IsWanted(*place->entry, kinds))
        found.push_back(Describe(*place->entry));
    return found;
}

Result<FolderEntry> Find(std::string_view path)
{
    const auto place = LocateExisting(path);
    if (!place)
        return place.Error();
    return Describe(*place->entry);
}

Status SetAttributes(std::string_view path, Attributes attributes)
{
    const auto place = LocateToChange(path);
    if (!place)
        return place.Error();
    const host::Entry& entry = *place->entry;
    // Folders, and files already in the wanted state, succeed without a host call. The other flags
    // are not looked at.
    if (entry.IsFolder() || entry.IsReadOnly() == attributes.readOnly)
        return {};

    // The mask drops the file type and keeps the special permission bits. Making a file writable
    // again gives that right to the owner alone: 0444 becomes 0644.
    const mode_t mode = entry.status.st_mode & ALLPERMS;
    return Outcome(fchmodat(place->folder.Get(), entry.name.host.c_str(),
                            attributes.readOnly ? mode & ~host::writeBits : mode | S_IWUSR, 0));
}

Status DeleteFile(std::string_view path)
{
    const auto place = LocateToChange(path);
    if (!place)
        return place.Error();
    // The host's unlink goes by the rights on the folder and not on the file, so a read-only file
    // is protected by this test.
    if (place->entry->IsFolder() || place->entry->IsReadOnly())
        return DosError::AccessDenied;
    return Outcome(unlinkat(place->folder.Get(), place->HostName().c_str(), 0));
}

bool IsNameReusable(std::string_view path)
{
    const auto place = LocateExisting(path);
    if (!place)
        return true;
    const std::string& name = place->entry->name.dos;
    // The count below includes the file itself, hence one claim is allowed. With README.TXT and
    // readme.txt in one folder it is two, and the name is not reusable. An alias fails earlier,
    // since its host name does not claim it.
    const auto claims = [&](const host::Name& other) { return host::OwnShortName(other.host) == name; };
    return claims(place->entry->name) &&
           std::ranges::count_if(host::List(place->folder).ValueOr({}), claims) <= 1;
}

Status Rename(std::string_view from, std::string_view to)
{
    const auto source = LocateExisting(from);
    if (!source)
        return source.Error();
    const auto target = host::Locate(to);
    if (!target)
        return target.Error();
    if (source->path.drive != target->path.drive)
        return DosError::NotSameDevice;
    // The root has no name that could be changed.
    if (host::RefusesWrites(source->path.drive) || source->path.names.empty())
        return DosError::AccessDenied;
    // A target written as a folder suits a folder alone.
    if (target->path.namesFolder && !source->entry->IsFolder())
        return DosError::PathNotFound;
    if (const Status vacant = target->CheckVacant(); !vacant)
        return vacant;
    if (const Status injected = host::InjectedFault(source->path.Text() + '>' + target->path.Text());
        !injected)
        return injected;

    // Taken before the move, while the current folder still has its old path. With C:\OLD\SUB
    // current, renaming C:\OLD to C:\NEW leads to C:\NEW\SUB. The result of SetCurrentFolder is
    // dropped because the rename itself has already succeeded.
    const auto wayDown = WayToCurrentFolder(source->path);
    const Status moved = Move(*source, target->folder, NewHostName(*source->entry, *target));
    if (moved && wayDown)
        static_cast<void>(SetCurrentFolder(target->path.Text() + '\\' + *wayDown));
    return moved;
}

Status RenameOver(std::string_view from, std::string_view to)
{
    // Whatever keeps the target from being located, Rename repeats the lookup and decides between
    // a plain rename and an error.
    const auto target = LocateToChange(to);
    if (!target)
        return Rename(from, to);
    const auto source = LocateToChange(from);
    if (!source)
        return source.Error();
    if (source->path.drive != target->path.drive)
        return DosError::NotSameDevice;
    if (source->entry->IsFolder() || target->entry->IsFolder() || target->entry->IsReadOnly())
        return DosError::AccessDenied;
    if (const Status injected = host::InjectedFault(source->path.Text() + '>' + target->path.Text());
        !injected)
        return injected;

    const std::string oldName = source->HostName();
    const std::string newName = target->HostName();
    // The contents must reach the disk before the name does, or a crash could leave the old name
    // leading to unfinished data. A failed flush therefore leaves the target as it was.
    const host::Handle contents(openat(source->folder.Get(), oldName.c_str(), O_NOFOLLOW | O_CLOEXEC));
    if (!contents || fsync(contents.Get()) != 0)
        return host::LastError(DosError::WriteFault);
    // Done before the rename, so that the file does not appear under its new name with other
    // permissions. A failure here does not stop the rename.
    fchmod(contents.Get(), target->entry->status.st_mode & ACCESSPERMS);
    return Outcome(renameat(source->folder.Get(), oldName.c_str(), target->folder.Get(), newName.c_str()));
}

Status MakeFolder(std::string_view path)
{
    const auto place = host::Locate(path, DosError::Critical);
    if (!place)
        return place.Error();
    // Vacancy comes before write protection, so a name that is taken gets the same answer on a
    // protected drive.
    if (const Status vacant = place->CheckVacant(); !vacant)
        return vacant;
    if (host::RefusesWrites(place->path.drive))
        return DosError::Critical;
    // The process's umask still applies: with 022 the folder gets 0755.
    if (const Status made = Outcome(mkdirat(place->folder.Get(), place->HostName().c_str(), ACCESSPERMS));
        !made)
        return made;

    // The folder exists by now, so what follows cannot turn the call into a failure.
    const host::Handle made(
        openat(place->folder.Get(), place->HostName().c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    host::Touch(made.Get());
    return {};
}

Status RemoveFolder(std::string_view path)
{
    const auto place = host::Locate(path);
    if (!place)
        return place.Error();
    const auto inside = host::Enter(*place);
    if (!inside)
        return inside.Error();
    if (host::RefusesWrites(place->path.drive))
        return DosError::FileNotFound;
    // Folders above the current one are refused too, since the way down from them is found as
    // well.
    if (place->path.names.empty() || WayToCurrentFolder(place->path))
        return DosError::AccessDenied;

    // The host removes empty folders alone, so leftover temporaries would block the call. Sweeping
    // after the checks means that a refused call deletes nothing.
    host::SweepTemporaries(*inside);
    return Outcome(unlinkat(place->folder.Get(), place->HostName().c_str(), AT_REMOVEDIR));
}

bool IsSamePlace(std::string_view first, std::string_view second)
{
    const auto one = LocateExisting(first);
    const auto other = LocateExisting(second);
    // Compares identity and not names, so two hard links to one file are the same place. A missing
    // path equals nothing, not even itself.
    return one && other && host::AreSame(one->entry->status, other->entry->status);
}

Result<std::string> CanonicalPath(std::string_view path)
{
    auto canonical = host::Resolve(path);
    if (!canonical)
        return canonical.Error();
    std::vector<std::string>& names = canonical->names;
    // Must come before the loop, which starts from a copy of these names.
    if (!names.empty() && host::HasWildcards(names.back()))
        names.back() = host::FromColumns(host::InColumns(names.back()));

    // The longest beginning that can be reached tells the aliases; the rest stays as it was written.
    for (host::Path known{canonical->drive, names};; known.names.pop_back()) {
        // Locate needs the parent folder to exist but not the last name. For C:\A\B\C.TXT where
        // only A exists, the first try fails, the second reaches A\B, and C.TXT stays as written.
        const auto place = host::Locate(known, DosError::Critical);
        if (place) {
            std::ranges::copy(place->path.names, names.begin());
            return canonical->Text();
        }
        // Only a missing path is worth a shorter try. The test for the root also keeps pop_back
        // from an empty list.
        if (place.Error() != DosError::PathNotFound || known.names.empty())
            return place.Error() == DosError::Critical ? DosError::PathNotFound : place.Error();
    }
}

bool IsDeviceName(std::string_view name)
{
    return host::IsDevice(host::UpperCase(name));
}

} // namespace zelto::platform
