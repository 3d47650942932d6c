// The audio of a script that records nothing: it only keeps time.
#include "launcher/audio/audio.h"

#include <algorithm>
#include <deque>
#include <string>

namespace zelto::launcher {

using platform::Seconds;

namespace {

constexpr Seconds breath(0.25);
constexpr Seconds characterAtRate100(0.065);

class SilentAudio : public SteppedAudio {
public:
    void Say(std::string_view text, const platform::VoiceSettings& settings) override
    {
        const Seconds start = now_ + SpeechLeft();
        // Ten characters at rate 100 last 0.25 + 0.65 = 0.9 s, at rate 200 only 0.575 s. The max
        // keeps a rate of zero from dividing.
        const Seconds length = breath + characterAtRate100 * text.size() * 100 / std::max(settings.rate, 1);
        stretches_.push_back({std::string(text), start, start + length});
    }

    void StopSpeech() override { stretches_.clear(); }

    std::optional<std::size_t> SpeechPosition() override
    {
        if (stretches_.empty())
            return std::nullopt;
        const auto& [text, start, end] = stretches_.front();
        // Time is spread evenly over the characters. Halfway through "uno due tre", 5 of 11 are
        // reached, and the start of the word begun there, 4, is the answer. The breath keeps end
        // above start, so the divisor is not zero.
        const auto reached = static_cast<std::size_t>((now_ - start) / (end - start) * text.size());
        const std::size_t blank = std::string_view(text).substr(0, reached).find_last_of(" \r\n");
        return blank == std::string_view::npos ? 0 : blank + 1;
    }

    void Tone(double /*hertz*/, Seconds duration) override { tonesEnd_ = now_ + TonesLeft() + duration; }
    bool TonesSounding() override { return tonesEnd_ > now_; }

    void Advance(Seconds duration) override
    {
        // The frames are the difference of two absolute positions, so that rounding does not pile
        // up over many small advances.
        playback.Skip(platform::FramesIn(now_ + duration) - platform::FramesIn(now_));
        now_ += duration;
        while (!stretches_.empty() && stretches_.front().end <= now_)
            stretches_.pop_front();
    }

    // This covers the whole queue, and is not negative because Advance() drops what has ended.
    Seconds SpeechLeft() override { return stretches_.empty() ? Seconds(0) : stretches_.back().end - now_; }
    Seconds TonesLeft() override { return std::max(tonesEnd_ - now_, Seconds(0)); }

private:
    struct Stretch {
        std::string text;
        Seconds start;
        Seconds end;
    };

    Seconds now_{};
    Seconds tonesEnd_{};
    std::deque<Stretch> stretches_;
};

} // namespace

std::unique_ptr<SteppedAudio> OpenSilentAudio()
{
    return std::make_unique<SilentAudio>();
}

} // namespace zelto::launcher
