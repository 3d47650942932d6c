// The server's answers to the requests of platform/sound.h and platform/cd.h.
#include "launcher/server.h"

namespace zelto::launcher {

bool Server::Handle(request::SoundPresent, const Call&)
{
    return loop_.Sound().HasOutput();
}

void Server::Handle(request::QueueSound, const Call& call)
{
    const std::string& bytes = call.message.payload;
    std::vector<platform::Frame> frames(bytes.size() / sizeof(platform::Frame));
    std::ranges::copy(std::as_bytes(std::span(bytes)).first(std::span(frames).size_bytes()),
                      std::as_writable_bytes(std::span(frames)).begin());
    loop_.Sound().playback.stream.Add(frames);
    loop_.Sound().Rouse();
}

platform::Seconds Server::Handle(request::SoundQueued, const Call&)
{
    return platform::DurationOf(loop_.Sound().playback.stream.FramesLeft());
}

void Server::Handle(request::PauseSound pause, const Call&)
{
    loop_.Sound().playback.stream.Pause(pause.paused);
    loop_.Sound().Rouse();
}

void Server::Handle(request::StopSound, const Call&)
{
    loop_.Sound().playback.stream.Stop();
}

bool Server::Handle(request::CdDrivePresent, const Call&)
{
    return loop_.Sound().playback.cd.Present();
}

platform::CdState Server::Handle(request::ReadCd, const Call&)
{
    return loop_.Sound().playback.cd.Read();
}

platform::CdError Server::Handle(request::PlayCd play, const Call&)
{
    const platform::CdError error = loop_.Sound().playback.cd.Play(play.address);
    loop_.Sound().Rouse();
    return error;
}

platform::CdError Server::Handle(request::StopCd, const Call&)
{
    return loop_.Sound().playback.cd.Stop();
}

platform::CdError Server::Handle(request::ResumeCd, const Call&)
{
    const platform::CdError error = loop_.Sound().playback.cd.Resume();
    loop_.Sound().Rouse();
    return error;
}

} // namespace zelto::launcher
