#include "launcher/audio/synthesiser.h"

#include "launcher/audio/stress.h"
#include "platform/code_page.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <espeak-ng/espeak_ng.h>

namespace zelto::launcher {
namespace {

constexpr std::array timbres{"it", "it+f1", "it+m1", "it+m7", "it+m3"};
constexpr int chunkMilliseconds = 10;
constexpr int audibleLevel = 64;

// A stretch on its way through the synthesiser.
struct Utterance {
    const SpeechSink& sink;
    double gain = 1;
    std::wstring text;
    std::vector<std::size_t> offsets; // where each character of the text stands in the stretch
    std::size_t said = 0;             // where in the text the piece being synthesised starts
    std::size_t position = 0;
    bool begun = false;
    bool stopped = false;
};

// The callback of espeak-ng brings no context of ours when it names a character.
Utterance* current = nullptr;

void Transcribe(std::string_view stretch, Utterance& utterance)
{
    for (std::size_t offset = 0; offset < stretch.size(); ++offset) {
        const char byte = stretch[offset];
        // Control bytes would be taken for commands to the synthesiser.
        const bool blank = static_cast<unsigned char>(byte) < ' ' || byte == "≡"_car;
        utterance.text += blank ? L' ' : static_cast<wchar_t>(platform::Glyph(byte));
        // Without a blank after it, the separator of digit groups makes no pause.
        if (byte == ';')
            utterance.text += L' ';
        utterance.offsets.resize(utterance.text.size(), offset);
    }
}

int Deliver(short* wave, int count, espeak_EVENT* event)
{
    for (; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        const std::size_t index = current->said + event->text_position - 1;
        if (event->type == espeakEVENT_WORD && index < current->offsets.size())
            current->position = std::max(current->position, current->offsets[index]);
    }

    SpeechChunk chunk{.position = current->position};
    for (const short sample : std::span(wave, wave != nullptr ? count : 0)) {
        current->begun = current->begun || std::abs(sample) >= audibleLevel;
        if (current->begun)
            chunk.samples.push_back(static_cast<std::int16_t>(sample * current->gain));
    }
    current->stopped = !chunk.samples.empty() && !current->sink(std::move(chunk));
    return current->stopped ? 1 : 0;
}

// Each step of the speed is as much faster than the one before: 100 words a minute at rate 50, and at 170
// the most that espeak-ng articulates without cutting pieces out of the sound.
int WordsPerMinute(int rate)
{
    return static_cast<int>(std::clamp(100 * std::pow(4.5, (rate - 50) / 120.0), 80.0, 449.0));
}

// Half a decibel to the unit, with the top volume of the normal voice at full scale.
double Gain(int volume)
{
    return std::min(std::pow(10, (volume - 18) / 40.0), 1.0);
}

void Apply(const platform::VoiceSettings& settings)
{
    static int loadedTimbre = 0;
    const int timbre = std::clamp<int>(settings.timbre, 0, timbres.size() - 1);
    if (timbre != loadedTimbre)
        espeak_ng_SetVoiceByName(timbres[timbre]);
    loadedTimbre = timbre;

    espeak_ng_SetParameter(espeakRATE, WordsPerMinute(settings.rate), 0);
    espeak_ng_SetParameter(espeakPITCH, std::clamp(54 + settings.pitch * 3 / 2, 0, 99), 0);
    espeak_ng_SetParameter(espeakRANGE, std::clamp(settings.intonation * 10, 0, 99), 0);
}

// Up to the blank after its full stop, or the whole text.
std::size_t FirstSentence(std::wstring_view text)
{
    constexpr std::wstring_view stops = L".!?";
    for (std::size_t end = text.find_first_of(stops); end != std::wstring_view::npos && end + 1 < text.size();
         end = text.find_first_of(stops, end + 1))
        if (text[end + 1] == L' ')
            return end + 2;
    return text.size();
}

// Plain text, never markup or phonemes. The next stretch follows at once unless this one closes a clause.
void Speak(const std::wstring& text)
{
    const std::size_t last = text.find_last_not_of(L' ');
    const bool closed = last != std::wstring::npos && text.find_first_of(L".,;:!?", last) == last;
    espeak_ng_Synthesize(text.c_str(), (text.size() + 1) * sizeof(wchar_t), 0, POS_CHARACTER, 0,
                         espeakCHARS_WCHAR | (closed ? espeakENDPAUSE : 0), nullptr, nullptr);
}

} // namespace

void StartSynthesiser()
{
    static const bool started = [] {
        espeak_ng_InitializePath(nullptr);
        return espeak_ng_Initialize(nullptr) == ENS_OK &&
               espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, chunkMilliseconds, nullptr) == ENS_OK &&
               espeak_ng_SetVoiceByName(timbres.front()) == ENS_OK;
    }();
    if (!started)
        throw std::runtime_error("la voce italiana di espeak-ng non è installata");
    espeak_SetSynthCallback(Deliver);
}

void Synthesise(std::string_view text, const platform::VoiceSettings& settings, const SpeechSink& sink)
{
    Utterance utterance{.sink = sink, .gain = Gain(settings.volume)};
    Transcribe(text, utterance);
    current = &utterance;
    Apply(settings);

    // Only the words of the first sentence are looked up before the voice starts; the rest wait for it.
    std::wstring_view rest = utterance.text;
    const std::size_t head = FirstSentence(rest);
    for (const std::size_t length : {head, rest.size() - head}) {
        if (length == 0 || utterance.stopped)
            break;
        std::wstring piece(rest.substr(0, length));
        AccentsForTheVoice(piece);
        Speak(piece);
        utterance.said += length;
        rest.remove_prefix(length);
    }

    // Punctuation is mute in a text, but alone it has to be named; and the pieces of frames have no name.
    if (text.size() == 1 && utterance.text != L" " && !utterance.begun) {
        espeak_ng_SpeakCharacter(utterance.text.front());
        if (!utterance.begun)
            Speak(L"simbolo");
    }
    current = nullptr;
}

std::wstring TextForTheVoice(std::string_view text)
{
    const SpeechSink unheard;
    Utterance utterance{.sink = unheard};
    Transcribe(text, utterance);
    AccentsForTheVoice(utterance.text);
    return utterance.text;
}

} // namespace zelto::launcher
