// Three threads meet here: the launcher's gives orders, one synthesises a little ahead of what is heard, and
// the output's takes the frames. None holds the lock while it synthesises or waits, so a stop is immediate.
#include "launcher/audio/audio.h"
#include "launcher/audio/output.h"
#include "launcher/audio/speech_record.h"
#include "launcher/audio/tracks.h"
#include "launcher/bell.h"
#include "launcher/errors.h"

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

namespace zelto::launcher {
namespace {

// Enough to outlast a busy host, without holding a whole document as sound.
constexpr std::size_t framesAhead = 2 * platform::framesPerSecond;

// After half a second with nothing to play the output's thread sleeps, and the device stays open.
constexpr int buffersBeforeRest = 50;

// An output that has slept takes several buffers at once, so it is roused only when that much speech is
// ready.
constexpr std::size_t headStart = 6 * bufferFrames;

// A stretch goes from Say to stretches_, through SpeakStretches and Accept into speech_, and from
// there to Mix, which the output calls. Once the threads run, mutex_ guards the queue, the two
// tracks, the record and the resting state.
class ThreadedAudio : public LiveAudio {
public:
    explicit ThreadedAudio(const std::optional<std::filesystem::path>& recording)
    {
        StartSynthesiser();
        if (recording)
            record_.emplace(*recording);
        // The record is opened before any output exists, because Mix may be called as soon as
        // there is one.
        const FrameSource source = [this](std::span<platform::Frame> frames) { Mix(frames); };
        if (!recording)
            output_ = OpenSoundCard(source);
        hasOutput_ = recording || output_;
        if (!hasOutput_)
            Complain(std::cerr, "nessuna scheda audio, la voce non si sentirà");
        if (!output_)
            output_ = OpenPacedOutput(source, recording);
        AllowRest(output_->MayBeStarved());
        speaker_ = std::jthread([this](const std::stop_token& stop) { SpeakStretches(stop); });
    }

    // The output's thread may be asleep in RestWhileIdle, whose wait knows nothing of the
    // destruction. Forbidding rest wakes it and keeps it awake, so that the output can be closed.
    ~ThreadedAudio() override { AllowRest(false); }

    void Say(std::string_view text, const platform::VoiceSettings& settings) override
    {
        const std::lock_guard lock(mutex_);
        stretches_.push_back({.text = std::string(text), .settings = settings});
        if (record_)
            record_->Given(text);
        changed_.notify_one();
    }

    // Emptying synthesising_ makes Accept refuse the next chunk of the stretch in progress. The
    // notification reaches Accept if it is waiting for room.
    void StopSpeech() override
    {
        const std::lock_guard lock(mutex_);
        stretches_.clear();
        speech_.Clear();
        synthesising_.reset();
        if (record_)
            record_->Stopped();
        changed_.notify_one();
    }

    std::optional<std::size_t> SpeechPosition() override
    {
        const std::lock_guard lock(mutex_);
        return Position();
    }

    void Tone(double hertz, platform::Seconds duration) override
    {
        const std::lock_guard lock(mutex_);
        tones_.Add(hertz, duration);
        EndRest();
    }

    bool TonesSounding() override
    {
        const std::lock_guard lock(mutex_);
        return tones_.FramesLeft() > 0;
    }

    void Rouse() override
    {
        const std::lock_guard lock(mutex_);
        EndRest();
    }

    void KeyPressed(std::string name) override
    {
        const std::lock_guard lock(mutex_);
        if (record_)
            record_->KeyPressed(std::move(name));
    }

    bool HasOutput() const override { return hasOutput_; }
    int Descriptor() const override { return ended_.Descriptor(); }
    void Acknowledge() override { ended_.Silence(); }

private:
    struct Stretch {
        std::string text;
        platform::VoiceSettings settings;
    };

    // Tells whether speech is still due, and how far it has got: the place in the sound ready to
    // be heard, else the word reached by the synthesis, else 0 for text still queued. Nothing
    // means that all of it has ended. The caller must hold mutex_.
    std::optional<std::size_t> Position() const
    {
        if (speech_.FramesLeft() > 0)
            return speech_.Position();
        if (synthesising_ || stretches_.empty())
            return synthesising_;
        return 0;
    }

    void AllowRest(bool allowed)
    {
        const std::lock_guard lock(mutex_);
        mayRest_ = allowed;
        EndRest();
    }

    // The caller must hold mutex_. Setting the count to zero is what ends the wait; the
    // notification alone would not.
    void EndRest()
    {
        idleBuffers_ = 0;
        roused_.notify_one();
    }

    void RestWhileIdle()
    {
        // Playback must be given its material before Rouse is called. If it starts just after this
        // question, Rouse either resets the count before the lock is taken, leaving it at 1 below,
        // or wakes the wait.
        const bool playing = playback.Playing();
        std::unique_lock lock(mutex_);
        const bool idle = !playing && !Position() && tones_.FramesLeft() == 0;
        // Only consecutive idle buffers count; one with something to play starts the count again.
        idleBuffers_ = idle && mayRest_ ? idleBuffers_ + 1 : 0;
        roused_.wait(lock, [&] { return idleBuffers_ < buffersBeforeRest; });
    }

    void SpeakStretches(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [&] { return !stretches_.empty(); }) && !stop.stop_requested()) {
            const Stretch stretch = std::move(stretches_.front());
            stretches_.pop_front();
            // Set under the same lock that takes the stretch off the queue, so Position never
            // reports an end between the two.
            synthesising_ = 0;

            // Accept takes the lock itself, and StopSpeech must be able to get in while the
            // synthesis runs.
            lock.unlock();
            Synthesise(stretch.text, stretch.settings,
                       [&](SpeechChunk chunk) { return Accept(std::move(chunk), stop); });
            lock.lock();

            // An empty synthesising_ means that the stretch was stopped, and its end is not
            // recorded as a normal one.
            if (record_ && synthesising_)
                record_->SynthesisEnded();
            synthesising_.reset();
            // A stretch shorter than headStart has not roused the output yet, so this does it.
            EndRest();
            // If the sound ran out while the synthesis was still open, Mix did not ring, since
            // Position still had a value; the end is then signalled here.
            if (!Position())
                ended_.Ring();
        }
    }

    bool Accept(SpeechChunk chunk, const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        // Waits for room before adding, so the store can pass framesAhead by no more than one
        // chunk.
        changed_.wait(lock, stop, [&] { return speech_.FramesLeft() < framesAhead; });
        // Checked after the wait, because a stop may have come during it; otherwise a stopped
        // stretch would be heard again.
        if (!synthesising_ || stop.stop_requested())
            return false;
        // Read before the chunk is moved into the track.
        synthesising_ = chunk.position;
        const std::size_t before = speech_.FramesLeft();
        speech_.Add(std::move(chunk));
        if (record_)
            record_->Synthesised(speech_.FramesLeft() - before);
        if (speech_.FramesLeft() >= headStart)
            EndRest();
        return true;
    }

    void Mix(std::span<platform::Frame> frames)
    {
        // Must come before the lock below, which RestWhileIdle takes for itself and gives back.
        RestWhileIdle();
        playback.MixInto(frames);
        const std::lock_guard lock(mutex_);
        if (record_) {
            record_->TonesSound(tones_.FramesLeft() > 0);
            record_->Mixed(frames.size());
        }
        if (speech_.FramesLeft() > 0) {
            speech_.MixInto(frames);
            // Frames have been used up, so Accept may now have room.
            changed_.notify_one();
            // Rings only when nothing is being synthesised or queued either; a gap between chunks
            // is not an end.
            if (!Position())
                ended_.Ring();
        }
        if (tones_.FramesLeft() > 0) {
            tones_.MixInto(frames);
            if (tones_.FramesLeft() == 0)
                ended_.Ring();
        }
    }

    Bell ended_;
    std::optional<SpeechRecord> record_;
    bool hasOutput_ = false;
    std::mutex mutex_;
    // Of the kind that can wait with a stop token, so that ending speaker_ also interrupts its
    // waits. Only that thread waits on it, hence notify_one.
    std::condition_variable_any changed_;
    std::deque<Stretch> stretches_;
    std::optional<std::size_t> synthesising_; // the word reached, until the stretch ends or is stopped
    SpeechTrack speech_;
    ToneTrack tones_;
    std::condition_variable roused_;
    bool mayRest_ = false;
    int idleBuffers_ = 0;

    // Last, so that their threads end before anything that they use.
    std::unique_ptr<Output> output_;
    std::jthread speaker_;
};

} // namespace

std::unique_ptr<LiveAudio> OpenLiveAudio(const std::optional<std::filesystem::path>& recording)
{
    return std::make_unique<ThreadedAudio>(recording);
}

} // namespace zelto::launcher
