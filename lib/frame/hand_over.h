// The hand-over record, DATI\VARIAB.DAT: all that one program tells the next.
#pragma once

#include "platform/result.h"

#include <string>

namespace zelto {

struct StatoConsegna {
    int codiceConsegna = 0; // the request, and at the end the result; see codes.h
    int codiceSecondario = 0;
    std::string catenaProgrammi; // the callers, newest first, each followed by ","
    std::string argomentoConsegna;
    std::string bufferMacro;
    bool registrazioneMacro = false;
    std::string prossimoAnnuncioOra; // hh:mm:00
    bool uscitaTotale = false;       // Shift+Esc: every dialog returns Esc at once

    bool operator==(const StatoConsegna&) const = default;
};

inline StatoConsegna consegna;

// A missing or incomplete record changes nothing.
void CaricaVariabili();

platform::Status SalvaVariabili();

// Removes the record, which takes no room on the disk: the next program starts with no request and an empty
// chain, as the first one does.
platform::Status DimenticaVariabili();

} // namespace zelto
