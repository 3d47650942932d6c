// Running a menu against a script.
#pragma once

#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "tests/lib/input/listener.h"

namespace zelto::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum CodiceTasto;

// Base for tests that drive a menu with scripted keys and clicks. Show runs one menu to its end
// and leaves what was spoken in said, which the next Show overwrites.
class MenuFixture : public Listener {
protected:
    void SetUp() override { Start(); }

    // Every step of the script must be used.
    EsitoMenu Show(const Menu& menu, std::string_view script)
    {
        // The script must be in place before SceltaMenu starts, since the menu reads its keys from
        // it.
        machine.Script(script);
        EsitoMenu result = SceltaMenu(menu);
        said = Heard();
        EXPECT_EQ(last.Lines("key").size(), KeysIn(script)) << last;
        return result;
    }

    static Menu Fruit(ModoMenu mode = ModoMenu::Scelta)
    {
        return {.titolo = "Frutta", .voci = {"Pera", "Mela", "Uva", "Mora", "Fico"}, .modo = mode};
    }

    std::string said;

private:
    static std::size_t KeysIn(std::string_view script)
    {
        std::size_t count = 0;
        // "key Down Enter" splits into three words and counts as two keys; a click counts as one,
        // and steps such as "during" or "wait" as none.
        for (const std::string& step : Dividi(script, '\n'))
            count += step.starts_with("key ")     ? Dividi(step, ' ').size() - 1
                     : step.starts_with("click ") ? 1
                                                  : 0;
        return count;
    }
};

} // namespace zelto::test
