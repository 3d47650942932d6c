// Serial ports: raw, 8 data bits, no parity, 1 stop bit. To wait for bytes, see wait.h.
#pragma once

#include "platform/host/handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::platform {

enum class PortError { None = 0, Timeout = 24, InputOutput = 57 };

bool SerialPortExists(int number);

// True only the first time in a run of the launcher that it is asked for that port: a device that does not
// answer there is then announced once, and not again by every program that starts.
bool FirstToTellOfSilence(int number);

class SerialPort {
public:
    // Nothing when the port is not mapped or does not open: to the programs, a time-out.
    static std::optional<SerialPort> Open(int number, int baud);

    // Times out after a second without progress.
    [[nodiscard]] PortError Write(std::string_view bytes);

    // The bytes that have arrived, perhaps none; nothing when the line has failed.
    std::optional<std::string> Read(int atMost = 4096);

    int Descriptor() const { return line_.Get(); }

private:
    explicit SerialPort(host::Handle line) : line_(std::move(line)) {}

    host::Handle line_;
};

} // namespace zelto::platform
