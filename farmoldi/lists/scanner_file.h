// SCANNER\SCANNER.CFG, which names the text that the scanner writes to.
#pragma once

#include "lib/text/loaded_texts.h"

#include <optional>
#include <string>

namespace zelto::farmoldi {

struct TestoDaScanner {
    TestoCaricato testo; // only its path, record number and title
    std::string datiScanner;
};

std::string FileDelloScanner();

std::optional<TestoDaScanner> LeggiTestoDaScanner();

// The scanner's own two numbers, at the head of the file, stay as they are. A failure is told to the user.
[[nodiscard]] bool ScriviTestoDaScanner(const TestoDaScanner& scelto);

} // namespace zelto::farmoldi
