// Parallel printers, numbered from 1. A job is all that one program prints, and ends with that program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelto::platform {

// The status byte of a PC BIOS.
struct PrinterStatus {
    std::uint8_t bits = 0;

    bool TimedOut() const { return (bits & 0x01) != 0; }
    bool InputOutputError() const { return (bits & 0x08) != 0; }
    bool Selected() const { return (bits & 0x10) != 0; }
    bool OutOfPaper() const { return (bits & 0x20) != 0; }
    bool Failed() const { return TimedOut() || InputOutputError() || OutOfPaper(); }
};

struct Printed {
    std::size_t count = 0; // the bytes taken; the rest are to be sent again
    PrinterStatus status;
};

PrinterStatus AskPrinter(int number);
PrinterStatus InitialisePrinter(int number);

// Sends bytes until one fails. One that waits five seconds times out; a printer that has taken nothing for
// ten, since the last byte or since it was initialised, is not ready.
Printed SendToPrinter(int number, std::string_view bytes);

} // namespace zelto::platform
