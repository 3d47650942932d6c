// Watching the keyboard while something is being said, as statoInterruzione allows. Private to speech/.
#pragma once

#include "lib/speech/voice.h"

namespace zelto {

// A key already typed that may interrupt. While only Esc may, the other keys are thrown away.
std::optional<TastoGrezzo> TastoCheInterrompe();

// Sleeps until such a key comes, or until another of the conditions holds.
std::optional<TastoGrezzo> AttendiInterruzione(platform::WaitFor condizioni);

// Leaves the key for whoever asked for the speech, and records that it interrupted.
void InterrompiCon(TastoGrezzo tasto);

// What interrupted the last stretch does not count against the next.
void DimenticaInterruzione();

} // namespace zelto
