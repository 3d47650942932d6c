// What the benchmarks of the spelling checker share: the words of Italian prose, its keyboard, and hunspell.
#pragma once

#include "tests/support/machine.h"

#include <map>
#include <string>
#include <vector>

namespace zelto::bench {

using Words = std::vector<std::string>;

// What a host command prints; it throws when the command fails.
std::string Output(const std::vector<std::string>& command);

// Every run of letters, with the apostrophes inside it, in the order of the UTF-8 text; in code page 850.
Words ProseWords(std::string_view utf8);

// The letters around one on the Italian keyboard.
std::string Neighbours(char letter);

// `hunspell -d it_IT`, on words that it is given in a file.
class Reference {
public:
    void Give(const Words& words) const;
    Words Run(const std::string& option) const;

    // The words that it accepts, or those that it rejects.
    Words Sift(Words words, bool accepted) const;

    // Its first suggestion for each word that it rejects.
    std::map<std::string, std::string> Suggest(const Words& words) const;

private:
    test::ScratchFolder folder_;
    std::string input_ = folder_.Path() / "words";
};

} // namespace zelto::bench
