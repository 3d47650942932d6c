// Turning a number into tens, hundreds, thousands... without having to count its zeros by ear.
#pragma once

#include <string>
#include <string_view>

namespace zelto::vuvoved {

// Within the length of its field. After Esc the number comes back as it was.
std::string CompletaNumero(std::string_view numero, int lunghezza);

} // namespace zelto::vuvoved
