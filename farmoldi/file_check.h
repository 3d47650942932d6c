// Making sure that a text can be used, or created, before it is loaded.
#pragma once

#include <string>

namespace zelto::farmoldi {

// Every refusal is explained to the user.
[[nodiscard]] bool ControlloFile(const std::string& percorso);

} // namespace zelto::farmoldi
