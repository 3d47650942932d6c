#include "lib/libasm/dates.h"

#include "lib/text/strings.h"

namespace zelto {
namespace {

// The date's form: g, m and a mark the digits of the day, the month and the year.
std::string_view FormaDi(std::string_view data)
{
    switch (data.size()) {
    case 6:
        return "aammgg";
    case 8:
        return data[2] == '/' ? "gg/mm/aa" : "aaaammgg";
    case 10:
        return "gg/mm/aaaa";
    default:
        return {};
    }
}

} // namespace

std::optional<Data> ScomponiData(std::string_view data)
{
    const std::string_view forma = FormaDi(data);
    if (forma.empty())
        return std::nullopt;

    Data letta;
    for (std::size_t i = 0; i < forma.size(); ++i) {
        if (forma[i] == '/')
            continue;
        const int cifra = Codice(data[i]) - '0';
        if (cifra < 0)
            return std::nullopt;
        int& numero = forma[i] == 'g' ? letta.giorno : forma[i] == 'm' ? letta.mese : letta.anno;
        numero = numero * 10 + cifra;
    }
    if (!Contiene(forma, "aaaa"))
        letta.anno += 1900;
    return letta;
}

} // namespace zelto
