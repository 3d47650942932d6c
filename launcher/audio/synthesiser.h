// The Italian voice of espeak-ng. A process has only one, and one thread at a time may use it.
#pragma once

#include "platform/voice.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zelto::launcher {

inline constexpr int voiceSamplesPerSecond = 22'050;

// Some hundredths of a second of speech.
struct SpeechChunk {
    std::vector<std::int16_t> samples;
    std::size_t position = 0; // the offset in the stretch of the word that they belong to
};

// Answers whether it wants the rest.
using SpeechSink = std::function<bool(SpeechChunk)>;

// Throws std::runtime_error, in Italian, when the voice's data are not installed.
void StartSynthesiser();

// Hands over the stretch as it is made, from its first audible sample.
void Synthesise(std::string_view text, const platform::VoiceSettings& settings, const SpeechSink& sink);

// What espeak-ng is handed for the stretch, all in one piece. Needs the synthesiser started.
std::wstring TextForTheVoice(std::string_view text);

} // namespace zelto::launcher
