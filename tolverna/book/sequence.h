// A long sequence of numbers, kept in short runs so that an insertion moves only its neighbours.
#pragma once

#include <vector>

namespace zelto::tolverna {

// Places count from 0.
class Sequenza {
public:
    int Numero() const { return numero_; }
    int operator[](int posto) const;
    void Inserisci(int posto, int valore);

private:
    int TrattoDi(int posto) const;

    std::vector<std::vector<int>> tratti_{std::vector<int>()};
    std::vector<int> inizi_{0}; // the place at which each run begins
    int numero_ = 0;
};

} // namespace zelto::tolverna
