// Choosing a file on behalf of another program: one to import, or one to write to.
#pragma once

#include <optional>
#include <string>

namespace zelto::farmoldi {

// One that exists and is not empty.
std::optional<std::string> SceltaFileDaImportare(const std::string& partenza);

// Offers to create a folder that is missing.
std::optional<std::string> SceltaDestinazione(std::string partenza, const std::string& daConservare = {});

// The file into which a text is saved. The caller appends to one that still exists afterwards, unless the
// second code is daSostituire; if it is the text's own file, by whatever name, the answer is origine itself.
std::optional<std::string> SceltaSalvataggio(const std::string& origine);

} // namespace zelto::farmoldi
