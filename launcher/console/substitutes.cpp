/*
 * Rewrites the strokes of a terminal that cannot send all keys, through a small state machine.
 * After the prefix, the next stroke names a lone modifier tap, a missing key, or a digit for
 * modifiers; a digit either marks the one key that follows or, for Ctrl+Alt, starts a run of
 * characters. Once a modifier key or a release arrives, strokes pass unchanged from then on.
 */
#include "launcher/console/substitutes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zelto::launcher {

namespace {

constexpr Held shift{.shift = true};
constexpr Held ctrl{.ctrl = true};
constexpr Held alt{.alt = true};

// The digits 1 to 7, in the order of the hundreds of the programs' key codes.
constexpr std::array digitModifiers{shift,        ctrl,       alt, ctrl | alt, ctrl | alt | shift,
                                    ctrl | shift, alt | shift};

constexpr auto loneTaps = std::to_array<std::pair<char, Held>>({
    {'a', alt},
    {'c', ctrl},
    {'m', shift},
    {'x', ctrl | shift},
});

constexpr auto missingKeys = std::to_array<std::pair<char, Stroke>>({
    {'b', {KeyPlace::CapsLock}},
    {'n', {KeyPlace::NumLock}},
    {'l', {KeyPlace::ScrollLock}},
    {'s', {KeyPlace::PrintScreen}},
    {'p', {KeyPlace::Pause}},
    {'w', {KeyPlace::LeftWindows}},
    {'+', {KeyPlace::KeypadPlus}},
    {'-', {KeyPlace::KeypadMinus}},
    {'*', {KeyPlace::KeypadStar}},
    {'/', {KeyPlace::KeypadSlash}},
    {'q', {.place = KeyPlace::End, .held = ctrl | alt}},
});

bool IsPrefix(const Stroke& stroke)
{
    return stroke.place == PlaceOf(U'k') && stroke.held == ctrl;
}

// The modifier keys themselves, going down or up.
std::vector<Stroke> Move(Held held, Motion motion)
{
    std::vector<Stroke> strokes;
    for (const auto& [wanted, place] :
         {std::pair{held.ctrl, KeyPlace::LeftCtrl}, std::pair{held.shift, KeyPlace::LeftShift},
          std::pair{held.alt, KeyPlace::Alt}}) {
        if (wanted)
            strokes.push_back({.place = place, .motion = motion});
    }
    // Last down, first up.
    if (motion == Motion::Release)
        std::ranges::reverse(strokes);
    return strokes;
}

std::vector<Stroke> Tap(Held held)
{
    std::vector<Stroke> strokes = Move(held, Motion::Press);
    std::ranges::copy(Move(held, Motion::Release), std::back_inserter(strokes));
    return strokes;
}

Stroke With(Held held, Stroke stroke)
{
    stroke.held = stroke.held | held;
    return stroke;
}

} // namespace

std::vector<Stroke> Substitutes::Translate(const Stroke& stroke)
{
    needless_ |= IsModifier(stroke.place) || stroke.motion == Motion::Release;
    if (needless_)
        return {stroke};
    // Ahead of the prefix test, so Ctrl+K during a run ends the run.
    if (spelling_)
        return Spell(stroke);
    // The prefix lasts for one stroke, even if that stroke means nothing.
    if (std::exchange(afterPrefix_, false))
        return Substitute(stroke);
    if (IsPrefix(stroke)) {
        afterPrefix_ = true;
        return {};
    }
    return {With(std::exchange(forNextKey_, {}), stroke)};
}

std::vector<Stroke> Substitutes::Substitute(const Stroke& stroke)
{
    // Modifiers chosen by an earlier digit carry over to a missing key: Ctrl+K 1 Ctrl+K + gives
    // Shift with the keypad's plus. A second digit replaces them.
    const Held held = std::exchange(forNextKey_, {});
    // The prefix typed twice is Ctrl+K itself.
    if (IsPrefix(stroke))
        return {With(held, stroke)};

    const int typed = std::tolower(static_cast<unsigned char>(stroke.character.value_or(' ')));
    for (const auto& [name, modifiers] : loneTaps) {
        if (typed == name)
            return Tap(modifiers);
    }
    for (const auto& [name, key] : missingKeys) {
        if (typed == name)
            return {With(held, key)};
    }
    if (typed < '1' || typed >= '1' + std::ssize(digitModifiers))
        return {};

    const Held modifiers = digitModifiers[typed - '1'];
    // Digits 4 and 5: the modifiers go down now and stay down until Spell lets them go.
    if (modifiers.ctrl && modifiers.alt) {
        spelling_ = modifiers;
        return Move(modifiers, Motion::Press);
    }
    forNextKey_ = modifiers;
    return {};
}

std::vector<Stroke> Substitutes::Spell(const Stroke& stroke)
{
    // The modifiers are repeated on the character, since HostKeyboard releases those that a stroke
    // does not carry.
    if (stroke.character)
        return {With(*spelling_, stroke)};
    // A key without a character, such as Enter or an arrow, ends the run and is swallowed.
    return Move(*std::exchange(spelling_, std::nullopt), Motion::Release);
}

} // namespace zelto::launcher
