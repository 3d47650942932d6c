// The alarm and the spoken time.
#pragma once

namespace zelto {

// With conserva, a key read while the time is spoken is read again by the program.
void DiciOra(bool conserva = false);

// Schedules the next spoken time, for every program.
void ProssimoAnnuncio();

} // namespace zelto
