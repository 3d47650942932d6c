// The keyboard test: every key that is pressed says its name, until Esc is pressed twice in a row.
#pragma once

namespace zelto::vuvoved {

void ProvaTastiera();

} // namespace zelto::vuvoved
