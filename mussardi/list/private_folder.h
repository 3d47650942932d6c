// A nested run works on one file while a list of texts is already loaded. It gets an empty TEMP folder; the
// ones that it displaces wait as TEMP.000, TEMP.001 and so on.
#pragma once

#include <string_view>

namespace zelto::mussardi {

// Folders of the home folder. On failure, the saved folders are as they were.
[[nodiscard]] bool SalvaTemp(std::string_view nome);
[[nodiscard]] bool RipristinaTemp(std::string_view nome);

// A folder that is in the way goes, with its files; but only if there is one to take its place.
[[nodiscard]] bool CambiaNomeCartella(std::string_view da, std::string_view a);

// These two also set aside and bring back the outer run's edits, and tell the user of a failure.
[[nodiscard]] bool IniziaEsecuzioneAnnidata();
void ConcludiEsecuzioneAnnidata();

// Brings back the folder or the edits that were left aside when a nested run was cut short as it began or
// ended. False, after telling the user, when the edits stay out of reach.
[[nodiscard]] bool RiprendiLavoroSospeso();

bool EsecuzioneAnnidata();

// For a fresh list, in the folder of a nested run that never came to its end.
void DimenticaEsecuzioneAnnidata();

} // namespace zelto::mussardi
