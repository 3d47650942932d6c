// Gives a variable another value until the end of the scope.
#pragma once

#include <type_traits>
#include <utility>

namespace zelto {

template <class T>
class [[nodiscard]] ValoreTemporaneo {
public:
    ValoreTemporaneo(T& variabile, std::type_identity_t<T> valore)
        : variabile_(variabile), precedente_(std::exchange(variabile, std::move(valore)))
    {
    }
    ~ValoreTemporaneo() { variabile_ = std::move(precedente_); }

    ValoreTemporaneo(const ValoreTemporaneo&) = delete;
    ValoreTemporaneo& operator=(const ValoreTemporaneo&) = delete;

private:
    T& variabile_;
    T precedente_;
};

} // namespace zelto
