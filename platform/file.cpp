/*
 * Opens, reads, writes and replaces files on the mapped drives, reporting failures as DOS errors.
 * File::Open and Replacement::Begin both go through Admit, which finds the host file and settles
 * whether the mode is allowed. Writing and resizing then pass CheckWritable and the fault
 * injection, and Record keeps a failure in the File. A Replacement fills a temporary file in the
 * target's folder, and Commit renames it over the target only if no failure was recorded. Until
 * then the target stays as it was.
 */
#include "platform/file.h"

#include "platform/host/place.h"
#include "platform/host/root.h"
#include "platform/host/stamp.h"
#include "platform/host/write_fault.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zelto::platform {
namespace {

// Sizes and offsets are passed as int, so no position beyond this could be expressed.
constexpr std::int64_t largestSize = std::numeric_limits<int>::max();

struct stat StatusOf(const host::Handle& handle)
{
    // Cleared first, so that when fstat fails, as on a closed handle, the size reads as 0.
    struct stat status {};
    fstat(handle.Get(), &status);
    return status;
}

// Creating or emptying a file meets the protection. Opening one to update it is refused as for a read-only
// file, as a CD drive does, so that the opener goes on to read it; the critical record still tells why.
DosError ProtectedDriveRefusal(const host::Place& place, OpenMode mode)
{
    const bool updates = mode == OpenMode::Update || mode == OpenMode::UpdateOrCreate;
    return place.entry && !place.entry->IsFolder() && updates ? DosError::AccessDenied : DosError::Critical;
}

// The place of a file that may be opened in that mode.
Result<host::Place> Admit(std::string_view path, OpenMode mode)
{
    auto place = host::Locate(path, DosError::Critical);
    if (!place)
        return place;

    const auto& entry = place->entry;
    const bool writes = mode != OpenMode::Read;
    // The order of the tests decides which error is given. Reading a missing file on a protected
    // drive gives FileNotFound, and creating over a read-only file there gives Critical, because
    // the protection is tested before the file's own attribute.
    if (place->path.namesFolder)
        return DosError::PathNotFound;
    if (!entry && (mode == OpenMode::Read || mode == OpenMode::Update))
        return DosError::FileNotFound;
    if (entry && !entry->IsFolder() && entry->status.st_size > largestSize)
        return DosError::FileTooLarge;
    if (writes && host::RefusesWrites(place->path.drive))
        return ProtectedDriveRefusal(*place, mode);
    // Only the two modes that may create get this far without an entry.
    if (!entry) {
        if (const Status vacant = place->CheckVacant(); !vacant)
            return vacant.Error();
    } else if (entry->IsFolder() || (writes && entry->IsReadOnly())) {
        return DosError::AccessDenied;
    }
    return place;
}

// A write may take only part of the bytes: if 600 of 1000 go out, the next round sends the other
// 400 from 600 further on. An interrupted call is repeated, and one that writes nothing counts as
// a full disk.
Status WriteAll(const host::Handle& handle, off_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = pwrite(handle.Get(), bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written == 0 ? DosError::DiskFull : host::LastError(DosError::WriteFault);
        bytes.remove_prefix(written);
        offset += written;
    }
    return {};
}

Status Truncate(const host::Handle& handle, int size)
{
    return ftruncate(handle.Get(), size) == 0 ? Status() : host::LastError(DosError::WriteFault);
}

// Best effort: a FAT disk has neither owners nor modes, and only root can give a file away.
void CopyPermissions(const struct stat& from, const host::Handle& to)
{
    [[maybe_unused]] const bool owned =
        fchown(to.Get(), from.st_uid, from.st_gid) == 0 || fchown(to.Get(), -1, from.st_gid) == 0;
    // The mask lets only the read, write and execute bits through, so a set-user-ID bit is not
    // carried over.
    fchmod(to.Get(), from.st_mode & ACCESSPERMS);
}

} // namespace

// Times outside the range that a stamp can hold are moved to its nearest end. 15 March 2024,
// 14:30:45, gives the date 44 << 9 | 3 << 5 | 15 = 22639 and the time 14 << 11 | 30 << 5 | 22 =
// 29654. Seconds are halved, so it reads back as 14:30:44.
FileStamp ToStamp(const DateTime& time)
{
    const DateTime held = std::clamp(time, DateTime{1980, 1, 1, 0, 0, 0}, DateTime{2107, 12, 31, 23, 59, 59});
    return {.date = static_cast<std::uint16_t>((held.year - 1980) << 9 | held.month << 5 | held.day),
            .time = static_cast<std::uint16_t>(held.hour << 11 | held.minute << 5 | held.second / 2)};
}

// The fields are unpacked without a check: a stamp of zeros gives month 0 and day 0.
DateTime FromStamp(FileStamp stamp)
{
    return {.year = 1980 + (stamp.date >> 9),
            .month = stamp.date >> 5 & 0x0F,
            .day = stamp.date & 0x1F,
            .hour = stamp.time >> 11,
            .minute = stamp.time >> 5 & 0x3F,
            .second = (stamp.time & 0x1F) * 2};
}

Result<File> File::Open(std::string_view path, OpenMode mode)
{
    const auto place = Admit(path, mode);
    if (!place)
        return place.Error();

    const bool writes = mode != OpenMode::Read;
    // O_EXCL makes the open fail if another process has created the name since Admit looked, so
    // its file is not taken over. An existing file is emptied only by Create; the update modes
    // keep its contents.
    const int fresh = !place->entry ? O_CREAT | O_EXCL : mode == OpenMode::Create ? O_TRUNC : 0;
    const int flags = (writes ? O_RDWR : O_RDONLY) | fresh | O_NOFOLLOW | O_CLOEXEC;

    File file;
    file.path_ = place->path.Text();
    file.writable_ = writes;
    file.handle_ = host::Handle(openat(place->folder.Get(), place->HostName().c_str(), flags, DEFFILEMODE));
    if (!file.handle_)
        return host::LastError();
    // Only a file just created or emptied is stamped here. Opening one for update leaves its time
    // alone until something is written.
    if (fresh != 0)
        host::Touch(file.handle_.Get());
    return file;
}

int File::Size() const
{
    return static_cast<int>(std::min<std::int64_t>(StatusOf(handle_).st_size, largestSize));
}

// Repeats short and interrupted reads, so a count below the buffer's size means that the end of
// the file was reached.
Result<int> File::ReadInto(int offset, std::span<char> buffer) const
{
    if (!IsOpen())
        return DosError::InvalidHandle;

    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got =
            pread(handle_.Get(), &buffer[done], buffer.size() - done, offset + static_cast<off_t>(done));
        if (got == 0)
            break;
        if (got > 0)
            done += got;
        else if (errno != EINTR)
            return DosError::ReadFault;
    }
    return static_cast<int>(done);
}

Result<std::string> File::Read(int offset, int count) const
{
    if (offset < 0)
        return DosError::ReadFault;
    // The count is cut to what the file still holds: with a size of 100, offset 90 and count 20
    // give 10 bytes. An offset past the end gives an empty text and no error.
    std::string bytes(std::max(0, std::min(count, Size() - offset)), '\0');
    const auto got = ReadInto(offset, bytes);
    if (!got)
        return got.Error();
    bytes.resize(*got);
    return bytes;
}

Result<Mapping> File::Map() const
{
    if (!IsOpen())
        return DosError::InvalidHandle;
    const std::size_t size = Size();
    // mmap refuses a length of zero, so an empty file gets an empty mapping.
    if (size == 0)
        return Mapping{};

    void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, handle_.Get(), 0);
    if (start == MAP_FAILED)
        return DosError::ReadFault;
    // The shared pointer unmaps the memory when its last copy goes. The mapping does not need the
    // handle and stays valid after the File is closed.
    return Mapping{{static_cast<const char*>(start), size},
                   std::shared_ptr<void>(start, [size](void* mapped) { munmap(mapped, size); })};
}

Status File::Write(int offset, std::string_view bytes)
{
    // An empty write to a writable file succeeds here, without changing the file's time.
    if (const Status allowed = CheckWritable(offset, bytes.size()); !allowed || bytes.empty())
        return Record(allowed);

    // Handed to the fault injection, so that a simulated failure can leave part of the data
    // behind.
    const auto firstHalf = [&] {
        static_cast<void>(WriteAll(handle_, offset, bytes.substr(0, bytes.size() / 2)));
    };
    if (const Status injected = host::InjectedFault(path_, firstHalf); !injected)
        return Record(injected);

    // The size is noted before writing, so that a failed write can be cut back to it. This undoes
    // growth only: bytes already overwritten inside the old size stay changed.
    const int size = Size();
    const Status written = WriteAll(handle_, offset, bytes);
    // Half a record at the end would put every later one out of step.
    if (!written)
        static_cast<void>(Truncate(handle_, size));
    host::Touch(handle_.Get());
    return Record(written);
}

Status File::Append(std::string_view bytes)
{
    return Write(Size(), bytes);
}

Status File::Resize(int size)
{
    // The new size is checked as an offset with nothing to write, so a negative one is refused.
    // Growing is allowed, and the added part reads as zeros.
    Status status = CheckWritable(size, 0);
    if (status)
        status = host::InjectedFault(path_);
    if (status)
        status = Truncate(handle_, size);
    if (status)
        host::Touch(handle_.Get());
    return Record(status);
}

FileStamp File::Stamp() const
{
    return host::StampOf(StatusOf(handle_).st_mtime);
}

Status File::SetStamp(FileStamp stamp)
{
    return IsOpen() ? host::SetModified(handle_.Get(), FromStamp(stamp)) : DosError::InvalidHandle;
}

bool File::IsSameFile(const File& other) const
{
    // Both must be open, since two closed files would each give the same cleared status.
    return IsOpen() && other.IsOpen() && host::AreSame(StatusOf(handle_), StatusOf(other.handle_));
}

Status File::CheckWritable(int offset, std::size_t count) const
{
    if (!IsOpen())
        return DosError::InvalidHandle;
    if (!writable_)
        return DosError::AccessDenied;
    if (offset < 0)
        return DosError::WriteFault;
    // Added in 64 bits, because the sum can exceed an int: one byte at offset 2147483647 is
    // refused as DiskFull and does not wrap round.
    return offset + static_cast<std::int64_t>(count) <= largestSize ? Status() : DosError::DiskFull;
}

// A later success does not clear the failure, so Commit still learns of an early write that went
// wrong.
Status File::Record(Status status)
{
    if (!status)
        failure_ = status;
    return status;
}

struct Replacement::State {
    host::Place place;
    File contents;
    std::string temporary; // empty when there is none to remove

    // Removes the temporary file of a replacement that was not committed. The body runs before the
    // members are destroyed, so the folder's handle is still open.
    ~State()
    {
        if (!temporary.empty())
            unlinkat(place.folder.Get(), temporary.c_str(), 0);
    }
};

// The special members are defined here, below State, because unique_ptr needs the complete type to
// delete it.
Replacement::Replacement(std::unique_ptr<State> state) : state_(std::move(state)) {}
Replacement::Replacement(Replacement&& other) noexcept = default;
Replacement& Replacement::operator=(Replacement&& other) noexcept = default;
Replacement::~Replacement() = default;

Result<Replacement> Replacement::Begin(std::string_view path)
{
    auto place = Admit(path, OpenMode::Create);
    if (!place)
        return place.Error();

    // A rename asks nothing of the file itself, and must not get round what a write would be refused.
    const std::optional<host::Entry> old = place->entry;
    if (old && faccessat(place->folder.Get(), old->name.host.c_str(), W_OK, 0) != 0)
        return host::LastError();
    auto temporary =
        host::CreateTemporary(place->folder, old ? old->status.st_mode & ACCESSPERMS : DEFFILEMODE);
    if (!temporary)
        return temporary.Error();
    if (old)
        CopyPermissions(old->status, temporary->handle);
    host::Touch(temporary->handle.Get());

    auto state = std::make_unique<State>();
    state->contents.handle_ = std::move(temporary->handle);
    state->contents.path_ = place->path.Text();
    state->contents.writable_ = true;
    state->temporary = std::move(temporary->name);
    // Moved last, since the lines above still use the path and folder in it.
    state->place = std::move(*place);
    return Replacement(std::move(state));
}

File& Replacement::Contents()
{
    return state_->contents;
}

Status Replacement::Commit()
{
    auto& [place, contents, temporary] = *state_;
    // An empty name means that the replacement has already been committed, so a second Commit is
    // refused.
    if (temporary.empty() || !contents.IsOpen())
        return DosError::InvalidHandle;
    if (!contents.failure_)
        return contents.failure_;
    if (const Status injected = host::InjectedFault(contents.path_); !injected)
        return injected;

    const int folder = place.folder.Get();
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete contents. A failure here is recorded, so a repeated Commit returns it
    // again.
    if (fsync(contents.handle_.Get()) != 0 ||
        renameat(folder, temporary.c_str(), folder, place.HostName().c_str()) != 0)
        return contents.Record(host::LastError(DosError::WriteFault));
    // The temporary name no longer exists after the rename, and clearing it tells the destructor
    // that there is nothing to remove.
    temporary.clear();
    return {};
}

Result<std::string> ReadFile(std::string_view path)
{
    const auto file = File::Open(path, OpenMode::Read);
    if (!file)
        return file.Error();
    return file->Read(0, file->Size());
}

Status ReplaceFile(std::string_view path, std::string_view contents)
{
    auto replacement = Replacement::Begin(path);
    if (!replacement)
        return replacement.Error();
    const Status written = replacement->Contents().Write(0, contents);
    // If the write failed, the temporary file is removed on return and the old file remains. Empty
    // contents are committed too and leave an empty file.
    return written ? replacement->Commit() : written;
}

} // namespace zelto::platform
