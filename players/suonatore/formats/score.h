// Music as timed MIDI messages, read from a standard MIDI file or from the music block of a CMF file.
// A track that is cut short or damaged counts as far as it makes sense.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zelto::suonatore {

inline constexpr int numeroCanali = 16;
inline constexpr int numeroNote = 128;

inline constexpr int controlloSpegniTutte = 0x7B;

enum class Comando : std::uint8_t {
    SpegniNota = 0x8,
    AccendiNota,
    PressioneNota,
    Controllo,
    Programma,
    PressioneCanale,
    Inflessione,
};

// A note is never switched on with force 0: that is read as switching it off.
struct Evento {
    double istante = 0; // in seconds
    Comando comando = Comando::SpegniNota;
    std::uint8_t canale = 0;
    std::uint8_t primo = 0; // the note, the controller or the program
    std::uint8_t secondo = 0;

    // For a pitch bend: from 0 to 16383, at rest in the middle.
    int ValoreDoppio() const { return secondo << 7 | primo; }
};

struct Partitura {
    std::vector<Evento> eventi; // in the order of time
    double durata = 0;
};

// Nothing when it is not a MIDI file, or has no track.
std::optional<Partitura> LeggiMidi(std::string_view file);

// One bare track, whose ticks all last the same.
Partitura LeggiTraccia(std::string_view traccia, double secondiPerTick);

} // namespace zelto::suonatore
