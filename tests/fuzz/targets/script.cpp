// A script: it is understood or refused, and its keys can be pressed.
#include "launcher/errors.h"
#include "launcher/script/steps.h"
#include "tests/fuzz/target.h"

#include <cmath>

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
try {
    for (const launcher::Step& step : launcher::ParseScript(input.Rest())) {
        Require(std::isfinite(step.duration.count()) && step.duration.count() >= 0 && step.glances >= 0);
        Require(step.kind != launcher::Step::Kind::Key || !step.events.empty());
    }
} catch (const launcher::WrongUse&) {
    return;
}

Seeds Examples()
{
    return {
        "# prova\nkey Down Ctrl+Shift+F5 + a\ntype citt\xC3\xA0\ndown Ctrl\nup Ctrl\nclick 12 30\nwait 2.5\n"
        "during uno\nkey Esc\nbusy 3\nkey Esc\nexpect due\nscreen\r\n"};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
