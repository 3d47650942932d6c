// The resident voice through its other driver, which is steered by "<* ... *>" commands sent as text.
// It speaks before it returns, cannot tell how far it got, and watches the keyboard by itself.
#pragma once

#include <string_view>

namespace zelto::platform {

enum class SpeechOutcome { Finished, StoppedByKey, StoppedByEsc };

// Obeys a command or speaks a text. The key that stops it, as "<* T ALL|ON|OFF *>" allow (any key, Esc
// alone, none), stays in the keyboard's queue.
SpeechOutcome SendToCommandVoice(std::string_view text);

} // namespace zelto::platform
