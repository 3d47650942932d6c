/*
 * Speech goes to the launcher as requests, while the voice's settings are read and written
 * directly in the shared state.
 */
#include "platform/voice.h"

#include "platform/link/connection.h"

namespace zelto::platform {

bool VoicePresent()
{
    return !link::SharedDevices().faults.voiceAbsent;
}

VoiceSettings CurrentVoice()
{
    return link::SharedState().voice;
}

void SetVoice(const VoiceSettings& settings)
{
    link::SharedState().voice = settings;
}

void Say(std::string_view text)
{
    // An empty text queues nothing, so it leaves no stretch behind.
    if (!text.empty())
        link::Ask(link::request::Say{}, text);
}

void StopSpeech()
{
    link::Ask(link::request::StopSpeech{});
}

std::optional<std::size_t> SpeechPosition()
{
    return link::Ask(link::request::SpeechPosition{});
}

} // namespace zelto::platform
