// Reading a date in any of the forms that the system writes.
#pragma once

#include <optional>
#include <string_view>

namespace zelto {

struct Data {
    int giorno = 0;
    int mese = 0;
    int anno = 0;

    bool operator==(const Data&) const = default;
};

// dd/mm/yyyy, yyyymmdd, or with a year of the 1900s dd/mm/yy and yymmdd. Ranges are not checked.
std::optional<Data> ScomponiData(std::string_view data);

} // namespace zelto
