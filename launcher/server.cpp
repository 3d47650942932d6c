#include "launcher/server.h"

#include "launcher/errors.h"
#include "launcher/process.h"
#include "platform/code_page.h"

#include <sstream>
#include <utility>

namespace zelto::launcher {

using platform::RunResult;
using Outcome = RunResult::Outcome;
using platform::link::Greeted;

namespace {

constexpr int didNotStartStatus = 126;
constexpr double restHertz = 32767;
constexpr int minutesInAnHour = 60;

// The user waits this long for a print command's verdict; a slower one's is told when a later program ends.
constexpr platform::Seconds printPatience(2);

} // namespace

Server::Server(Hardware& hardware, EventLoop& loop, std::vector<std::filesystem::path> programFolders,
               std::ostream& errors)
    : hardware_(hardware), loop_(loop), programFolders_(std::move(programFolders)), errors_(errors)
{
}

Server::~Server()
{
    EndPrintCommands();
}

int Server::RunToEnd(const Program& program, const std::vector<std::string>& arguments,
                     const std::optional<Recovery>& recovery)
{
    RunResult result = Run(program, arguments);
    if (result.outcome == Outcome::DidNotStart)
        Announce("Impossibile avviare il programma " + program.name + ".");

    // A main menu that dies again before it has led anywhere would die at every start.
    for (int startedBefore = -1; recovery && result.outcome == Outcome::Crashed &&
                                 started_ != startedBefore + 1 && Recover(*recovery);) {
        startedBefore = started_;
        result = Run(recovery->mainMenu, {});
        if (result.outcome == Outcome::DidNotStart)
            Announce("Impossibile avviare il programma " + recovery->mainMenu.name + ".");
    }

    if (EndPrintCommands())
        Announce("La stampa non è riuscita: il comando di stampa non aveva finito."_it);
    loop_.Wait({{.speechEnd = true}});
    loop_.Wait({{.tonesEnd = true}});
    loop_.NoteEnd(result.exitCode);
    return result.exitCode;
}

RunResult Server::Run(Program program, std::vector<std::string> arguments)
{
    for (bool first = true;; first = false) {
        loop_.NoteStart(program.name, arguments);
        Process process(program.file, std::exchange(arguments, {}), environment_, hardware_.Mapping());
        if (!process.Running()) {
            if (first)
                return {Outcome::DidNotStart, didNotStartStatus};
            Announce("Impossibile avviare il programma " + program.name + ".");
            return {Outcome::Crashed, didNotStartStatus};
        }

        ++started_;
        const LastWishes wishes = Serve(process.Connection());
        const Ending ending = process.Reap();
        FollowPrintJobs(wishes.printJobs);
        if (wishes.otherBuild) {
            Announce("Impossibile avviare il programma " + program.name +
                     ": viene da un'altra versiòne di ZELTO."_it);
            return {Outcome::Crashed, didNotStartStatus};
        }
        if (ending.killed || wishes.runTimeMessage) {
            Announce(wishes.runTimeMessage.value_or("Il programma " + program.name +
                                                    " si è interrotto per un errore."_it));
            return {Outcome::Crashed, ending.status};
        }
        if (!wishes.successor)
            return {Outcome::Ended, ending.status};
        program = *wishes.successor;
    }
}

Server::LastWishes Server::Serve(int connection)
{
    LastWishes wishes;
    loop_.AwaitRequest(connection);
    if (const Greeted greeted = platform::link::ReceiveGreeting(connection); greeted != Greeted::SameBuild) {
        wishes.otherBuild = greeted == Greeted::OtherBuild;
        return wishes;
    }
    for (;;) {
        loop_.AwaitRequest(connection);
        const auto message = platform::link::ReceiveMessage(connection);
        if (!message)
            return wishes;

        const Call call{connection, *message, wishes};
        const auto answer = [&]<typename Kind>(const Kind& request) {
            typename Kind::Reply reply{};
            if constexpr (std::is_same_v<typename Kind::Reply, std::monostate>)
                Handle(request, call);
            else
                reply = Handle(request, call);
            hardware_.PublishInput();
            platform::link::SendBytes(connection, &reply, sizeof reply);
        };
        std::visit(answer, message->request);
    }
}

void Server::FollowPrintJobs(const std::vector<PrintCommand>& justEnded)
{
    for (const PrintCommand& command : justEnded) {
        command.Await(printPatience);
        printing_.push_back(command);
    }

    bool failed = false;
    std::erase_if(printing_, [&](const PrintCommand& command) {
        const PrintCommand::Progress progress = command.Await(platform::Seconds(0));
        failed = failed || progress == PrintCommand::Progress::Failed;
        return progress != PrintCommand::Progress::Working;
    });
    if (failed)
        Announce("La stampa non è riuscita: il comando di stampa ha dato un errore."_it);
}

// Those that have finished their job had the time to, when their programs ended. Whether one was ended.
bool Server::EndPrintCommands()
{
    bool ended = false;
    for (const PrintCommand& command : std::exchange(commands_, {})) {
        ended = ended || command.Await(platform::Seconds(0)) == PrintCommand::Progress::Working;
        command.End();
    }
    return ended;
}

void Server::Say(std::string_view text)
{
    loop_.Sound().Say(text, hardware_.State().voice);
    loop_.NoteSpeech(text);
}

void Server::StopSpeech()
{
    loop_.Sound().StopSpeech();
    loop_.NoteSpeechStopped();
}

// The user cannot see a message, and the program that goes on would cut it short: it is heard to its end.
void Server::SayWhole(std::string_view text)
{
    StopSpeech();
    Say(text);
    loop_.Wait({{.speechEnd = true}});
}

void Server::Announce(std::string_view trouble)
{
    Complain(errors_, platform::ToUtf8(trouble));
    SayWhole(trouble);
}

// The originals that the dead program left aside are offered back there, as after any run cut short.
bool Server::Recover(const Recovery& recovery)
{
    try {
        recovery.writeHandOver();
    } catch (const std::filesystem::filesystem_error& error) {
        Complain(errors_, error.what());
        return false;
    }
    SayWhole("Ritorno al menù principàle."_it);
    return true;
}

platform::Wake Server::Handle(const request::Wait& wait, const Call& call)
{
    return loop_.Wait({wait, call.message.descriptor.Get(), call.connection});
}

std::optional<platform::Key> Server::Handle(request::PollKey, const Call&)
{
    return hardware_.Keys().Poll();
}

std::optional<platform::Key> Server::Handle(request::PeekKey, const Call&)
{
    return hardware_.Keys().Peek();
}

void Server::Handle(request::GiveBackKey, const Call&)
{
    hardware_.Keys().GiveBack();
}

void Server::Handle(request::HandOverKeys, const Call& call)
{
    const std::string_view bytes = call.message.payload;
    std::vector<platform::Key> keys;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        keys.push_back({static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1])});
    hardware_.Keys().HandOver(keys);
}

std::optional<platform::Key> Server::Handle(request::TakeHandedOverKey, const Call&)
{
    return hardware_.Keys().TakeHandedOver();
}

void Server::Handle(request::FlushKeys, const Call&)
{
    hardware_.Keys().Flush();
}

bool Server::Handle(request::TakePrintScreen, const Call&)
{
    return hardware_.Keys().TakePrintScreen();
}

bool Server::Handle(request::TakePause, const Call&)
{
    return hardware_.Keys().TakePause();
}

void Server::Handle(request::PollMouse, const Call&)
{
    hardware_.PollMouse();
}

void Server::Handle(request::LastGlance, const Call&)
{
    loop_.NoteLastGlance();
}

void Server::Handle(request::Say, const Call& call)
{
    Say(call.message.payload);
}

void Server::Handle(request::StopSpeech, const Call&)
{
    StopSpeech();
}

std::optional<std::size_t> Server::Handle(request::SpeechPosition, const Call&)
{
    return loop_.Sound().SpeechPosition();
}

void Server::Handle(const request::Tone& tone, const Call&)
{
    loop_.Sound().Tone(tone.hertz == restHertz ? 0 : tone.hertz, tone.duration);
    loop_.NoteTone(tone.hertz, tone.duration);
}

bool Server::Handle(request::StartPrintCommand start, const Call& call)
{
    const std::string_view printer =
        platform::link::Mapping(hardware_.State().devices.printers, start.printer);
    if (!printer.starts_with('|'))
        return false;
    const auto command = PrintCommand::Start(std::string(printer.substr(1)), call.message.descriptor.Get());
    if (command) {
        call.wishes.printJobs.push_back(*command);
        commands_.push_back(*command);
    }
    return command.has_value();
}

bool Server::Handle(request::IsInstalled, const Call& call)
{
    return FindProgram(programFolders_, call.message.payload).has_value();
}

RunResult Server::Handle(request::Run, const Call& call)
{
    std::istringstream lines(call.message.payload);
    std::string name;
    std::getline(lines, name);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(lines, argument);)
        arguments.push_back(argument);

    const auto program = FindProgram(programFolders_, name);
    return program ? Run(*program, std::move(arguments)) : RunResult{.outcome = Outcome::NotInstalled};
}

bool Server::Handle(request::SetSuccessor, const Call& call)
{
    call.wishes.successor = FindProgram(programFolders_, call.message.payload);
    return call.wishes.successor.has_value();
}

void Server::Handle(request::Stop, const Call& call)
{
    call.wishes.runTimeMessage = call.message.payload;
}

std::optional<int> Server::Handle(request::LookAtAlarm look, const Call&)
{
    const platform::DateTime now = hardware_.State().clock.LocalTime();
    const auto previous =
        std::exchange(alarmLook_, AlarmLook{look.minute, now.hour * minutesInAnHour + now.minute});
    return previous && previous->alarm == look.minute ? std::optional(previous->at) : std::nullopt;
}

void Server::Handle(request::CountAlarmFrom count, const Call&)
{
    alarmLook_ = AlarmLook{count.minute, count.from};
}

void Server::Handle(request::ForgetAlarm, const Call&)
{
    alarmLook_.reset();
}

} // namespace zelto::launcher
