// What a user who never listens might do next. The odds favour what leads deeper into the programs.
#pragma once

#include "launcher/script/steps.h"

#include <deque>
#include <random>

namespace zelto::test {

// The same seed gives the same numbers everywhere, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int Between(int least, int most) { return least + static_cast<int>(engine_() % (most - least + 1)); }
    bool OneIn(int chances) { return Between(1, chances) == 1; }

    template <typename Choices>
    auto Among(const Choices& choices)
    {
        return std::data(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::mt19937 engine_;
};

class Moves {
public:
    explicit Moves(Dice& dice) : dice_(dice) {}

    // A key, a click or a pause.
    launcher::Step Next();

    // A key or a click.
    launcher::Step NextInput();

private:
    Dice& dice_;
    std::deque<launcher::Step> planned_;
};

} // namespace zelto::test
