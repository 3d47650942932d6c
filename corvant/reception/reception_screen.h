// The screen of a reception: a title, and under it the incoming text scrolling by.
#pragma once

#include "lib/libasm/video.h"

#include <string_view>

namespace zelto::corvant {

class SchermoRicezione {
public:
    explicit SchermoRicezione(std::string_view titolo);
    ~SchermoRicezione();
    SchermoRicezione(const SchermoRicezione&) = delete;

    static void Invita(std::string_view testo);

    // Clears what is under the title.
    void PreparaEco();
    void Eco(std::string_view byte);

private:
    void NuovaRiga();
    void Scrivi(char carattere);

    Punto cella_;
    bool aCapoInSospeso_ = false;
};

} // namespace zelto::corvant
