/*
 * Answers for drives that are really host folders: their kind, space, label and current folder.
 * The label lives in a file in the drive's root, while the current drive and the current folders
 * are kept in state shared over the link. Setters check first and change that state last, so a
 * refused call leaves the old value standing.
 */
#include "platform/drive.h"

#include "platform/code_page.h"
#include "platform/host/names.h"
#include "platform/host/place.h"
#include "platform/host/root.h"
#include "platform/host/write_fault.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zelto::platform {
namespace {

constexpr int removableClusterSize = 512;
constexpr int fixedClusterSize = 4096;
constexpr std::size_t labelWidth = 11;

// Cuts at the first line end or NUL, or after 11 bytes, and then drops trailing spaces: "MUSICA  "
// followed by a line end gives "MUSICA". For a text of spaces alone the search gives npos, and
// npos + 1 is 0, so the label is empty.
std::string AsLabel(std::string_view text)
{
    text = text.substr(0, std::min(labelWidth, text.find_first_of(std::string_view("\r\n\0", 3))));
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string ReadLabel(const host::Handle& root)
{
    // O_NONBLOCK keeps the open from hanging should the name belong to a pipe, and O_NOFOLLOW
    // refuses a symbolic link. A failed open simply gives an empty label.
    const host::Handle file(
        openat(root.Get(), host::labelFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    std::array<char, 4 * labelWidth> utf8{};
    const ssize_t size = file ? read(file.Get(), utf8.data(), utf8.size()) : 0;
    return AsLabel(FromUtf8(std::string_view(utf8.data(), std::max<ssize_t>(size, 0))).value_or(""));
}

// The same for as long as the drive is mapped to the same folder (FNV-1a).
std::uint32_t SerialNumber(std::string_view rootPath)
{
    std::uint32_t hash = 2'166'136'261;
    for (const unsigned char byte : rootPath)
        hash = (hash ^ byte) * 16'777'619;
    return hash;
}

} // namespace

DriveKind KindOfDrive(char letter)
{
    // Tested before the letter, so that a B without a folder is absent and not removable.
    if (!host::SlotOf(letter))
        return DriveKind::Absent;
    return host::UpperCase(letter) <= 'B' ? DriveKind::Removable : DriveKind::Fixed;
}

Result<DriveSpace> SpaceOnDrive(char letter)
{
    const auto root = host::OpenRoot(letter, DosError::PathNotFound);
    if (!root)
        return root.Error();
    struct statvfs mount {};
    if (fstatvfs(root->Get(), &mount) != 0)
        return DosError::ReadFault;

    // Block counts are in units of f_frsize. The free space is taken from f_bavail, which leaves
    // out the blocks reserved for root.
    const auto bytes = [&](fsblkcnt_t blocks) { return static_cast<std::int64_t>(blocks * mount.f_frsize); };
    return DriveSpace{.total = bytes(mount.f_blocks),
                      .free = host::DiskIsMadeFull() ? 0 : bytes(mount.f_bavail),
                      .clusterSize = KindOfDrive(letter) == DriveKind::Removable ? removableClusterSize
                                                                                 : fixedClusterSize};
}

Result<Volume> ReadVolume(char letter)
{
    const auto root = host::OpenRoot(letter, DosError::PathNotFound);
    if (!root)
        return root.Error();
    return Volume{.label = ReadLabel(*root), .serialNumber = SerialNumber(host::SlotOf(letter)->root.data())};
}

Status SetVolumeLabel(char letter, std::string_view label)
{
    const auto root = host::OpenRoot(letter, DosError::Critical);
    if (!root)
        return root.Error();
    if (host::RefusesWrites(letter))
        return DosError::Critical;
    const auto temporary = host::CreateTemporary(*root, DEFFILEMODE);
    if (!temporary)
        return temporary.Error();

    // The label is shortened before the conversion, so the limit counts characters of the code
    // page and not UTF-8 bytes, of which an accented letter takes two.
    const std::string line = ToUtf8(AsLabel(label)).append("\n");
    // The rename puts the finished file in place in one step, so a reader finds either the old
    // label or the new one.
    if (write(temporary->handle.Get(), line.data(), line.size()) == std::ssize(line) &&
        renameat(root->Get(), temporary->name.c_str(), root->Get(), host::labelFile) == 0)
        return {};
    // The error is fetched before unlinkat, which could overwrite errno.
    const DosError error = host::LastError(DosError::WriteFault);
    unlinkat(root->Get(), temporary->name.c_str(), 0);
    return error;
}

char CurrentDrive()
{
    return link::SharedDevices().currentDrive;
}

Status SetCurrentDrive(char letter)
{
    if (!host::SlotOf(letter))
        return DosError::InvalidDrive;
    link::SharedDevices().currentDrive = host::UpperCase(letter);
    return {};
}

Result<std::string> CurrentFolder(char letter)
{
    const link::DriveSlot* slot = host::SlotOf(letter);
    if (!slot)
        return DosError::InvalidDrive;
    return std::string(slot->currentFolder.data());
}

Status SetCurrentFolder(std::string_view path)
{
    const auto place = host::Locate(path);
    if (!place)
        return place.Error();
    if (const auto inside = host::Enter(*place); !inside)
        return inside.Error();

    // The path "C:\TESTI\POSTA" is kept as "TESTI\POSTA", and the root as an empty text.
    const std::string folder = place->path.Text().substr(std::string_view("C:\\").size());
    auto& current = host::SlotOf(place->path.drive)->currentFolder;
    // Equality is refused too, since the closing NUL needs a place in the array.
    if (folder.size() >= current.size())
        return DosError::PathNotFound;
    *std::ranges::copy(folder, current.begin()).out = '\0';
    return {};
}

std::optional<CriticalError> TakeCriticalError()
{
    return std::exchange(host::CriticalRecord(), std::nullopt);
}

} // namespace zelto::platform
