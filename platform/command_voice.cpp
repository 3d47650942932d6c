#include "platform/command_voice.h"

#include "platform/keyboard.h"
#include "platform/voice.h"
#include "platform/wait.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zelto::platform {
namespace {

enum class Interruption { AnyKey, EscOnly, Never };

Interruption interruption = Interruption::AnyKey;

constexpr std::uint8_t escape = 0x1B;
constexpr Seconds betweenGlances{0.005};

// This driver's scale of volumes starts two units above the other's.
constexpr int volumeOffset = 2;

// The values that stand for the slowest and the fastest speed.
struct Scale {
    int slowest;
    int fastest;
};

// A tone is known by its mean pitch, "AM", and each has its own scale of speeds, "VM".
struct Preset {
    int meanPitch;
    Scale speeds;
    Scale rates;
    int intonation;
    int pitch;
    int timbre;
};

constexpr std::array presets{
    Preset{
        .meanPitch = -3, .speeds = {-46, 100}, .rates = {50, 170}, .intonation = 5, .pitch = -3, .timbre = 0},
    Preset{
        .meanPitch = 0, .speeds = {-90, 100}, .rates = {50, 170}, .intonation = 10, .pitch = 1, .timbre = 1},
    Preset{
        .meanPitch = 8, .speeds = {-3, 102}, .rates = {120, 200}, .intonation = 4, .pitch = 6, .timbre = 3},
    Preset{
        .meanPitch = 13, .speeds = {-65, 87}, .rates = {46, 146}, .intonation = 2, .pitch = 30, .timbre = 4},
};

// The number that follows a name such as " VM".
std::optional<int> Parameter(std::string_view command, std::string_view name)
{
    const std::size_t start = command.find(name);
    if (start == std::string_view::npos)
        return std::nullopt;
    command.remove_prefix(start + name.size());
    if (command.starts_with('+'))
        command.remove_prefix(1);

    std::int16_t value = 0;
    if (std::from_chars(command.begin(), command.end(), value).ec != std::errc{})
        return std::nullopt;
    return value;
}

int Rate(const Preset& preset, int speed)
{
    const double share =
        1.0 * (speed - preset.speeds.slowest) / (preset.speeds.fastest - preset.speeds.slowest);
    return static_cast<int>(std::lround(std::lerp(preset.rates.slowest, preset.rates.fastest, share)));
}

void ChangeVoice(std::string_view command)
{
    VoiceSettings voice = CurrentVoice();
    if (const auto volume = Parameter(command, " GM"))
        voice.volume = *volume - volumeOffset;

    if (const auto meanPitch = Parameter(command, " AM")) {
        const Preset preset = std::ranges::min(
            presets, {}, [&](const Preset& candidate) { return std::abs(candidate.meanPitch - *meanPitch); });
        voice.intonation = preset.intonation;
        voice.pitch = preset.pitch;
        voice.timbre = preset.timbre;
        if (const auto speed = Parameter(command, " VM"))
            voice.rate = Rate(preset, *speed);
    }
    SetVoice(voice);
}

// Commands that mean nothing to this voice are ignored.
void Obey(std::string_view command)
{
    if (command == "<* T ALL *>")
        interruption = Interruption::AnyKey;
    else if (command == "<* T ON *>")
        interruption = Interruption::EscOnly;
    else if (command == "<* T OFF *>")
        interruption = Interruption::Never;
    else if (command.starts_with("<* E "))
        ChangeVoice(command);
}

// Other keys are thrown away on the way to an Esc, when that alone may stop the voice.
std::optional<Key> StoppingKey()
{
    std::optional<Key> key = PeekKey();
    for (; key && interruption == Interruption::EscOnly && key->character != escape; key = PeekKey())
        PollKey();
    return key;
}

} // namespace

SpeechOutcome SendToCommandVoice(std::string_view text)
{
    if (text.starts_with("<* ") && text.ends_with(" *>")) {
        Obey(text);
        return SpeechOutcome::Finished;
    }
    if (text.empty())
        return SpeechOutcome::Finished;

    Say(text);
    WaitFor conditions{.input = interruption != Interruption::Never, .speechEnd = true};
    for (Wake wake = Wait(conditions); wake != Wake::SpeechEnd; wake = Wait(conditions)) {
        if (const auto key = StoppingKey()) {
            StopSpeech();
            return key->character == escape ? SpeechOutcome::StoppedByEsc : SpeechOutcome::StoppedByKey;
        }
        // A modifier or a click is left for the program, and would end every further wait for input at once.
        conditions = {.input = false, .speechEnd = true, .deadline = Now() + betweenGlances};
    }
    return SpeechOutcome::Finished;
}

} // namespace zelto::platform
