// A fuzz target: a function that gives arbitrary bytes to the code that reads them, and a few sound inputs to
// start from. A fault is a sanitizer's report, an exception, a hang or a failed Require.
#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::fuzz {

// The bytes of one try, taken from the front. When they run out, numbers are the least and parts are empty.
class Input {
public:
    explicit Input(std::string_view bytes) : rest_(bytes) {}

    // One byte's choice, both ends included.
    int Number(int least, int most);
    bool Flag() { return Number(0, 1) == 1; }

    template <typename Enum>
    Enum Choice(Enum first, Enum last)
    {
        return static_cast<Enum>(Number(static_cast<int>(first), static_cast<int>(last)));
    }

    // Up to the next separator that Seed writes.
    std::string Part();
    std::string Rest();

private:
    std::string_view rest_;
};

// A seed: bytes for Number, Flag and Choice, each counted from the least value; then the parts.
std::string Seed(std::initializer_list<int> choices, std::initializer_list<std::string_view> parts);

using Seeds = std::vector<std::string>;

// Define one at namespace scope. It is named after its file.
struct Target {
    Target(void (*attempt)(Input input), Seeds (*seeds)(),
           std::source_location where = std::source_location::current());

    void (*attempt)(Input input);
    Seeds (*seeds)();
    std::string name;
};

// Those linked into this executable.
std::vector<const Target*>& Targets();

// What no change of form may lose from a text.
std::string LettersAndDigits(std::string text);

// What must hold whatever the input is.
void Require(bool holds, std::source_location where = std::source_location::current());

} // namespace zelto::fuzz
