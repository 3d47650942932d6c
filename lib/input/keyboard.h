// Keys before they become commands: polling, lone taps of Ctrl and Alt, the mouse, and the keys that speech
// puts back when they interrupt it.
#pragma once

#include "platform/keyboard.h"
#include "platform/wait.h"

#include <deque>

namespace zelto {

using TastoGrezzo = platform::Key;
using platform::Modifier;

inline std::deque<TastoGrezzo> tastiInAttesa;

inline bool tastiIsolatiBloccati = false;

// The last click, from 1.
inline int rigaMouse = 0;
inline int colonnaMouse = 0;

// One poll of keyboard and mouse, which takes at most one event.
std::optional<TastoGrezzo> LeggiTastiera();

// A key that was put back, else one poll. For loops that watch the modifiers too.
std::optional<TastoGrezzo> LeggiTasto();

// Whether LeggiTasto has something to take, be it only a change of the modifiers.
bool IngressoInAttesa();

// A key that has already been typed, if there is one, past any changes of the modifiers.
std::optional<TastoGrezzo> TastoPronto();

// TastoPronto for a long job, which calls it between its steps.
std::optional<TastoGrezzo> TastoDuranteLavoro();

// Sleeps until a key comes, or until the deadline.
std::optional<TastoGrezzo> AttendiTasto(std::optional<platform::Instant> scadenza = {});

// How many keys this program has taken from the keyboard.
unsigned TastiLetti();

bool TastoEsc(TastoGrezzo tasto);

void AccodaTasti(TastoGrezzo tasto);
void SvuotaTastiera();

// Puts back all that has been typed so far, where a child run cannot reach it: the keys stay this program's,
// even if the child empties the keyboard as it begins.
void TrattieniTasti();

// The keys that were put back outlive the program: when it ends, be it by a transfer, they pass to the next
// one, which takes them back at its start, as if it were the same program. A caller keeps its own through a
// child run, and then takes after them those that the child left.
void ConsegnaTasti();
void RiprendiTasti();

platform::Modifiers StatoModificatori();
bool ModificatoreAttivo(Modifier modificatore);

// While blocked, lone taps of Ctrl and Alt are not keys.
void BloccaTastiIsolati(bool bloccati);

void NascondiMouse();

} // namespace zelto
