/*
 * Reads keys and mouse events through requests over the link, and looks at flags in the shared
 * state first where it can, so that polling an idle keyboard or mouse sends no request. Modifiers,
 * the last key and the mouse are read straight from that state.
 */
#include "platform/keyboard.h"

#include "platform/link/connection.h"

#include <algorithm>
#include <string>

namespace zelto::platform {

using link::Ask;
using link::SharedState;
namespace request = link::request;

std::optional<Key> PollKey()
{
    return SharedState().input.keyboardPending ? Ask(request::PollKey{}) : std::nullopt;
}

bool InputPending()
{
    return SharedState().input.keyboardPending || SharedState().input.mousePending;
}

std::optional<Key> PeekKey()
{
    return SharedState().input.keyboardPending ? Ask(request::PeekKey{}) : std::nullopt;
}

Modifiers CurrentModifiers()
{
    return SharedState().input.modifiers;
}

Key LastKey()
{
    return SharedState().input.lastKey;
}

void GiveBackKey()
{
    Ask(request::GiveBackKey{});
}

void HandOverKeys(std::span<const Key> keys)
{
    std::string payload;
    // Two bytes for each key, first the character and then the scan code.
    for (const Key key : keys)
        payload += {static_cast<char>(key.character), static_cast<char>(key.scanCode)};
    // A program that ends after its launcher has nobody to give them to.
    if (!payload.empty() && link::LauncherPresent())
        Ask(request::HandOverKeys{}, payload);
}

std::vector<Key> TakeHandedOverKeys()
{
    std::vector<Key> keys;
    if (!SharedState().input.keyboardPending)
        return keys;
    // Each request takes one key, until the answer is nothing.
    while (const auto key = Ask(request::TakeHandedOverKey{}))
        keys.push_back(*key);
    return keys;
}

void FlushKeys()
{
    if (SharedState().input.keyboardPending)
        Ask(request::FlushKeys{});
}

// Asks even when no event is waiting, because a poll may already have passed the key and emptied
// the queue.
bool TakePrintScreen()
{
    return Ask(request::TakePrintScreen{});
}

bool TakePause()
{
    return Ask(request::TakePause{});
}

void NoteGlance()
{
    // Only the call that brings the count to 0 sends the request. From 2, the first call leaves 1,
    // the second reports, and later ones do nothing.
    int& left = SharedState().glancesLeft;
    if (left > 0 && --left == 0)
        Ask(request::LastGlance{});
}

MouseState PollMouse()
{
    const link::Shared& shared = SharedState();
    // Has to come before the state is copied, or the event just taken would be missing from it.
    if (shared.input.mousePending)
        Ask(request::PollMouse{});

    MouseState state = shared.input.mouse;
    // Limits the copy only: with 20 rows, a pointer on row 24 is reported on row 19.
    state.row = std::min(state.row, shared.video.mouseRows - 1);
    return state;
}

void ShowMouse(bool visible)
{
    SharedState().video.mouseVisible = visible;
}

void LimitMouseRows(int rows)
{
    // At least one row, or PollMouse would report row -1.
    SharedState().video.mouseRows = std::max(rows, 1);
}

} // namespace zelto::platform
