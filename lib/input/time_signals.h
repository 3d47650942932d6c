// The alarm and the spoken time.
#pragma once

#include "platform/clock.h"

#include <optional>

namespace zelto {

// With conserva, a key read while the time is spoken is read again by the program.
void DiciOra(bool conserva = false);

// Schedules the next spoken time, for every program.
void ProssimoAnnuncio();

// Rings the alarm and tells the time, if they are due.
void ControllaOrario();

// When either may next be due; nothing while both are off.
std::optional<platform::Instant> ProssimoControllo();

} // namespace zelto
