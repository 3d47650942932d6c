// What a file operation gives back: its value, or the DOS number of the error.
#pragma once

#include <optional>
#include <utility>

namespace zelto::platform {

enum class DosError {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    InvalidDrive = 15,
    NotSameDevice = 17,
    WriteFault = 29,
    ReadFault = 30,
    SharingViolation = 32,
    DiskFull = 39,
    NetworkPathNotFound = 53,
    NetworkAccessDenied = 65,
    NetworkNameNotFound = 67,
    FolderFull = 82,
    Critical = 83,      // TakeCriticalError tells which
    FileTooLarge = 255, // DOS has no number for it: its files were smaller
};

class [[nodiscard]] Status {
public:
    Status(DosError error = DosError::None) : error_(error) {}

    explicit operator bool() const { return error_ == DosError::None; }
    DosError Error() const { return error_; }

private:
    DosError error_;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(DosError error) : error_(error) {}

    explicit operator bool() const { return value_.has_value(); }
    DosError Error() const { return error_; }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T ValueOr(T fallback) const { return value_.value_or(std::move(fallback)); }

private:
    std::optional<T> value_;
    DosError error_ = DosError::None;
};

} // namespace zelto::platform
