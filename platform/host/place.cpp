/*
 * Leads a DOS path to an open host folder and the entry in it. Resolve completes the text with the
 * current drive and folder, and Locate then looks up one name at a time, entering each folder
 * through the descriptor of the one before. A missing last name is no error: the Place then has no
 * entry, and CheckVacant tells whether something can be created there.
 */
#include "platform/host/place.h"

#include "platform/code_page.h"
#include "platform/host/names.h"
#include "platform/host/root.h"

#include <fcntl.h>

namespace zelto::platform::host {

// Without an entry there must be a last name. Locate sees to that, as it refuses a root that it
// cannot examine.
std::string Place::HostName() const
{
    return entry ? entry->name.host : ToUtf8(UpperCase(path.names.back()));
}

Status Place::CheckVacant() const
{
    if (entry)
        return DosError::AccessDenied;
    const std::string name = UpperCase(path.names.back());
    // An extension with no name before it would make a hidden file, which its author could not find again.
    if (HasWildcards(name) || name.starts_with('.'))
        return DosError::PathNotFound;
    // IsTaken also finds what gets no entry, such as a link, which would stand in the way on the
    // host.
    if (IsDevice(name) || IsTaken(folder, HostName()))
        return DosError::AccessDenied;
    return {};
}

Result<Path> Resolve(std::string_view text)
{
    const char drive = DriveOf(text).value_or(CurrentDrive());
    const link::DriveSlot* slot = SlotOf(drive);
    auto path = slot ? ParsePath(text, drive, slot->currentFolder.data()) : std::nullopt;
    if (!path)
        return DosError::PathNotFound;
    return std::move(*path);
}

Result<Place> Locate(Path path, DosError whenNotReady)
{
    auto root = OpenRoot(path.drive, whenNotReady);
    if (!root)
        return root.Error();

    Place place{.path = std::move(path), .folder = std::move(*root)};
    std::vector<std::string>& names = place.path.names;
    // The root has no name to look up, so it is examined as "." and counts as a folder.
    if (names.empty())
        place.entry = Examine(place.folder, {.host = "."});

    for (std::size_t depth = 0; depth < names.size(); ++depth) {
        if (depth > 0) {
            // A missing name or a file in mid-path ends here, with PathNotFound.
            auto inner = Enter(place);
            if (!inner)
                return inner.Error();
            place.folder = std::move(*inner);
        }
        auto entry = LookUp(place.folder, names[depth]);
        if (!entry && entry.Error() != DosError::FileNotFound)
            return entry.Error();
        // Otherwise the entry of the parent folder would pass for that of a missing name.
        place.entry.reset();
        if (entry) {
            // Has to be copied before the entry is moved away.
            names[depth] = entry->name.dos;
            place.entry = std::move(*entry);
        }
    }
    // "NOTE.TXT\" fails if NOTE.TXT is a file, but a missing name may end in a backslash.
    if (place.entry ? place.path.namesFolder && !place.entry->IsFolder() : names.empty())
        return DosError::PathNotFound;
    return place;
}

Result<Place> Locate(std::string_view text, DosError whenNotReady)
{
    auto path = Resolve(text);
    if (!path)
        return path.Error();
    return Locate(std::move(*path), whenNotReady);
}

Result<Handle> Enter(const Place& place)
{
    if (!place.entry || !place.entry->IsFolder())
        return DosError::PathNotFound;
    // O_NOFOLLOW makes the call fail if a link has taken the folder's place since it was examined.
    Handle inner(openat(place.folder.Get(), place.entry->name.host.c_str(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!inner)
        return LastError(DosError::PathNotFound);
    return inner;
}

} // namespace zelto::platform::host
