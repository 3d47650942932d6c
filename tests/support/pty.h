// The far end of a serial line, on a pseudo-terminal: a synthesiser, a modem or another computer.
//
//     Pty line;
//     line.AnswerLikeModem();
//     machine.Run({.program = "VUVOVED", .options = {"--com", line.AsPort(1)}});
//     EXPECT_THAT(line.Received(), HasSubstr("AT"));
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zelto::test {

class Pty {
public:
    // Listens from now on, through any number of openings and closings of the port.
    Pty();
    ~Pty();

    const std::string& Path() const;

    // The value of the launcher's --com option.
    std::string AsPort(int number) const;

    // All that has been written to the port so far; Take also forgets it.
    std::string Received();
    std::string TakeReceived();

    // For a test that runs beside the program. False when the bytes have not come within ten seconds.
    bool WaitFor(std::string_view bytes);

    // Any amount, even before the port is opened: it goes out as fast as the program reads it.
    void Send(std::string_view bytes);

    // Sends `reply` each time that `prompt` arrives.
    void Answer(std::string_view prompt, std::string_view reply);

    // Echoes each line that begins with AT and says OK.
    void AnswerLikeModem();

    // While stalled, the port takes no byte at all.
    void Stall();
    void Resume();

    // Breaks the line for good.
    void HangUp();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zelto::test
