// Open files, named by DOS paths. Offsets count from 0, nothing is buffered, and a write is complete or
// an error. A file of 2 GiB or more is refused, so an int holds every size.
#pragma once

#include "platform/clock.h"
#include "platform/host/handle.h"
#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zelto::platform {

// A DOS date and time: local, in steps of two seconds. Later stamps compare greater.
struct FileStamp {
    std::uint16_t date = 0;
    std::uint16_t time = 0;

    auto operator<=>(const FileStamp&) const = default;
};

FileStamp ToStamp(const DateTime& time);
DateTime FromStamp(FileStamp stamp);

// Bytes that stay valid for as long as a copy of the owner lives.
struct Mapping {
    std::string_view bytes;
    std::shared_ptr<const void> owner;
};

enum class OpenMode {
    Read,
    Update,         // reading and writing a file that exists
    UpdateOrCreate, // an existing file keeps its bytes and its stamp
    Create,         // an existing file is emptied
};

class File {
public:
    static Result<File> Open(std::string_view path, OpenMode mode);

    File() = default; // not open

    bool IsOpen() const { return static_cast<bool>(handle_); }
    const std::string& Path() const { return path_; }
    int Size() const;

    // Fewer bytes than asked only at the end of the file.
    Result<int> ReadInto(int offset, std::span<char> buffer) const;
    Result<std::string> Read(int offset, int count) const;

    // All of it, fetched only where it is looked at. Meanwhile the file may be replaced, but not shortened.
    Result<Mapping> Map() const;

    Status Write(int offset, std::string_view bytes);
    Status Append(std::string_view bytes);
    Status Resize(int size);

    // Every write stamps the file with LocalTime, so SetStamp comes last.
    FileStamp Stamp() const;
    Status SetStamp(FileStamp stamp);

    bool IsSameFile(const File& other) const;

private:
    friend class Replacement;

    Status CheckWritable(int offset, std::size_t count) const;
    Status Record(Status status);

    host::Handle handle_;
    std::string path_;
    bool writable_ = false;
    Status failure_; // of any write so far
};

// The one way to rewrite a whole file: the new contents are written beside it, and Commit flushes them and
// renames them over it, keeping its long host name and its permissions. Without Commit nothing changes.
class Replacement {
public:
    // The file need not exist yet; a read-only one is refused.
    static Result<Replacement> Begin(std::string_view path);

    Replacement(Replacement&& other) noexcept;
    Replacement& operator=(Replacement&& other) noexcept;
    ~Replacement();

    File& Contents();

    // Refused once a write to the contents has failed.
    Status Commit();

private:
    struct State;
    explicit Replacement(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

Result<std::string> ReadFile(std::string_view path);

// A Replacement in one call.
Status ReplaceFile(std::string_view path, std::string_view contents);

} // namespace zelto::platform
