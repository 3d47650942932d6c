/*
 * Converts between the host's time and local calendar dates, and dates files through their open
 * descriptors. Touch corrects the date after a write when the machine's clock differs from the
 * host's.
 */
#include "platform/host/stamp.h"

#include "platform/host/root.h"

#include <array>

#include <sys/stat.h>

namespace zelto::platform::host {
namespace {

DateTime Local(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    // The C library counts years from 1900 and months from 0: 95 and 0 are January 1995.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace

FileStamp StampOf(std::time_t time)
{
    return ToStamp(Local(time));
}

Status SetModified(int descriptor, const DateTime& time)
{
    // With -1, mktime itself finds out whether summer time applies on that date.
    std::tm local{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - 1900,
                  .tm_isdst = -1};
    // UTIME_OMIT leaves the time of the last access alone.
    const std::array<timespec, 2> accessedAndModified{
        {{.tv_nsec = UTIME_OMIT}, {.tv_sec = std::mktime(&local)}}};
    return futimens(descriptor, accessedAndModified.data()) == 0 ? Status() : LastError();
}

void Touch(int descriptor)
{
    // Only its owner may date a file; anyone else's write still counts, with the host's date.
    if (const DateTime now = LocalTime(); now != Local(std::time(nullptr)))
        static_cast<void>(SetModified(descriptor, now));
}

} // namespace zelto::platform::host
