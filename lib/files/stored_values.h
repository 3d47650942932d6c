// A number read from a file as one of the values that a setting or a field may take. A damaged file can
// hold any number, and each reader decides what one that fits none of them means: the nearest value, a
// default, or the whole file refused.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

namespace zelto {

// The value of that number, when it lies from primo to ultimo: an enum's values, counted from its first,
// or a range of numbers.
template <class T, class Numero>
constexpr std::optional<T> ValoreTra(Numero numero, T primo, T ultimo)
{
    // Asked this way round, so that a number that is not one, as NaN, lies nowhere.
    if (numero >= static_cast<Numero>(primo) && numero <= static_cast<Numero>(ultimo))
        return static_cast<T>(numero);
    return std::nullopt;
}

// The same for an enum whose values have gaps, given as the runs that it has.
template <class T, class Numero>
constexpr std::optional<T> ValoreTra(Numero numero, std::initializer_list<std::pair<T, T>> tratti)
{
    for (const auto& [primo, ultimo] : tratti) {
        if (const std::optional<T> valore = ValoreTra(numero, primo, ultimo))
            return valore;
    }
    return std::nullopt;
}

} // namespace zelto
