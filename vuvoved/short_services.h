// The services that are a single dialog.
#pragma once

namespace zelto::vuvoved {

// A note, which goes into the clipboard.
void VuvovedoAppunto();

void StatoBlocchi();
void ImpostaLivelloAssistenza();

// Speech, or the screen alone.
void ModoVoce();

} // namespace zelto::vuvoved
