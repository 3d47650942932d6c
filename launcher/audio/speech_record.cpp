#include "launcher/audio/speech_record.h"

#include "platform/code_page.h"
#include "platform/frame.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace zelto::launcher {

namespace {

constexpr std::string_view noKey = "-";
constexpr std::string_view runEnd = "end";

std::string Time(std::size_t frames)
{
    std::array<char, 24> seconds{};
    std::snprintf(seconds.data(), seconds.size(), "%.2f", platform::DurationOf(frames).count());
    return seconds.data();
}

} // namespace

SpeechRecord::SpeechRecord(const std::filesystem::path& recording)
    : file_(open((recording.string() + ".txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))
{
    if (!file_)
        throw std::runtime_error("impossibile creare il resoconto della voce " + recording.string() + ".txt");
}

SpeechRecord::~SpeechRecord()
{
    unanswered_ = runEnd;
    Stopped();
}

void SpeechRecord::Given(std::string_view text)
{
    stretches_.push_back({.text = std::string(text)});
}

SpeechRecord::Stretch* SpeechRecord::Synthesising()
{
    for (Stretch& stretch : stretches_) {
        if (!stretch.synthesised)
            return &stretch;
    }
    return nullptr;
}

void SpeechRecord::Synthesised(std::size_t frames)
{
    if (Stretch* stretch = Synthesising())
        stretch->framesLeft += frames;
}

void SpeechRecord::SynthesisEnded()
{
    if (Stretch* stretch = Synthesising())
        stretch->synthesised = true;
    TakeEnded();
}

void SpeechRecord::TonesSound(bool sounding)
{
    if (sounding && !tonesSince_)
        tonesSince_ = mixed_;
    if (!sounding && tonesSince_)
        Write("tone " + Time(*std::exchange(tonesSince_, std::nullopt)) + ' ' + Time(mixed_));
}

// The voice is mixed from the start of each buffer, so the frames are those of the stretches in order.
void SpeechRecord::Mixed(std::size_t frames)
{
    const std::size_t end = mixed_ + frames;
    while (!stretches_.empty() && mixed_ < end) {
        Stretch& stretch = stretches_.front();
        const std::size_t heard = std::min(stretch.framesLeft, end - mixed_);
        if (heard == 0)
            break; // the synthesiser has fallen behind
        if (!std::exchange(stretch.begun, true))
            Write("say " + Now() + ' ' + platform::ToUtf8(stretch.text));
        stretch.framesLeft -= heard;
        mixed_ += heard;
        TakeEnded();
    }
    mixed_ = end;
}

// A stretch that made no sound at all ends unremarked.
void SpeechRecord::TakeEnded()
{
    while (!stretches_.empty() && stretches_.front().synthesised && stretches_.front().framesLeft == 0) {
        if (stretches_.front().begun) {
            Write("ended " + Now());
            unanswered_.clear();
        }
        stretches_.pop_front();
    }
}

void SpeechRecord::Stopped()
{
    // A key that cut one stretch may have been kept to cut the next ones too: it stays to blame until
    // something is heard whole.
    const std::string cause = unanswered_.empty() ? std::string(noKey) : unanswered_;
    for (const Stretch& stretch : stretches_) {
        if (stretch.begun)
            Write("cut " + Now() + ' ' + cause);
        else
            Write("unheard " + Now() + ' ' + cause + ' ' + platform::ToUtf8(stretch.text));
    }
    stretches_.clear();
}

void SpeechRecord::KeyPressed(std::string name)
{
    Write("key " + Now() + ' ' + name);
    unanswered_ = std::move(name);
}

std::string SpeechRecord::Now() const
{
    return Time(mixed_);
}

// Line by line, so that a reader of a run still going sees all that has happened, and a lost line loses
// nothing else.
void SpeechRecord::Write(const std::string& line)
{
    const std::string whole = line + '\n';
    std::ignore = write(file_.Get(), whole.data(), whole.size());
}

} // namespace zelto::launcher
