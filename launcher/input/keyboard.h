// The keyboard's queue, as platform/keyboard.h describes it: key events in, BIOS keys and modifiers out.
#pragma once

#include "launcher/input/key_event.h"
#include "platform/keyboard.h"

#include <deque>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace zelto::launcher {

class Keyboard {
public:
    // A press of a key that is already down is its auto-repeat. The key keeps `name`, what its sender calls
    // it, until a program has read it.
    void Feed(const KeyEvent& event, std::string_view name = {});

    bool Pending() const;
    std::optional<platform::Key> Poll();
    std::optional<platform::Key> Peek() const;
    platform::Modifiers CurrentModifiers() const;
    platform::Key LastKey() const;
    void GiveBack();
    void HandOver(std::span<const platform::Key> keys);
    std::optional<platform::Key> TakeHandedOver();
    void Flush();
    bool TakePrintScreen();
    bool TakePause();

    // The names of the keys that no program has read, oldest first; a key with no name is given by its
    // BIOS bytes. Changes of the modifiers are not keys.
    std::vector<std::string> Unread() const;

private:
    enum class Kind { Change, Key, GivenBack, HandedOver, PrintScreen, Pause };

    struct Entry {
        Kind kind = Kind::Change;
        platform::Key key;
        platform::Modifiers modifiers; // as they are once the entry is passed
        std::string name;

        bool IsKey() const
        {
            return kind == Kind::Key || kind == Kind::GivenBack || kind == Kind::HandedOver;
        }
    };

    void Press(const KeyEvent& event, bool repeated, std::string_view name);
    void Type(const KeyEvent& event, bool repeated, std::string_view name);
    void Remember(const Entry& read);
    std::string NameOfRead(platform::Key key, std::size_t& before) const;
    std::ptrdiff_t UnreadRepeats(platform::Key key) const;
    void QueueChange();
    platform::Modifiers LiveModifiers() const;
    platform::Modifiers QueuedModifiers() const;

    // The keyboard under the user's fingers.
    std::set<KeyPlace> down_;
    std::uint8_t locks_ = 0;
    bool altGrTypedSign_ = false;

    // The keyboard as far as the programs have read it.
    std::deque<Entry> queue_;
    platform::Modifiers modifiers_;
    std::optional<Entry> lastKey_;
    std::deque<Entry> read_; // the last few keys, whose names come back with them when a program hands over
    bool printScreen_ = false;
    bool pause_ = false;
};

} // namespace zelto::launcher
