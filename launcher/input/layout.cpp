/*
 * Holds the Italian keyboard as tables and searches them in both directions. Keys that type
 * characters stand in runs of neighbouring scan codes, where a place less the first scan code is
 * the index into one string for each modifier; the other keys have a row of ready codes or, for F1
 * to F12, computed ones. BiosKey and AltGrSign go from an event to what a program reads, and
 * FingeringOf goes from a character back to its place and the key to hold.
 */
#include "launcher/input/layout.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>

namespace zelto::launcher {

using platform::Key;
using platform::Modifier;
using platform::Modifiers;

namespace {

// A run of neighbouring keys that type characters. A blank means that the key has no such sign.
struct Run {
    std::uint8_t firstScanCode;
    // Its length is the number of keys in the run. RunOf checks an index against this string
    // alone, so the other three must be as long, with one byte for each key.
    std::string_view plain;
    std::string_view shifted;
    std::string_view altGr;
    std::string_view ctrl;
    std::uint8_t firstAltCode; // 0 if the keys give nothing with Alt
};

// The runs break where a scan code belongs to another kind of key: 0x0E and 0x0F are Backspace and
// Tab, 0x2A is the left Shift. They must not overlap, for RunOf takes the first that fits.
constexpr std::array<Run, 5> runs{{
    {0x02, "1234567890'ì"_it, "!\"£$%&/()=?^"_it, "            ", " ␀   ␞    ␟ "_it, 0x78},
    {0x10, "qwertyuiopè+"_it, "QWERTYUIOPé*"_it, "          []", "␑␗␅␒␔␙␕␉␏␐␛␝"_it, 0x10},
    {0x1E, "asdfghjklòà\\"_it, "ASDFGHJKLç°|"_it, "         @# ", "␁␓␄␆␇␈␊␋␌  ␜"_it, 0x1E},
    {0x2B, "ùzxcvbnm,.-"_it, "§ZXCVBNM;:_"_it, "           ", " ␚␘␃␖␂␎␍   "_it, 0x2B},
    {0x56, "<", ">", " ", " ", 0},
}};

// Any other key, as scan code and character in one word. Zero means that the combination gives nothing.
struct Codes {
    KeyPlace place;
    std::uint16_t plain;
    std::uint16_t shifted;
    std::uint16_t ctrl;
    std::uint16_t alt;
};

constexpr auto otherKeys = std::to_array<Codes>({
    {KeyPlace::Esc, 0x011B, 0x011B, 0x011B, 0x0100},
    {KeyPlace::Backspace, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {KeyPlace::Tab, 0x0F09, 0x0F00, 0x9400, 0xA500},
    {KeyPlace::Enter, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {KeyPlace::Space, 0x3920, 0x3920, 0x3920, 0x3920},
    {KeyPlace::PrintScreen, 0, 0, 0x7200, 0},
    {KeyPlace::Home, 0x47E0, 0x47E0, 0x77E0, 0x9700},
    {KeyPlace::Up, 0x48E0, 0x48E0, 0x8DE0, 0x9800},
    {KeyPlace::PageUp, 0x49E0, 0x49E0, 0x84E0, 0x9900},
    {KeyPlace::Left, 0x4BE0, 0x4BE0, 0x73E0, 0x9B00},
    {KeyPlace::Right, 0x4DE0, 0x4DE0, 0x74E0, 0x9D00},
    {KeyPlace::End, 0x4FE0, 0x4FE0, 0x75E0, 0x9F00},
    {KeyPlace::Down, 0x50E0, 0x50E0, 0x91E0, 0xA000},
    {KeyPlace::PageDown, 0x51E0, 0x51E0, 0x76E0, 0xA100},
    {KeyPlace::Insert, 0x52E0, 0x52E0, 0x92E0, 0xA200},
    {KeyPlace::Delete, 0x53E0, 0x53E0, 0x93E0, 0xA300},
    {KeyPlace::LeftWindows, 0xB600, 0xC200, 0xCE00, 0xDA00},
    {KeyPlace::RightWindows, 0xB700, 0xC300, 0xCF00, 0xDB00},
    {KeyPlace::Menu, 0xB800, 0xC400, 0xD000, 0xDC00},
    {KeyPlace::KeypadEnter, 0xE00D, 0xE00D, 0xE00A, 0xA600},
    {KeyPlace::KeypadSlash, 0xE02F, 0xE02F, 0x9500, 0xA400},
    {KeyPlace::KeypadStar, 0x372A, 0x372A, 0x9600, 0x3700},
    {KeyPlace::KeypadMinus, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {KeyPlace::KeypadPlus, 0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    {KeyPlace::Keypad7, 0x4700, 0x4737, 0x7700, 0},
    {KeyPlace::Keypad8, 0x4800, 0x4838, 0x8D00, 0},
    {KeyPlace::Keypad9, 0x4900, 0x4939, 0x8400, 0},
    {KeyPlace::Keypad4, 0x4B00, 0x4B34, 0x7300, 0},
    {KeyPlace::Keypad5, 0x4C00, 0x4C35, 0x8F00, 0},
    {KeyPlace::Keypad6, 0x4D00, 0x4D36, 0x7400, 0},
    {KeyPlace::Keypad1, 0x4F00, 0x4F31, 0x7500, 0},
    {KeyPlace::Keypad2, 0x5000, 0x5032, 0x9100, 0},
    {KeyPlace::Keypad3, 0x5100, 0x5133, 0x7600, 0},
    {KeyPlace::Keypad0, 0x5200, 0x5230, 0x9200, 0},
    {KeyPlace::KeypadPoint, 0x5300, 0x532E, 0x9300, 0},
});

// A PC keyboard types § as the control byte that shows the same picture.
constexpr char keyboardSectionSign = 0x15;

Key Typed(char character, KeyPlace place)
{
    // § is exchanged here and not in the runs, because FingeringOf looks it up there by its own
    // byte. The second cast drops the E0h of a grey key, so 0xE035 leaves 0x35.
    return {static_cast<std::uint8_t>(character == "§"_car ? keyboardSectionSign : character),
            static_cast<std::uint8_t>(place)};
}

std::optional<Key> TypedUnlessBlank(char character, KeyPlace place)
{
    return character == ' ' ? std::nullopt : std::optional(Typed(character, place));
}

std::size_t IndexIn(const Run& run, KeyPlace place)
{
    // A place below the run wraps round to a huge number, so the single comparison in RunOf covers
    // both ends. Grey keys fall outside as well: 0xE035 is not taken for the key at 0x35.
    return static_cast<std::size_t>(place) - run.firstScanCode;
}

const Run* RunOf(KeyPlace place)
{
    const auto* run =
        std::ranges::find_if(runs, [&](const Run& each) { return IndexIn(each, place) < each.plain.size(); });
    return run == runs.end() ? nullptr : run;
}

std::optional<Key> CharacterKey(const Run& run, KeyPlace place, Modifiers modifiers)
{
    const std::size_t index = IndexIn(run, place);
    if (modifiers.Alt()) {
        if (run.firstAltCode == 0)
            return std::nullopt;
        // With Alt the code need not be the key's place: 1, at 0x02, gives 0x78, while E, at index
        // 2 of its run, gives 0x12.
        return Key{0, static_cast<std::uint8_t>(run.firstAltCode + index)};
    }
    if (modifiers.Ctrl())
        return TypedUnlessBlank(run.ctrl[index], place);

    const bool letter = run.plain[index] >= 'a' && run.plain[index] <= 'z';
    // Shift and CapsLock cancel each other out, but only on a to z: with CapsLock alone, a gives A
    // while è and 1 stay as they are.
    const bool shifted = modifiers.Shift() != (letter && modifiers.Has(Modifier::CapsLock));
    return Typed((shifted ? run.shifted : run.plain)[index], place);
}

std::optional<Codes> CodesOf(KeyPlace place)
{
    for (int number = 1; number <= functionKeyCount; ++number) {
        if (FunctionKey(number) != place)
            continue;
        // The number goes into the scan code byte and the character stays 0: F3 alone is 0x3D00,
        // and Shift+F12 is 0x8800.
        const auto code = [&](int ofF1, int ofF11) {
            return static_cast<std::uint16_t>((number <= 10 ? ofF1 + number - 1 : ofF11 + number - 11) << 8);
        };
        return Codes{place, code(0x3B, 0x85), code(0x54, 0x87), code(0x5E, 0x89), code(0x68, 0x8B)};
    }
    const auto* codes = std::ranges::find(otherKeys, place, &Codes::place);
    return codes == otherKeys.end() ? std::nullopt : std::optional(*codes);
}

std::optional<Key> OtherKey(const Codes& codes, Modifiers modifiers)
{
    // The range also takes in the keypad's - and +, whose plain and shifted codes are equal, so
    // NumLock changes nothing there. Keypad7 gives 0x4700, with NumLock 0x4737, and with Shift as
    // well 0x4700 again.
    const bool keypad = codes.place >= KeyPlace::Keypad7 && codes.place <= KeyPlace::KeypadPoint;
    const bool shifted = modifiers.Shift() != (keypad && modifiers.Has(Modifier::NumLock));

    std::uint16_t code = shifted ? codes.shifted : codes.plain;
    // Alt wins over Ctrl, and both over Shift and NumLock, as in CharacterKey.
    if (modifiers.Alt())
        code = codes.alt;
    else if (modifiers.Ctrl())
        code = codes.ctrl;
    if (code == 0)
        return std::nullopt;
    return Key{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code >> 8)};
}

} // namespace

std::optional<Key> BiosKey(const KeyEvent& event, Modifiers modifiers)
{
    // With Ctrl or Alt the place decides, so that the tables can give the control character or the
    // Alt code. An event that has only a character then gives nothing.
    if (event.character && !modifiers.Ctrl() && !modifiers.Alt())
        return Typed(*event.character, event.place);
    if (const Run* run = RunOf(event.place))
        return CharacterKey(*run, event.place, modifiers);
    if (const auto codes = CodesOf(event.place))
        return OtherKey(*codes, modifiers);
    return std::nullopt;
}

std::optional<Key> AltGrSign(const KeyEvent& event)
{
    // The host's character must be taken here, since AltGr counts as Alt and BiosKey would pass it
    // over. When this function gives nothing, Keyboard::Type falls back on BiosKey.
    if (event.character)
        return Typed(*event.character, event.place);
    const Run* run = RunOf(event.place);
    return run ? TypedUnlessBlank(run->altGr[IndexIn(*run, event.place)], event.place) : std::nullopt;
}

Fingering FingeringOf(char character)
{
    // Without this a blank would be found among the fillers of the first altGr string, and come
    // out as AltGr with the key 1.
    if (character == ' ')
        return {KeyPlace::Space};
    for (const Run& run : runs) {
        for (const auto& [signs, held] :
             {std::pair{run.plain, KeyPlace::None}, std::pair{run.shifted, KeyPlace::LeftShift},
              std::pair{run.altGr, KeyPlace::AltGr}}) {
            // For @ the third run has index 9 in altGr, which gives 0x1E + 9 = 0x27 with AltGr
            // held.
            if (const std::size_t index = signs.find(character); index != std::string_view::npos)
                return {static_cast<KeyPlace>(run.firstScanCode + index), held};
        }
    }
    return {};
}

} // namespace zelto::launcher
