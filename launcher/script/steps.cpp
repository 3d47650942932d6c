/*
 * Turns the text of a script into the list of steps that the script console works through.
 * ParseScript cuts it into lines, ParseLine chooses by the first word, and the helpers check the
 * rest and build the steps; one line can yield several, such as one for each key. A fault throws
 * WrongUse, to which ParseScript adds the place in the script, so no part of a faulty script is
 * returned.
 */
#include "launcher/script/steps.h"

#include "launcher/errors.h"
#include "launcher/text.h"
#include "platform/code_page.h"

#include <cmath>
#include <iterator>
#include <sstream>

namespace zelto::launcher {

namespace {

using Kind = Step::Kind;

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> KeyNames(const std::string& text)
{
    if (Words(text).empty())
        throw WrongUse("manca il nome del tasto");
    return Words(text);
}

std::vector<std::string> CharacterNames(std::string_view text)
{
    std::vector<std::string> names;
    while (!text.empty()) {
        std::string name;
        platform::AppendUtf8(name, platform::TakeCharacter(text));
        // These three characters go by name: "a +" gives a, Space, Plus.
        names.push_back(name == " " ? "Space" : name == "+" ? "Plus" : name == "\t" ? "Tab" : name);
    }
    return names;
}

enum class Motion { Tap, Down, Up };

std::vector<Step> KeySteps(const std::vector<std::string>& names, Motion motion)
{
    std::vector<Step> steps;
    for (const std::string& name : names) {
        const auto presses = Presses(name);
        if (!presses)
            throw WrongUse("tasto sconosciuto: " + name);

        Step step{.kind = motion == Motion::Up ? Kind::Release : Kind::Key, .text = name};
        // A tap carries presses and releases, `down` the presses alone, `up` the releases alone.
        if (motion != Motion::Up)
            step.events = *presses;
        if (motion != Motion::Down)
            std::ranges::copy(Releases(*presses), std::back_inserter(step.events));
        steps.push_back(std::move(step));
    }
    return steps;
}

// Exactly `count` numbers, none below `least`.
template <typename Number>
std::vector<Number> Numbers(const std::string& text, std::size_t count, Number least)
{
    std::vector<Number> numbers;
    for (const std::string& word : Words(text)) {
        const auto number = ParseNumber<Number>(word);
        // The finite test also catches a NaN, which is not below anything and would pass the
        // comparison.
        if (!number || !std::isfinite(*number) || *number < least)
            throw WrongUse("numero non valido: " + word);
        numbers.push_back(*number);
    }
    if (numbers.size() != count)
        throw WrongUse(count == 1 ? "ci vuole un numero" : "ci vogliono la riga e la colonna");
    return numbers;
}

Step ClickStep(const std::string& text)
{
    const std::vector<int> place = Numbers(text, 2, 1);
    // Numbers() has seen to the lower limit of 1. The script counts from 1 and the step from 0: "1
    // 80" becomes row 0, column 79.
    if (place[0] > 50 || place[1] > 80)
        throw WrongUse("il punto è fuori dallo schermo");
    return {.kind = Kind::Click, .text = "Click", .click = {.row = place[0] - 1, .column = place[1] - 1}};
}

std::vector<Step> ParseLine(const std::string& line)
{
    const std::string verb = line.substr(0, line.find(' '));
    // One blank is skipped and further ones belong to the rest, so `type` can begin with a space.
    // A verb alone leaves an empty rest: for "key" the start is min(4, 3), the end of the line.
    const std::string rest = line.substr(std::min(verb.size() + 1, line.size()));
    if (verb == "key")
        return KeySteps(KeyNames(rest), Motion::Tap);
    if (verb == "down")
        return KeySteps(KeyNames(rest), Motion::Down);
    if (verb == "up")
        return KeySteps(KeyNames(rest), Motion::Up);
    if (verb == "type")
        return KeySteps(CharacterNames(rest), Motion::Tap);
    if (verb == "click")
        return {ClickStep(rest)};
    if (verb == "wait")
        return {{.kind = Kind::Wait, .duration = platform::Seconds(Numbers(rest, 1, 0.0).front())}};
    if (verb == "busy")
        return {{.kind = Kind::Busy, .glances = Numbers(rest, 1, 1).front()}};
    // Without a text this falls through to the error below; an empty one would be found in any
    // speech.
    if (verb == "during" && !rest.empty())
        return {{.kind = Kind::During, .text = rest}};
    if (verb == "expect" && !rest.empty())
        return {{.kind = Kind::Expect, .text = rest}};
    if (verb == "screen" && Words(rest).empty())
        return {{.kind = Kind::Screen}};
    throw WrongUse("passo non valido: " + line);
}

} // namespace

std::vector<Step> ParseScript(std::string_view script)
{
    std::vector<Step> steps;
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.ends_with('\r'))
            line.pop_back();
        // A line of blanks alone is erased whole, as npos reaches to its end. Blanks at the end of
        // other lines stay, and `type` presses them.
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.empty() || line.starts_with('#'))
            continue;

        try {
            for (Step& step : ParseLine(line)) {
                step.line = number;
                steps.push_back(std::move(step));
            }
        } catch (const WrongUse& wrong) {
            throw WrongUse("copione, riga " + std::to_string(number) + ": " + wrong.what());
        }
    }
    return steps;
}

} // namespace zelto::launcher
