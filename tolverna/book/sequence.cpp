/*
 * Finds the run that holds a place by searching inizi_, and splits a run in two when it reaches
 * 2048 numbers. tratti_ and inizi_ must always change together.
 */
#include "tolverna/book/sequence.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

constexpr int mezzoTratto = 1024;

} // namespace

int Sequenza::operator[](int posto) const
{
    const int tratto = TrattoDi(posto);
    return tratti_[tratto][posto - inizi_[tratto]];
}

void Sequenza::Inserisci(int posto, int valore)
{
    const int tratto = TrattoDi(posto);
    std::vector<int>& valori = tratti_[tratto];
    valori.insert(valori.begin() + (posto - inizi_[tratto]), valore);
    // The runs after this one now begin one place later.
    std::for_each(inizi_.begin() + tratto + 1, inizi_.end(), [](int& inizio) { ++inizio; });
    ++numero_;

    if (std::ssize(valori) == 2 * mezzoTratto) {
        // Copied out first, because the insertion into tratti_ may end the reference valori.
        std::vector<int> secondaMeta(valori.begin() + mezzoTratto, valori.end());
        valori.resize(mezzoTratto);
        tratti_.insert(tratti_.begin() + tratto + 1, std::move(secondaMeta));
        inizi_.insert(inizi_.begin() + tratto + 1, inizi_[tratto] + mezzoTratto);
    }
}

int Sequenza::TrattoDi(int posto) const
{
    // With runs beginning at 0 and 1024, place 1023 gives run 0 and place 1024 gives run 1.
    return static_cast<int>(std::ranges::upper_bound(inizi_, posto) - inizi_.begin()) - 1;
}

} // namespace zelto::tolverna
