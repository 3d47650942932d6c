#include "lib/text/accents.h"

#include "platform/code_page.h"

namespace zelto {

std::optional<char> SenzaAccento(char carattere)
{
    constexpr std::string_view accentate = "àáèéìíòóùú"_it;
    constexpr std::string_view semplici = "aeiou";
    const auto posto = accentate.find(carattere);
    if (posto == std::string_view::npos)
        return std::nullopt;
    return semplici[posto / 2];
}

std::string SenzaAccenti(std::string testo)
{
    for (std::size_t i = 0; i + 1 < testo.size(); ++i)
        testo[i] = SenzaAccento(testo[i]).value_or(testo[i]);
    return testo;
}

} // namespace zelto
