// A fixture that makes the test the running program, presses keys and tells what was heard.
#pragma once

#include "lib/frame/start_up.h"
#include "lib/text/strings.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {

class Listener : public testing::Test {
protected:
    void Start(const Settings& settings = {}, const Agganci& hooks = {})
    {
        machine.Configure(settings);
        machine.Attach();
        AvviaProgramma("PROVA", hooks);
        machine.TakeTranscript();
    }

    // The stretches said since the last call, parted by "|".
    std::string Heard()
    {
        last = machine.TakeTranscript();
        std::string heard;
        for (const std::string& stretch : last.Lines("say"))
            heard += (heard.empty() ? "" : "|") + stretch;
        return heard;
    }

    Machine machine;
    Transcript last; // what Heard looked at
};

} // namespace zelto::test

namespace zelto {

inline void PrintTo(const Tasto& key, std::ostream* stream)
{
    *stream << Numero(key.codice) << ' ' << platform::ToUtf8(key.testo);
}

} // namespace zelto
