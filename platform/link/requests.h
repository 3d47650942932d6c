// All that a program can ask of the launcher. Every request is answered before the program goes on.
//
// To add one: declare it here with its Reply, list it in Request, and give the launcher's Server a Handle for
// it. Both travel as plain bytes, so whatever has no fixed size goes beside the request, as its payload.
#pragma once

#include "platform/cd.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/wait.h"

#include <variant>

namespace zelto::platform::link {

template <typename Result = std::monostate>
struct Answered {
    using Reply = Result;
};

namespace request {

// The descriptor of a serial port may come with it. The end of the tones is reported as Wake::SpeechEnd.
struct Wait : Answered<Wake> {
    bool input = false;
    bool speechEnd = false;
    bool tonesEnd = false;
    std::optional<Instant> deadline;
    bool playing = false;
};

struct PollKey : Answered<std::optional<Key>> {};
struct PeekKey : Answered<std::optional<Key>> {};
struct GiveBackKey : Answered<> {};
struct HandOverKeys : Answered<> {}; // payload: the keys, two bytes each, oldest first
struct TakeHandedOverKey : Answered<std::optional<Key>> {};
struct FlushKeys : Answered<> {};
struct TakePrintScreen : Answered<bool> {};
struct TakePause : Answered<bool> {};
struct PollMouse : Answered<> {};
struct LastGlance : Answered<> {};

struct Say : Answered<> {}; // payload: the text
struct StopSpeech : Answered<> {};
struct SpeechPosition : Answered<std::optional<std::size_t>> {};

struct Tone : Answered<> {
    double hertz = 0;
    Seconds duration{};
};

struct SoundPresent : Answered<bool> {};
struct QueueSound : Answered<> {}; // payload: the frames
struct SoundQueued : Answered<Seconds> {};
struct StopSound : Answered<> {};

struct PauseSound : Answered<> {
    bool paused = false;
};

struct CdDrivePresent : Answered<bool> {};
struct ReadCd : Answered<CdState> {};
struct StopCd : Answered<CdError> {};
struct ResumeCd : Answered<CdError> {};

struct PlayCd : Answered<CdError> {
    int address = 0;
};

// The descriptor from which the job is to be read comes with it.
struct StartPrintCommand : Answered<bool> {
    int printer = 0;
};

struct IsInstalled : Answered<bool> {};  // payload: the name
struct Run : Answered<RunResult> {};     // payload: the name and the arguments in UTF-8, a line each
struct SetSuccessor : Answered<bool> {}; // payload: the name of the program that starts when this one ends
struct Stop : Answered<> {};             // payload: the run-time message

// The minute of the day of the previous look at the alarm set for that minute, if this run made one.
struct LookAtAlarm : Answered<std::optional<int>> {
    int minute = 0;
};

// As though the alarm set for that minute was looked at in the minute `from`.
struct CountAlarmFrom : Answered<> {
    int minute = 0;
    int from = 0;
};

struct ForgetAlarm : Answered<> {};

} // namespace request

using Request = std::variant<
    request::Wait, request::PollKey, request::PeekKey, request::GiveBackKey, request::HandOverKeys,
    request::TakeHandedOverKey, request::FlushKeys, request::TakePrintScreen, request::TakePause,
    request::PollMouse, request::LastGlance, request::Say, request::StopSpeech, request::SpeechPosition,
    request::Tone, request::SoundPresent, request::QueueSound, request::SoundQueued, request::StopSound,
    request::PauseSound, request::CdDrivePresent, request::ReadCd, request::StopCd, request::ResumeCd,
    request::PlayCd, request::StartPrintCommand, request::IsInstalled, request::Run, request::SetSuccessor,
    request::Stop, request::LookAtAlarm, request::CountAlarmFrom, request::ForgetAlarm>;

static_assert(std::is_trivially_copyable_v<Request>);

} // namespace zelto::platform::link
