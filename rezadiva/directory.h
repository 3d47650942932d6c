// The streets of ROMA.DAT and their indexes: ROMA.IN2 by name and type, ROMA.IN1 by code.
// A street is known by its position in ROMA.IN2, from 1.
#pragma once

#include <string>
#include <string_view>

namespace zelto::rezadiva {

// The indexes hold 16-bit record numbers.
inline constexpr int massimoStrade = 32767;

struct RecordStrada {
    static constexpr int dimensione = 87;

    int codice = 0;
    std::string nome; // without its type: "Cristoforo Colombo"
    std::string tipo; // "Via", "Piazza di"
    std::string quartiere;
    std::string cap;

    std::string Codifica() const;
    static RecordStrada Decodifica(std::string_view byte);

    bool operator==(const RecordStrada&) const = default;
};

inline constexpr int larghezzaCap = 5;

// Rebuilds the indexes if they do not fit the streets. A failure is told to the user.
bool ApriRezadivao();

// ROMA.IN1 is brought up to date by nothing else.
void RicostruisciIndiciStrade();

int NumeroStrade();

// Empty outside the directory.
RecordStrada LeggiStrada(int posizione);

struct EsitoRicerca {
    int trovato = 0;
    int inserimento = 0; // where it would stand, when it is not found
};

// With an empty type, the first street of that name.
EsitoRicerca CercaStrada(std::string_view nome, std::string_view tipo);

// Replaces the street at a position, or adds one at position 0. Gives its new position; 0 when it failed.
int RegistraStrada(const RecordStrada& strada, int posizione);

} // namespace zelto::rezadiva
