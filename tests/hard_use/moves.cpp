/*
 * Makes up keys, clicks, typed answers and waits, as a restless user might give them. AnyHabit
 * draws a habit by weight and has it write a short script; Moves::Next parses that script into
 * planned_ and hands out its steps one by one, drawing again when none is left. NextInput takes
 * from the same queue, so calls to the two can be mixed. Each random choice goes through the dice,
 * so the same throws give the same moves.
 */
#include "tests/hard_use/moves.h"

#include <algorithm>
#include <numeric>

namespace zelto::test {

namespace {

// Repeated entries raise the chance of a key: Down fills three of the seven places and Up two.
constexpr const char* arrows[] = {"Down", "Down", "Down", "Up", "Up", "Left", "Right"};
constexpr const char* editingKeys[] = {"Home", "End", "PgUp", "PgDn", "Left",      "Right", "Up",
                                       "Down", "Ins", "Del",  "Tab",  "Backspace", "Space", "Enter"};
constexpr const char* rareKeys[] = {
    "Ctrl",    "Alt",        "Shift",       "Ctrl+Shift",       "AltGr",     "Win",
    "KpPlus",  "KpMinus",    "KpStar",      "KpSlash",          "Pause",     "CapsLock",
    "NumLock", "ScrollLock", "PrintScreen", "Ctrl+PrintScreen", "Shift+Esc", "Ctrl+Esc"};
// Each ends in a plus, so that a key name can follow directly. Shift and Ctrl alone fill three
// places each out of twelve, Alt two.
constexpr const char* modifiers[] = {"Shift+",      "Shift+",    "Shift+",     "Ctrl+",
                                     "Ctrl+",       "Ctrl+",     "Alt+",       "Alt+",
                                     "Ctrl+Shift+", "Ctrl+Alt+", "Alt+Shift+", "Ctrl+Alt+Shift+"};
// The plus sign is spelled out, since in the name of a key a plus joins the modifiers to it.
constexpr const char* signs[] = {"à", "è", "é", "ù",  "°", "£",    "§", ".", ",", ":", "\\", "/",
                                 "*", "?", "'", "\"", "-", "Plus", "<", "&", "@", "#", "("};

// What fields are hoping for, and what they are not.
constexpr const char* answers[] = {"C:\\TESTI\\LETTERA.TXT",
                                   "C:\\TESTI\\*.*",
                                   "\\TESTI\\PAGINA.HTM",
                                   "C:\\TESTI\\NOMI.TXT",
                                   "A:\\",
                                   "A:\\*.*",
                                   "B:",
                                   "D:\\",
                                   "D:\\COPIA.TXT",
                                   "D:\\NUOVA\\",
                                   "NUOVO",
                                   "Un nome assai lungo.testo",
                                   "*.TXT",
                                   "..",
                                   "C:\\..\\..\\OUTSIDE.TXT",
                                   "..\\..\\..\\*.*",
                                   "A:../OUTSIDE.TXT",
                                   "CON",
                                   "LPT1",
                                   "C:\\ZELTO\\TEMP\\*.*",
                                   "via Colombo",
                                   "piazza di Spagna 12",
                                   "Mazzini",
                                   "v. ",
                                   "Rossi",
                                   "casa",
                                   "credere",
                                   "perchè la csaa è belal",
                                   "0",
                                   "1",
                                   "7",
                                   "40",
                                   "255",
                                   "32767",
                                   "-1",
                                   "99999999999",
                                   "1e9",
                                   "10:21",
                                   "24:60",
                                   "29/02/24",
                                   "00187"};

std::string Letter(Dice& dice)
{
    return {static_cast<char>(dice.Between('a', 'z'))};
}

std::string FunctionKey(Dice& dice)
{
    return "F" + std::to_string(dice.Between(1, launcher::functionKeyCount));
}

// Zero or fewer times gives an empty string.
std::string Repeated(const std::string& text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

std::string WithModifier(Dice& dice, const std::string& key)
{
    return dice.Among(modifiers) + key;
}

std::string Click(Dice& dice)
{
    // The row is drawn in a statement of its own: within one expression the order of the two draws
    // would not be fixed, and the same throws could give different clicks.
    const int row = dice.Between(1, 25);
    return "click " + std::to_string(row) + " " + std::to_string(dice.Between(1, 80));
}

std::string Answer(Dice& dice)
{
    // Two times in three Ctrl+Y goes before the typing; otherwise the answer is typed into
    // whatever the field already holds.
    std::string script = dice.OneIn(3) ? "type " : "key Ctrl+Y\ntype ";
    script += dice.Among(answers);
    // One time in five Enter is left out, and the next habit meets a field that is still being
    // filled.
    return dice.OneIn(5) ? script : script + "\nkey Enter";
}

// A weight counts only in proportion to the sum of them all. The script is a plain function
// pointer, so a habit can't capture anything and gets its chance from the dice alone.
struct Habit {
    int weight;
    std::string (*script)(Dice& dice);
};

using Script = std::string;

// The weights add up to 886, so Enter alone comes 120 times in 886 and the very long typing once.
// The sum is taken at each draw, so a habit can be added without touching the others. Lambdas that
// return a bare literal need the explicit Script, or they would not convert to the pointer type.
constexpr Habit habits[] = {
    {120, [](Dice&) -> Script { return "key Enter"; }},
    {120, [](Dice& dice) { return Script("key ") + dice.Among(arrows); }},
    {80, [](Dice& dice) { return "key" + Repeated(" Down", dice.Between(1, 6)) + " Enter"; }},
    {60, [](Dice& dice) { return "key " + Letter(dice) + " Enter"; }},
    {50, [](Dice& dice) { return "key " + Letter(dice); }},
    {50, [](Dice& dice) { return Script("key ") + dice.Among(std::string_view("sssnnt")); }},
    {30, [](Dice& dice) { return "key " + std::to_string(dice.Between(0, 9)); }},
    {20, [](Dice& dice) { return Script("key ") + dice.Among(signs); }},
    {50, [](Dice&) -> Script { return "key Esc"; }},
    {60, [](Dice& dice) { return Script("key ") + dice.Among(editingKeys); }},
    {50, [](Dice& dice) { return "key " + WithModifier(dice, dice.Among(editingKeys)); }},
    {40, [](Dice& dice) { return "key " + FunctionKey(dice); }},
    {50, [](Dice& dice) { return "key " + WithModifier(dice, FunctionKey(dice)); }},
    {30, [](Dice& dice) { return "key " + WithModifier(dice, Letter(dice)); }},
    {20, [](Dice& dice) { return Script("key ") + dice.Among(rareKeys); }},
    {30, Answer},
    {20, Click},
    {5, [](Dice& dice) { return "wait " + std::to_string(dice.Between(1, 90)); }},
    {1, [](Dice& dice) { return "type " + Repeated(dice.OneIn(2) ? "m" : "è 9.", dice.Between(20, 90)); }},
};

std::string AnyHabit(Dice& dice)
{
    const auto add = [](int sum, const Habit& habit) { return sum + habit.weight; };
    int drawn = dice.Between(1, std::accumulate(std::begin(habits), std::end(habits), 0, add));
    const Habit* habit = habits;
    // Walks along the weights until the number drawn falls within one: 120 stays with the first
    // habit, while 130 leaves 10 and stops at the second. The number is never above the sum, so
    // the walk can't pass the end.
    for (; drawn > habit->weight; ++habit)
        drawn -= habit->weight;
    return habit->script(dice);
}

} // namespace

launcher::Step Moves::Next()
{
    // The steps of a habit are queued together and stay in order, so an answer is not broken up by
    // another habit. The queue is not looked at again before front(), so each script must give at
    // least one step.
    if (planned_.empty())
        std::ranges::move(launcher::ParseScript(AnyHabit(dice_)), std::back_inserter(planned_));
    launcher::Step step = std::move(planned_.front());
    planned_.pop_front();
    return step;
}

launcher::Step Moves::NextInput()
{
    for (;;) {
        // A step that is not input is dropped, not kept for a later call of Next.
        if (launcher::Step step = Next(); step.IsInput())
            return step;
    }
}

} // namespace zelto::test
