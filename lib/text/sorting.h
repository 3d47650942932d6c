// Sorting by Shell's method with halving gaps, and no other: the order in which it leaves ties shows in
// files and lists.
#pragma once

#include <numeric>
#include <utility>
#include <vector>

namespace zelto {

// The numbers of the keys, from 1, in ascending order of key.
template <class T>
std::vector<int> OrdineShell(const std::vector<T>& chiavi)
{
    std::vector<int> indice(chiavi.size());
    std::iota(indice.begin(), indice.end(), 1);
    const int quante = static_cast<int>(indice.size());
    for (int passo = quante / 2; passo > 0; passo /= 2) {
        for (int i = 0; i + passo < quante; ++i) {
            for (int j = i; j >= 0 && chiavi[indice[j + passo] - 1] < chiavi[indice[j] - 1]; j -= passo)
                std::swap(indice[j], indice[j + passo]);
        }
    }
    return indice;
}

} // namespace zelto
