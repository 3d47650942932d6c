// The machine of someone who has just been welcomed, and the journeys that are run on it.
#pragma once

#include "tests/support/machine.h"

namespace zelto::test {

inline const Settings firstStartSettings{.assistance = 1, .effects = 1};

inline constexpr std::string_view tripPage =
    "<html><head><title>Gita</title></head><body>\r\n"
    "<p>Domani andiamo a <b>Tivoli</b> , in treno. La citt&agrave; &egrave; bella.</p>\r\n"
    "<p>Si parte alle otto.</p>\r\n"
    "</body></html>\r\n";

// WordStar marks the last letter of each word, and the line ends that it may move.
inline constexpr std::string_view wordStarLetter =
    ".op\r\nCar\xEF Luca\xAC t\xE9 scriv\xEF d\xE1 \x02Roma\x02\xAC dov\xE5 \x8D\n"
    "piov\xE5 d\xE1 tr\xE5 giorni.\r\n\r\n\xC1 presto.\r\n\x1A";

inline constexpr std::string_view namesText = "Mario Rossi 06 1234567\r\nAnna De Santis 02 7654321\r\n";

class Newcomer : public Machine {
public:
    Newcomer() { Configure(firstStartSettings); }

    // Starts the system as its user does, with no program named.
    Transcript Start(const std::string& script, const std::vector<std::string>& options = {})
    {
        return Run({.chain = "", .script = script, .options = options});
    }

    // The same, with a script of this folder.
    Transcript Follow(const std::string& journey, const std::vector<std::string>& options = {})
    {
        const std::string script = ReadHostFile(ZELTO_SCENARIOS_DIR "/" + journey + ".script");
        if (script.empty())
            throw std::invalid_argument("no such script: " + journey);
        return Start(script, options);
    }
};

} // namespace zelto::test
