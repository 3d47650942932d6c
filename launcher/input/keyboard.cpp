#include "launcher/input/keyboard.h"

#include "launcher/input/layout.h"

#include <algorithm>
#include <utility>

namespace zelto::launcher {

using platform::Key;
using platform::Modifier;
using platform::Modifiers;

namespace {

constexpr std::uint8_t Bit(Modifier modifier)
{
    return 1 << static_cast<int>(modifier);
}

constexpr std::uint8_t heldBits =
    Bit(Modifier::RightShift) | Bit(Modifier::LeftShift) | Bit(Modifier::Ctrl) | Bit(Modifier::Alt);

// Repeats stop at this many unread ones, or the program would run on long after the key is let go. A few
// must pass, because a desktop takes a very quick double letter for a repeat.
constexpr std::ptrdiff_t repeatBacklog = 4;

// More than a program keeps waiting of what it has read.
constexpr std::size_t readKeysKept = 16;

std::uint8_t HeldBit(KeyPlace place)
{
    switch (place) {
    case KeyPlace::RightShift:
        return Bit(Modifier::RightShift);
    case KeyPlace::LeftShift:
        return Bit(Modifier::LeftShift);
    case KeyPlace::LeftCtrl:
    case KeyPlace::RightCtrl:
        return Bit(Modifier::Ctrl);
    case KeyPlace::Alt:
    case KeyPlace::AltGr:
        return Bit(Modifier::Alt);
    default:
        return 0;
    }
}

std::uint8_t LockBit(KeyPlace place)
{
    switch (place) {
    case KeyPlace::ScrollLock:
        return Bit(Modifier::ScrollLock);
    case KeyPlace::NumLock:
        return Bit(Modifier::NumLock);
    case KeyPlace::CapsLock:
        return Bit(Modifier::CapsLock);
    default:
        return 0;
    }
}

// Ins, grey or on the keypad, without Ctrl or Alt.
bool TogglesInsert(Key key)
{
    constexpr std::uint8_t insertScanCode = 0x52;
    return key.scanCode == insertScanCode && (key.character == 0 || key.character == 0xE0);
}

// As the key strings of the programs are written: "00h 3Bh".
std::string BiosBytes(Key key)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : {key.character, key.scanCode})
        text += std::string(text.empty() ? "" : " ") + digits[byte >> 4] + digits[byte & 0xF] + 'h';
    return text;
}

} // namespace

void Keyboard::Feed(const KeyEvent& event, std::string_view name)
{
    if (event.pressed) {
        const bool repeated = event.place != KeyPlace::None && !down_.insert(event.place).second;
        Press(event, repeated, name);
        return;
    }
    down_.erase(event.place);
    if (event.place == KeyPlace::AltGr)
        altGrTypedSign_ = false;
    QueueChange();
}

void Keyboard::Press(const KeyEvent& event, bool repeated, std::string_view name)
{
    const bool printScreen = event.place == KeyPlace::PrintScreen && !LiveModifiers().Ctrl();
    if (printScreen || event.place == KeyPlace::Pause) {
        if (!repeated)
            queue_.push_back(
                {printScreen ? Kind::PrintScreen : Kind::Pause, {}, LiveModifiers(), std::string(name)});
    } else if (HeldBit(event.place) != 0 || LockBit(event.place) != 0) {
        if (!repeated)
            locks_ ^= LockBit(event.place);
        QueueChange();
    } else {
        Type(event, repeated, name);
    }
}

void Keyboard::Type(const KeyEvent& event, bool repeated, std::string_view name)
{
    std::optional<Key> key;
    if (down_.contains(KeyPlace::AltGr)) {
        // Alt stays off after the sign: coming back on, it would pass for the start of a lone tap.
        key = AltGrSign(event);
        altGrTypedSign_ = key.has_value();
    }
    if (!key)
        key = BiosKey(event, LiveModifiers());
    if (!key)
        return;

    if (repeated && (UnreadRepeats(*key) >= repeatBacklog || TogglesInsert(*key)))
        return;
    if (TogglesInsert(*key))
        locks_ ^= Bit(Modifier::Insert);
    queue_.push_back({Kind::Key, *key, LiveModifiers(), std::string(name)});
}

std::ptrdiff_t Keyboard::UnreadRepeats(Key key) const
{
    return std::find_if(queue_.rbegin(), queue_.rend(),
                        [&](const Entry& entry) { return entry.key != key; }) -
           queue_.rbegin();
}

void Keyboard::QueueChange()
{
    if (LiveModifiers() != QueuedModifiers())
        queue_.push_back({Kind::Change, {}, LiveModifiers()});
}

Modifiers Keyboard::LiveModifiers() const
{
    Modifiers modifiers{locks_};
    for (const KeyPlace place : down_) {
        if (place != KeyPlace::AltGr || !altGrTypedSign_)
            modifiers.bits |= HeldBit(place);
    }
    return modifiers;
}

Modifiers Keyboard::QueuedModifiers() const
{
    return queue_.empty() ? modifiers_ : queue_.back().modifiers;
}

bool Keyboard::Pending() const
{
    return !queue_.empty();
}

std::optional<Key> Keyboard::Poll()
{
    if (queue_.empty())
        return std::nullopt;
    const Entry entry = queue_.front();
    queue_.pop_front();

    modifiers_ = entry.modifiers;
    printScreen_ |= entry.kind == Kind::PrintScreen;
    pause_ |= entry.kind == Kind::Pause;
    if (!entry.IsKey())
        return std::nullopt;
    lastKey_ = entry;
    Remember(entry);
    return entry.key;
}

std::optional<Key> Keyboard::Peek() const
{
    const auto entry = std::ranges::find_if(queue_, &Entry::IsKey);
    return entry == queue_.end() ? std::nullopt : std::optional(entry->key);
}

Modifiers Keyboard::CurrentModifiers() const
{
    return modifiers_;
}

Key Keyboard::LastKey() const
{
    return lastKey_ ? lastKey_->key : Key{};
}

void Keyboard::GiveBack()
{
    if (!lastKey_ || (!queue_.empty() && queue_.front().kind == Kind::GivenBack))
        return;

    // The key brings back the Shift, Ctrl and Alt it was pressed with, for itself alone; the locks stay.
    const Modifiers itsOwn{
        static_cast<std::uint8_t>((lastKey_->modifiers.bits & heldBits) | (modifiers_.bits & ~heldBits))};
    if (itsOwn != modifiers_)
        queue_.push_front({Kind::Change, {}, modifiers_});
    queue_.push_front({Kind::GivenBack, lastKey_->key, itsOwn, lastKey_->name});
}

// A program took these keys before all that waits here, and read them with the modifiers of its last poll.
void Keyboard::HandOver(std::span<const Key> keys)
{
    std::size_t before = read_.size();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        queue_.push_front({Kind::HandedOver, *key, modifiers_, NameOfRead(*key, before)});
}

void Keyboard::Remember(const Entry& read)
{
    read_.push_back(read);
    if (read_.size() > readKeysKept)
        read_.pop_front();
}

// The keys come back in the order they were read, so each is sought among those read before the next one.
// A key that the program made itself, such as a lone tap of Ctrl, has no name.
std::string Keyboard::NameOfRead(Key key, std::size_t& before) const
{
    for (std::size_t at = before; at-- > 0;) {
        if (read_[at].key == key) {
            before = at;
            return read_[at].name;
        }
    }
    return {};
}

std::optional<Key> Keyboard::TakeHandedOver()
{
    if (queue_.empty() || queue_.front().kind != Kind::HandedOver)
        return std::nullopt;
    const Entry entry = queue_.front();
    queue_.pop_front();
    Remember(entry);
    return entry.key;
}

void Keyboard::Flush()
{
    modifiers_ = QueuedModifiers();
    queue_.clear();
}

bool Keyboard::TakePrintScreen()
{
    return std::exchange(printScreen_, false);
}

bool Keyboard::TakePause()
{
    return std::exchange(pause_, false);
}

std::vector<std::string> Keyboard::Unread() const
{
    std::vector<std::string> names;
    for (const Entry& entry : queue_) {
        if (entry.kind != Kind::Change)
            names.push_back(entry.name.empty() ? BiosBytes(entry.key) : entry.name);
    }
    return names;
}

} // namespace zelto::launcher
