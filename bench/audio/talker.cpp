// Any key silences the voice; "s" then starts a long stretch, of which its argument is the sentence.
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/voice.h"
#include "platform/wait.h"

int main(int argc, char** argv)
{
    using namespace zelto::platform;
    std::string stretch;
    while (stretch.size() < 4'000)
        stretch += Arguments(argc, argv).at(0) + ' ';

    SetVoice({.volume = 18});
    Print("pronto");
    for (;; Wait()) {
        const auto key = PollKey();
        if (key)
            StopSpeech();
        if (key && key->character == 's')
            Say(stretch);
    }
}
