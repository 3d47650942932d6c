/*
 * Turns a comma-separated list of items into a Faults record, or into nothing as soon as one item
 * is unknown or malformed. Each helper cuts its piece off the front of a string_view and leaves
 * the remainder for the next step. Bare words set a flag; other items are split at '=' and their
 * value goes to a parser that writes straight into the record.
 */
#include "platform/link/faults.h"

#include "platform/code_page.h"

#include <algorithm>
#include <charconv>

namespace zelto::platform::link {
namespace {

// Takes off the text up to a separator, and the separator too.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and removing one character more would run past
    // its end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number, int base = 10)
{
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number, base);
    // The whole text has to be used up: "3x" fails at the x, and "1FF" in base 16 overflows a
    // byte-sized number.
    return parsed.ec == std::errc() && parsed.ptr == end && !text.starts_with('-');
}

bool ParsePath(std::string_view text, Faults& faults)
{
    const auto path = FromUtf8(text);
    // A path as long as the array is refused too, so a NUL always follows it.
    if (!path || path->size() >= faults.path.size())
        return false;
    faults.path = {};
    std::ranges::copy(*path, faults.path.begin());
    return true;
}

bool ParsePrinter(std::string_view text, Faults& faults)
{
    // "28@100*2" leaves "2" in text and "28@100" in head; the second cut gives status 0x28 and
    // leaves "100".
    std::string_view head = TakeUntil(text, '*');
    const std::string_view status = TakeUntil(head, '@');
    return ParseNumber(status, faults.printerStatus, 16) &&
           ParseNumber(head.empty() ? "0" : head, faults.printerAfterBytes) &&
           ParseNumber(text.empty() ? "1" : text, faults.printerTimes);
}

bool ParseItem(std::string_view item, Faults& faults)
{
    if (item == "novoice") {
        faults.voiceAbsent = true;
        return true;
    }
    if (item == "nosound") {
        faults.soundAbsent = true;
        return true;
    }
    const std::string_view name = TakeUntil(item, '=');
    if (name == "path")
        return ParsePath(item, faults);
    if (name == "write")
        return ParseNumber(item, faults.failWrite);
    if (name == "full")
        return ParseNumber(item, faults.diskFullFrom);
    if (name == "kill")
        return ParseNumber(item, faults.killAtWrite);
    return name == "printer" && ParsePrinter(item, faults);
}

} // namespace

std::optional<Faults> ParseFaults(std::string_view text)
{
    Faults faults;
    while (!text.empty()) {
        // A comma at the end is accepted, but an empty item between two commas fails.
        if (!ParseItem(TakeUntil(text, ','), faults))
            return std::nullopt;
    }
    return faults;
}

} // namespace zelto::platform::link
