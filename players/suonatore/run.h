// What one run of SUONATORE knows: its options, its play list and how far it has got.
#pragma once

#include "platform/screen.h"
#include "players/suonatore/drivers/drivers.h"

#include <optional>
#include <string>
#include <vector>

namespace zelto::suonatore {

// The kinds of file are in the order in which a name without an extension is tried.
enum class TipoRiproduttore { Wav, Voc, Mid, Cmf, Cd };

struct OpzioniRiproduttore {
    bool silenzioso = false;
    std::optional<int> tracciaCd;
    bool cdRifiutato = false;
};

struct ElencoBrani {
    std::vector<std::string> nomi;
    std::optional<TipoRiproduttore> tipo;
};

struct Esecuzione {
    OpzioniRiproduttore opzioni;
    ElencoBrani elenco;
    int branoCorrente = 0;
    Mappatore mappatore = Mappatore::General; // the one that the M key moves on from

    bool intestazioneStampata = false;
    bool schermoPreparato = false;
    std::optional<platform::Cursor> rigaErrore; // fixed by the first message
    bool tornaIndietro = false;                 // a message was answered with P

    int NumeroBrani() const { return static_cast<int>(elenco.nomi.size()); }
};

} // namespace zelto::suonatore
