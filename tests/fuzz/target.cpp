/*
 * Cuts a fuzz input into numbers and texts, joins seeds the same way, and keeps the register of
 * targets. Each read consumes the front of the input, so a target's order of reads must match the
 * order in its seeds.
 */
#include "tests/fuzz/target.h"

#include "lib/text/strings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

namespace zelto::fuzz {

namespace {

constexpr std::string_view separator = "\n~~\n";

} // namespace

int Input::Number(int least, int most)
{
    if (rest_.empty())
        return least;
    const int byte = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    // Both bounds are included: between 1 and 3, byte 7 gives 1 + 7 % 3 = 2.
    return least + byte % (most - least + 1);
}

std::string Input::Part()
{
    std::string part(rest_.substr(0, rest_.find(separator)));
    // The last part has no separator after it, so the length is capped at what is left.
    rest_.remove_prefix(std::min(part.size() + separator.size(), rest_.size()));
    return part;
}

std::string Input::Rest()
{
    return std::string(std::exchange(rest_, {}));
}

std::string Seed(std::initializer_list<int> choices, std::initializer_list<std::string_view> parts)
{
    std::string seed(choices.begin(), choices.end());
    std::string_view between;
    for (const std::string_view part : parts)
        seed.append(std::exchange(between, separator)).append(part);
    return seed;
}

Target::Target(void (*attempt)(Input), Seeds (*seeds)(), std::source_location where)
    : attempt(attempt), seeds(seeds), name(std::filesystem::path(where.file_name()).stem())
{
    // Constructing a target registers its address, so it must stay alive and in place.
    Targets().push_back(this);
}

std::vector<const Target*>& Targets()
{
    // Being local, the vector exists before the first target registers, whichever source file is
    // initialized first.
    static std::vector<const Target*> targets;
    return targets;
}

std::string LettersAndDigits(std::string text)
{
    std::erase_if(text, [](char byte) { return !LetteraAscii(byte) && !Cifra(byte); });
    return text;
}

void Require(bool holds, std::source_location where)
{
    if (holds)
        return;
    std::cerr << where.file_name() << ':' << where.line() << ": the requirement does not hold\n";
    std::abort();
}

} // namespace zelto::fuzz
