/*
 * Turns an SDL key event and the text it typed into a stroke. The key code is looked up among the
 * function keys and the table first, and otherwise gets its place from PlaceOf. Strokes of named
 * keys, releases and combinations with Ctrl or left Alt carry no character. The others take theirs
 * from the typed text; if that has no byte in the code page, the event gives no stroke, unless
 * right Alt is held.
 */
#include "launcher/console/window_keys.h"

#include "platform/code_page.h"

#include <array>

namespace zelto::launcher {

namespace {

constexpr auto namedKeys = std::to_array<std::pair<SDL_Keycode, KeyPlace>>({
    {SDLK_ESCAPE, KeyPlace::Esc},
    {SDLK_BACKSPACE, KeyPlace::Backspace},
    {SDLK_TAB, KeyPlace::Tab},
    {SDLK_RETURN, KeyPlace::Enter},
    {SDLK_LSHIFT, KeyPlace::LeftShift},
    {SDLK_RSHIFT, KeyPlace::RightShift},
    {SDLK_LCTRL, KeyPlace::LeftCtrl},
    {SDLK_RCTRL, KeyPlace::RightCtrl},
    {SDLK_LALT, KeyPlace::Alt},
    {SDLK_RALT, KeyPlace::AltGr},
    {SDLK_MODE, KeyPlace::AltGr},
    {SDLK_LGUI, KeyPlace::LeftWindows},
    {SDLK_RGUI, KeyPlace::RightWindows},
    {SDLK_APPLICATION, KeyPlace::Menu},
    {SDLK_MENU, KeyPlace::Menu},
    {SDLK_CAPSLOCK, KeyPlace::CapsLock},
    {SDLK_NUMLOCKCLEAR, KeyPlace::NumLock},
    {SDLK_SCROLLLOCK, KeyPlace::ScrollLock},
    {SDLK_PRINTSCREEN, KeyPlace::PrintScreen},
    {SDLK_SYSREQ, KeyPlace::PrintScreen},
    {SDLK_PAUSE, KeyPlace::Pause},
    {SDLK_INSERT, KeyPlace::Insert},
    {SDLK_DELETE, KeyPlace::Delete},
    {SDLK_HOME, KeyPlace::Home},
    {SDLK_END, KeyPlace::End},
    {SDLK_PAGEUP, KeyPlace::PageUp},
    {SDLK_PAGEDOWN, KeyPlace::PageDown},
    {SDLK_UP, KeyPlace::Up},
    {SDLK_DOWN, KeyPlace::Down},
    {SDLK_LEFT, KeyPlace::Left},
    {SDLK_RIGHT, KeyPlace::Right},
    {SDLK_KP_0, KeyPlace::Keypad0},
    {SDLK_KP_1, KeyPlace::Keypad1},
    {SDLK_KP_2, KeyPlace::Keypad2},
    {SDLK_KP_3, KeyPlace::Keypad3},
    {SDLK_KP_4, KeyPlace::Keypad4},
    {SDLK_KP_5, KeyPlace::Keypad5},
    {SDLK_KP_6, KeyPlace::Keypad6},
    {SDLK_KP_7, KeyPlace::Keypad7},
    {SDLK_KP_8, KeyPlace::Keypad8},
    {SDLK_KP_9, KeyPlace::Keypad9},
    {SDLK_KP_PERIOD, KeyPlace::KeypadPoint},
    {SDLK_KP_PLUS, KeyPlace::KeypadPlus},
    {SDLK_KP_MINUS, KeyPlace::KeypadMinus},
    {SDLK_KP_MULTIPLY, KeyPlace::KeypadStar},
    {SDLK_KP_DIVIDE, KeyPlace::KeypadSlash},
    {SDLK_KP_ENTER, KeyPlace::KeypadEnter},
});

std::optional<KeyPlace> NamedKey(SDL_Keycode code)
{
    // SDL numbers F1 to F12 without a gap, so F5 gives 5.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return FunctionKey(code - SDLK_F1 + 1);
    for (const auto& [known, place] : namedKeys) {
        if (code == known)
            return place;
    }
    return std::nullopt;
}

} // namespace

std::optional<Stroke> StrokeOf(const SDL_KeyboardEvent& event, std::string_view text)
{
    const SDL_Keycode code = event.keysym.sym;
    const auto has = [&](int modifiers) { return (event.keysym.mod & modifiers) != 0; };
    const std::optional<KeyPlace> named = NamedKey(code);
    // Only the left Alt counts as held Alt, since the right one also serves to type characters. A
    // release is recognised before the repeat count is looked at.
    Stroke stroke{
        .place = named.value_or(PlaceOf(code)),
        .held = {.shift = has(KMOD_SHIFT), .ctrl = has(KMOD_CTRL), .alt = has(KMOD_LALT)},
        .motion = event.state == SDL_RELEASED ? Motion::Release
                  : event.repeat != 0         ? Motion::Repeat
                                              : Motion::Press,
        .locks = LocksOf(event.keysym.mod),
    };
    // These are known by place alone, so any text that came with them is ignored.
    if (named || stroke.motion == Motion::Release || stroke.held.ctrl || stroke.held.alt)
        return stroke;

    // Empty text becomes U+FFFD, which lies above 0x80 and so cannot count as the key's own letter
    // below.
    const char32_t typed = text.empty() ? U'\uFFFD' : platform::TakeCharacter(text);
    const std::optional<char> character = platform::ToByte(typed);

    // Where the layout has no sign for it, the right Alt is one more Alt.
    const bool ownLetter = typed < 0x80 && SDL_tolower(static_cast<int>(typed)) == code;
    // With right Alt and Q, a typed q or Q matches the key's own code, so the stroke goes out
    // without a character; a typed @ differs from it and is kept.
    if (has(KMOD_RALT | KMOD_MODE) && (!character || ownLetter))
        return stroke;

    stroke.character = character;
    return character ? std::optional(stroke) : std::nullopt;
}

Locks LocksOf(int modifiers)
{
    return {.caps = (modifiers & KMOD_CAPS) != 0, .numbers = (modifiers & KMOD_NUM) != 0};
}

} // namespace zelto::launcher
