// Runs programs and answers their requests. A child run is served within its parent's request, so the
// programs that wait for a child are simply the frames of this thread's stack.
#pragma once

#include "launcher/event_loop.h"
#include "launcher/print_command.h"
#include "launcher/programs.h"
#include "platform/link/wire.h"

#include <functional>
#include <optional>
#include <ostream>

namespace zelto::launcher {

namespace request = platform::link::request;

class Server {
public:
    Server(Hardware& hardware, EventLoop& loop, std::vector<std::filesystem::path> programFolders,
           std::ostream& errors);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The print commands that are still at work end here, however the run ends.
    ~Server();

    // Where the user goes on when a program dies: the main menu, started afresh.
    struct Recovery {
        Program mainMenu;
        std::function<void()> writeHandOver; // the menu's own; throws std::filesystem::filesystem_error
    };

    // Runs the first program and all that it leads to, lets the sounds finish, and gives the last status.
    // Without a recovery, a program that dies ends the run.
    int RunToEnd(const Program& program, const std::vector<std::string>& arguments,
                 const std::optional<Recovery>& recovery = std::nullopt);

    // What a program leaves to be seen to after its end.
    struct LastWishes {
        std::optional<Program> successor;
        std::optional<std::string> runTimeMessage;
        std::vector<PrintCommand> printJobs;
        bool otherBuild = false; // it was not served at all
    };

    // Answers one program until it closes its connection.
    LastWishes Serve(int connection);

private:
    struct Call {
        int connection;
        const platform::link::Message& message;
        LastWishes& wishes;
    };

    platform::RunResult Run(Program program, std::vector<std::string> arguments);
    void FollowPrintJobs(const std::vector<PrintCommand>& justEnded);
    bool EndPrintCommands();
    void Say(std::string_view text);
    void StopSpeech();
    void SayWhole(std::string_view text);
    void Announce(std::string_view trouble);
    bool Recover(const Recovery& recovery);

    platform::Wake Handle(const request::Wait& wait, const Call& call);
    std::optional<platform::Key> Handle(request::PollKey, const Call&);
    std::optional<platform::Key> Handle(request::PeekKey, const Call&);
    void Handle(request::GiveBackKey, const Call&);
    void Handle(request::HandOverKeys, const Call& call);
    std::optional<platform::Key> Handle(request::TakeHandedOverKey, const Call&);
    void Handle(request::FlushKeys, const Call&);
    bool Handle(request::TakePrintScreen, const Call&);
    bool Handle(request::TakePause, const Call&);
    void Handle(request::PollMouse, const Call&);
    void Handle(request::LastGlance, const Call&);
    void Handle(request::Say, const Call& call);
    void Handle(request::StopSpeech, const Call&);
    std::optional<std::size_t> Handle(request::SpeechPosition, const Call&);
    void Handle(const request::Tone& tone, const Call&);
    bool Handle(request::SoundPresent, const Call&);
    void Handle(request::QueueSound, const Call& call);
    platform::Seconds Handle(request::SoundQueued, const Call&);
    void Handle(request::PauseSound pause, const Call&);
    void Handle(request::StopSound, const Call&);
    bool Handle(request::CdDrivePresent, const Call&);
    platform::CdState Handle(request::ReadCd, const Call&);
    platform::CdError Handle(request::PlayCd play, const Call&);
    platform::CdError Handle(request::StopCd, const Call&);
    platform::CdError Handle(request::ResumeCd, const Call&);
    bool Handle(request::StartPrintCommand start, const Call& call);
    bool Handle(request::IsInstalled, const Call& call);
    platform::RunResult Handle(request::Run, const Call& call);
    bool Handle(request::SetSuccessor, const Call& call);
    void Handle(request::Stop, const Call& call);
    std::optional<int> Handle(request::LookAtAlarm look, const Call&);
    void Handle(request::CountAlarmFrom count, const Call&);
    void Handle(request::ForgetAlarm, const Call&);

    Hardware& hardware_;
    EventLoop& loop_;
    std::vector<std::filesystem::path> programFolders_;
    std::vector<std::string> environment_ = ProgramEnvironment();
    std::vector<PrintCommand> printing_; // for programs that have ended
    std::vector<PrintCommand> commands_; // all that were started
    std::ostream& errors_;
    int started_ = 0; // programs, child runs included

    // Minutes of the day: what the alarm was set for, and when it was last looked at.
    struct AlarmLook {
        int alarm = 0;
        int at = 0;
    };
    std::optional<AlarmLook> alarmLook_;
};

} // namespace zelto::launcher
