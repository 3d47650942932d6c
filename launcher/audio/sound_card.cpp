/*
 * Plays the frame source through SDL, which calls Fill from its own audio thread whenever the
 * device wants a buffer. The constructor starts the audio subsystem, opens the device and sets it
 * going, with standard error silenced meanwhile. Failure of either step leaves device_ at zero,
 * which OpenSoundCard turns into a null pointer.
 */
#include "launcher/audio/output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace zelto::launcher {
namespace {

// The sound libraries fill standard error with every device that they try in vain.
class QuietErrors {
public:
    // The initialiser of saved_ has already run here, so the real standard error is kept before it
    // is replaced.
    QuietErrors()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~QuietErrors()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

class SoundCard : public Output {
public:
    explicit SoundCard(FrameSource source) : source_(std::move(source))
    {
        // Lives to the end of the constructor, early return included. The descriptor belongs to
        // the process, so what other threads write to it meanwhile is lost too.
        const QuietErrors quiet;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "ZELTO");
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started_)
            return;

        const SDL_AudioSpec wanted{.freq = platform::framesPerSecond,
                                   .format = AUDIO_S16SYS,
                                   .channels = 2,
                                   .samples = bufferFrames,
                                   .callback = Fill,
                                   .userdata = this};
        // No change of format is allowed, so SDL converts where the hardware differs and Fill can
        // count on 16-bit stereo. The device opens paused.
        device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
        SDL_PauseAudioDevice(device_, SDL_FALSE);
    }

    ~SoundCard() override
    {
        // Closing waits for a running callback, so Fill cannot use source_ after it is destroyed.
        SDL_CloseAudioDevice(device_);
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return device_ != 0; }

    // ALSA would report each underrun on the terminal, and the disk driver's file would lose its pauses.
    bool MayBeStarved() const override
    {
        const std::string_view driver = SDL_GetCurrentAudioDriver();
        return driver == "pulseaudio" || driver == "dummy";
    }

private:
    static void Fill(void* card, Uint8* bytes, int size)
    {
        const std::span frames(reinterpret_cast<platform::Frame*>(bytes), size / sizeof(platform::Frame));
        // SDL does not promise a silent buffer, and the source only mixes into what it finds.
        std::ranges::fill(frames, platform::Frame{});
        static_cast<SoundCard*>(card)->source_(frames);
    }

    FrameSource source_;
    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace

std::unique_ptr<Output> OpenSoundCard(FrameSource source)
{
    // SDL holds the address of the card as userdata: on the heap it stays put while the pointer to
    // it moves.
    auto card = std::make_unique<SoundCard>(std::move(source));
    return card->IsOpen() ? std::move(card) : nullptr;
}

} // namespace zelto::launcher
