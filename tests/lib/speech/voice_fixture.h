// A test process that is a running program, with the speech device of its choice.
#pragma once

#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "lib/speech/engine.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {

inline constexpr TastoGrezzo keyX{'x', 0x2D};

class VoiceFixture : public testing::Test {
protected:
    void Start(const Settings& settings = {}, const Launch& launch = {})
    {
        machine.Configure(settings);
        machine.Attach(launch);
        AvviaProgramma("PROVA");
    }

    // Since the last call.
    std::vector<std::string> Heard() { return machine.TakeTranscript().Lines("say"); }

    // The new position.
    static int ReadAll(std::string_view text) { return MotoreLettura({text, {1, Lunghezza(text)}}); }

    template <class Work>
    static double SecondsTaken(Work work)
    {
        const platform::Instant start = platform::Now();
        work();
        return (platform::Now() - start).count();
    }

    Machine machine;
};

} // namespace zelto::test
