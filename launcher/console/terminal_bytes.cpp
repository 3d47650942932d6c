/*
 * Takes the first key, click or sequence off the front of a terminal's bytes. DecodeTerminalBytes
 * picks the reader by the first two bytes: Character for plain text and control bytes, Sequence
 * for reports, WithAlt for a key after ESC. The answer tells how many bytes were used and what
 * they mean: a length of zero asks for more bytes, while a length without a meaning drops them.
 * The caller's pause flag settles whether a lone ESC is the Esc key.
 */
#include "launcher/console/terminal_bytes.h"

#include "launcher/input/layout.h"
#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zelto::launcher {

namespace {

using Meaning = decltype(Decoded::meaning);

constexpr char escape = '\x1B';

struct NumberedKey {
    int number;
    KeyPlace place;
    bool shifted = false;
};

// ESC [ A, or ESC O A.
constexpr auto letterKeys = std::to_array<NumberedKey>({
    {'A', KeyPlace::Up},
    {'B', KeyPlace::Down},
    {'C', KeyPlace::Right},
    {'D', KeyPlace::Left},
    {'E', KeyPlace::Keypad5},
    {'F', KeyPlace::End},
    {'H', KeyPlace::Home},
    {'P', FunctionKey(1)},
    {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)},
    {'S', FunctionKey(4)},
    {'Z', KeyPlace::Tab, true},
});

// ESC [ number ~. The shifted ones are the Linux console's.
constexpr auto tildeKeys = std::to_array<NumberedKey>({
    {1, KeyPlace::Home},        {2, KeyPlace::Insert},      {3, KeyPlace::Delete},
    {4, KeyPlace::End},         {5, KeyPlace::PageUp},      {6, KeyPlace::PageDown},
    {7, KeyPlace::Home},        {8, KeyPlace::End},         {11, FunctionKey(1)},
    {12, FunctionKey(2)},       {13, FunctionKey(3)},       {14, FunctionKey(4)},
    {15, FunctionKey(5)},       {17, FunctionKey(6)},       {18, FunctionKey(7)},
    {19, FunctionKey(8)},       {20, FunctionKey(9)},       {21, FunctionKey(10)},
    {23, FunctionKey(11)},      {24, FunctionKey(12)},      {25, FunctionKey(1), true},
    {26, FunctionKey(2), true}, {28, FunctionKey(3), true}, {29, FunctionKey(4), true},
    {31, FunctionKey(5), true}, {32, FunctionKey(6), true}, {33, FunctionKey(7), true},
    {34, FunctionKey(8), true}, {57427, KeyPlace::Keypad5},
});

// ESC [ number u, where the number is not a character's. The first five are also what a plain terminal sends.
constexpr auto kittyKeys = std::to_array<NumberedKey>({
    {'\b', KeyPlace::Backspace},     {'\t', KeyPlace::Tab},          {'\r', KeyPlace::Enter},
    {escape, KeyPlace::Esc},         {0x7F, KeyPlace::Backspace},    {57358, KeyPlace::CapsLock},
    {57359, KeyPlace::ScrollLock},   {57360, KeyPlace::NumLock},     {57361, KeyPlace::PrintScreen},
    {57362, KeyPlace::Pause},        {57363, KeyPlace::Menu},        {57399, KeyPlace::Keypad0},
    {57400, KeyPlace::Keypad1},      {57401, KeyPlace::Keypad2},     {57402, KeyPlace::Keypad3},
    {57403, KeyPlace::Keypad4},      {57404, KeyPlace::Keypad5},     {57405, KeyPlace::Keypad6},
    {57406, KeyPlace::Keypad7},      {57407, KeyPlace::Keypad8},     {57408, KeyPlace::Keypad9},
    {57409, KeyPlace::KeypadPoint},  {57410, KeyPlace::KeypadSlash}, {57411, KeyPlace::KeypadStar},
    {57412, KeyPlace::KeypadMinus},  {57413, KeyPlace::KeypadPlus},  {57414, KeyPlace::KeypadEnter},
    {57417, KeyPlace::Left},         {57418, KeyPlace::Right},       {57419, KeyPlace::Up},
    {57420, KeyPlace::Down},         {57421, KeyPlace::PageUp},      {57422, KeyPlace::PageDown},
    {57423, KeyPlace::Home},         {57424, KeyPlace::End},         {57425, KeyPlace::Insert},
    {57426, KeyPlace::Delete},       {57427, KeyPlace::Keypad5},     {57441, KeyPlace::LeftShift},
    {57442, KeyPlace::LeftCtrl},     {57443, KeyPlace::Alt},         {57444, KeyPlace::LeftWindows},
    {57447, KeyPlace::RightShift},   {57448, KeyPlace::RightCtrl},   {57449, KeyPlace::Alt},
    {57450, KeyPlace::RightWindows}, {57453, KeyPlace::AltGr},
});

std::optional<Stroke> Find(std::span<const NumberedKey> keys, int number)
{
    // A shifted entry becomes its plain key with Shift held, so ESC [ Z is Shift+Tab.
    const auto key = std::ranges::find(keys, number, &NumberedKey::number);
    if (key == keys.end())
        return std::nullopt;
    return Stroke{.place = key->place, .held = {.shift = key->shifted}};
}

std::string_view Piece(std::string_view text, char separator, int index)
{
    // Past the last piece the text is empty: of "97;5:3", piece 1 by ';' is "5:3" and piece 2 is
    // "".
    for (; index > 0; --index) {
        const std::size_t end = text.find(separator);
        text = end == std::string_view::npos ? "" : text.substr(end + 1);
    }
    return text.substr(0, text.find(separator));
}

// From the parameters of a sequence, as in "97;5:3"; 0 for a number that is left out.
int Number(std::string_view parameters, int field, int subfield = 0)
{
    const std::string_view digits = Piece(Piece(parameters, ';', field), ':', subfield);
    int number = 0;
    // On an empty or overflowing number from_chars leaves the 0 untouched. Of "97;5:3", field 1 is
    // 5 and its subfield 1 is 3.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::optional<Stroke> KittyKey(std::string_view parameters)
{
    const int number = Number(parameters, 0);
    // The table comes first, because its numbers are keys even where they are also control
    // characters, such as 9 for Tab.
    if (const auto key = Find(kittyKeys, number))
        return key;

    Stroke stroke{PlaceOf(number)};
    // The typed text comes apart from the key: "97;2;65" is the place of a with the character A.
    // Text that the code page lacks drops the whole key.
    if (const int text = Number(parameters, 2); text != 0) {
        stroke.character = platform::ToByte(text);
        if (!stroke.character)
            return std::nullopt;
    }
    // A key with no place on the Italian keyboard still counts if it typed something.
    return stroke.place != KeyPlace::None || stroke.character ? std::optional(stroke) : std::nullopt;
}

Meaning KeyReport(std::string_view parameters, char last)
{
    std::optional<Stroke> stroke = last == 'u'   ? KittyKey(parameters)
                                   : last == '~' ? Find(tildeKeys, Number(parameters, 0))
                                                 : Find(letterKeys, last);
    if (!stroke)
        return {};

    enum : int { Shift = 1, Alt = 2, Ctrl = 4, CapsLock = 64, NumLock = 128 };
    // The parameter is one more than the bits: in "97;5:3" the 5 gives 4, Ctrl, and the 3 is a
    // release. A missing parameter reads as 0 and counts as 1, no modifiers.
    const int bits = std::max(Number(parameters, 1), 1) - 1;
    const auto has = [&](int bit) { return (bits & bit) != 0; };
    stroke->held = stroke->held | Held{.shift = has(Shift), .ctrl = has(Ctrl), .alt = has(Alt)};
    // Other reports leave the locks empty, which means unknown and not off, so HostKeyboard does
    // not match them.
    if (last == 'u')
        stroke->locks = {.caps = has(CapsLock), .numbers = has(NumLock)};

    const int motion = Number(parameters, 1, 1);
    stroke->motion = motion == 3 ? Motion::Release : motion == 2 ? Motion::Repeat : Motion::Press;
    return *stroke;
}

Meaning MouseReport(std::string_view parameters, char last)
{
    constexpr int firstThatIsNoClick = 32; // movements and the wheel
    if (Number(parameters, 0) >= firstThatIsNoClick)
        return {};
    // Rows and columns count from 1 in the report and from 0 in the result: "0;12;5" is row 4,
    // column 11.
    return platform::MouseState{.pressed = last == 'M',
                                .row = std::max(Number(parameters, 2), 1) - 1,
                                .column = std::max(Number(parameters, 1), 1) - 1};
}

// ESC, [ or O, parameters, and one last byte.
Decoded Sequence(std::string_view bytes)
{
    // Tested first, or the second [ would pass for the last byte of a sequence.
    if (bytes.starts_with("\x1B[[")) { // F1 to F5 on the Linux console
        if (bytes.size() < 4)
            return {};
        return {4, bytes[3] >= 'A' && bytes[3] <= 'E' ? Stroke{FunctionKey(bytes[3] - 'A' + 1)} : Meaning{}};
    }

    const std::size_t end = bytes.find_first_not_of("0123456789:;<=>?", 2);
    if (end == std::string_view::npos)
        return {};
    // The control byte is left for the next call, and what came before it is dropped.
    if (static_cast<unsigned char>(bytes[end]) < ' ')
        return {end}; // cut short by another key

    const std::string_view parameters = bytes.substr(2, end - 2);
    if (parameters.starts_with('<'))
        return {end + 1, MouseReport(parameters.substr(1), bytes[end])};
    return {end + 1, KeyReport(parameters, bytes[end])};
}

Stroke ControlByte(char byte)
{
    constexpr std::string_view keys = " abcdefghijklmnopqrstuvwxyz \\+6'";
    return Find(kittyKeys, byte).value_or(Stroke{.place = PlaceOf(keys[byte]), .held = {.ctrl = true}});
}

// One byte below 80h, or one character in UTF-8.
Decoded Character(std::string_view bytes)
{
    // Unsigned, since a negative char would pass for a control byte below.
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead == 0x7F)
        return {1, Stroke{KeyPlace::Backspace}};
    if (lead < ' ')
        return {1, ControlByte(bytes.front())};

    std::string_view rest = bytes;
    const char32_t character = platform::TakeCharacter(rest);
    // The lead byte gives the length: C3 alone waits for one more byte. A stray byte below C2
    // counts as whole, so it does not wait for others.
    const std::size_t fullLength = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (rest.empty() && bytes.size() < fullLength)
        return {};
    const auto byte = platform::ToByte(character);
    return {bytes.size() - rest.size(), byte ? Stroke{PlaceOf(character), byte} : Meaning{}};
}

// ESC and a key is that key with Alt.
Decoded WithAlt(std::string_view bytes)
{
    Decoded decoded = Character(bytes.substr(1));
    if (decoded.length == 0)
        return {};
    ++decoded.length;
    if (auto* stroke = std::get_if<Stroke>(&decoded.meaning)) {
        stroke->held.alt = true;
        // The character is dropped, but first it tells whether Shift was needed: ESC A is
        // Alt+Shift+A, ESC a is Alt+A.
        stroke->held.shift = stroke->character && FingeringOf(*stroke->character).held == KeyPlace::LeftShift;
        stroke->character.reset();
    }
    return decoded;
}

} // namespace

// Expects at least one byte.
Decoded DecodeTerminalBytes(std::string_view bytes, bool paused)
{
    if (bytes.front() != escape)
        return Character(bytes);
    // A lone ESC may be the start of a sequence, so it becomes the Esc key after a pause and waits
    // otherwise.
    if (bytes.size() == 1)
        return paused ? Character(bytes) : Decoded{};
    // The first ESC is then the Esc key, and the second starts afresh with the next call.
    if (bytes[1] == escape)
        return Character(bytes);
    // ESC [ or ESC O followed by a pause is no sequence: it falls through to Alt with that key.
    if ((bytes[1] == '[' || bytes[1] == 'O') && (bytes.size() > 2 || !paused))
        return Sequence(bytes);
    return WithAlt(bytes);
}

} // namespace zelto::launcher
