/*
 * Finds the device mapped to a port number, opens it raw and without blocking, and moves bytes
 * through it. Open is the way to get a SerialPort, which then owns the handle. Read and Write turn
 * the system's error codes into the few outcomes that callers tell apart.
 */
#include "platform/serial.h"

#include "platform/link/devices.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace zelto::platform {
namespace {

struct Rate {
    int baud;
    speed_t speed;
};

constexpr auto rates = std::to_array<Rate>({{75, B75},
                                            {110, B110},
                                            {150, B150},
                                            {300, B300},
                                            {600, B600},
                                            {1200, B1200},
                                            {1800, B1800},
                                            {2400, B2400},
                                            {4800, B4800},
                                            {9600, B9600},
                                            {19200, B19200},
                                            {38400, B38400},
                                            {57600, B57600},
                                            {115200, B115200}});

// Starts from the line's present settings, so what is not touched here stays as it was.
bool MakeRaw(const host::Handle& line, speed_t speed)
{
    termios settings{};
    if (tcgetattr(line.Get(), &settings) != 0)
        return false;
    cfmakeraw(&settings);
    // cfmakeraw leaves these flags alone: software flow control would swallow or inject bytes, and
    // the next line does away with a second stop bit and hardware flow control.
    settings.c_iflag &= ~(IXOFF | IXANY | INPCK);
    settings.c_cflag &= ~(CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem's control lines, so a device without carrier still works; CREAD
    // turns the receiver on.
    settings.c_cflag |= CLOCAL | CREAD;
    return cfsetspeed(&settings, speed) == 0 && tcsetattr(line.Get(), TCSANOW, &settings) == 0;
}

} // namespace

bool SerialPortExists(int number)
{
    return !link::Mapping(link::SharedDevices().serialPorts, number).empty();
}

bool FirstToTellOfSilence(int number)
{
    std::array<bool, link::portCount>& told = link::SharedDevices().silenceTold;
    // Port 1 uses element 0. A number out of range gives true without touching the array;
    // otherwise exchange marks the port and returns the old mark, so the second call gives false.
    return number < 1 || number > link::portCount || !std::exchange(told[number - 1], true);
}

std::optional<SerialPort> SerialPort::Open(int number, int baud)
{
    const std::string device(link::Mapping(link::SharedDevices().serialPorts, number));
    // The rate has to match exactly: 14400 is not in the table, and Open then returns nothing.
    const auto* rate = std::ranges::find(rates, baud, &Rate::baud);
    if (device.empty() || rate == rates.end())
        return std::nullopt;

    // O_NONBLOCK keeps both the opening and later reads from waiting; O_NOCTTY keeps the line from
    // becoming the controlling terminal.
    host::Handle line(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!line || !MakeRaw(line, rate->speed))
        return std::nullopt;
    return SerialPort(std::move(line));
}

PortError SerialPort::Write(std::string_view bytes)
{
    const int error = host::Send(line_, bytes, std::chrono::seconds(1)).error;
    return error == 0 ? PortError::None : error == ETIMEDOUT ? PortError::Timeout : PortError::InputOutput;
}

std::optional<std::string> SerialPort::Read(int atMost)
{
    // A read of zero bytes would return 0, which is taken below for a failed line.
    if (atMost <= 0)
        return "";
    std::string bytes(atMost, '\0');
    const ssize_t got = read(line_.Get(), bytes.data(), bytes.size());
    if (got > 0)
        return bytes.substr(0, got);
    // Nothing has arrived yet, or a signal cut the call short: the line is still good.
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return "";
    return std::nullopt;
}

} // namespace zelto::platform
