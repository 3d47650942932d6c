// Digitised sound, as VOC and WAV files hold it: runs of samples, decoded and brought to the output's rate a
// little at a time, so that the length of a file costs no memory.
#pragma once

#include "players/suonatore/formats/bytes.h"
#include "players/suonatore/formats/source.h"

#include <optional>
#include <vector>

namespace zelto::suonatore {

enum class Codifica { Ignota, Pcm, Adpcm4, Adpcm3, Adpcm2, ALaw, MuLaw, CtAdpcm };

std::string_view NomeCodifica(Codifica codifica);

struct Formato {
    int codice = 0; // the file's own number for its coding
    Codifica codifica = Codifica::Ignota;
    int bit = 0;
    int canali = 0;
    std::int64_t frequenza = 0;

    bool Decodificabile() const;
    bool operator==(const Formato&) const = default;
};

// A run of samples in the file, or a silence as long as those bytes would be.
struct Tratto {
    Formato formato;
    std::int64_t inizio = 0;
    std::int64_t lunghezza = 0;
    bool silenzio = false;
};

class Campioni : public Sorgente {
public:
    std::size_t Genera(std::span<platform::Frame> uscita) override;

    // Leaves the loop being played, at once or at the end of this turn.
    virtual void InterrompiRipetizione(bool /*subito*/) {}

protected:
    explicit Campioni(LeggiByte leggi) : leggi_(std::move(leggi)) {}

    // Always in a format that can be decoded; nothing at the end.
    virtual std::optional<Tratto> ProssimoTratto() = 0;

    const LeggiByte& Lettore() const { return leggi_; }
    void AbbandonaTratto() { tratto_.lunghezza = 0; }

private:
    bool Avanza();
    bool Decodifica();

    LeggiByte leggi_;
    Tratto tratto_;     // what is left of it
    std::string resto_; // of a frame that goes on in the next run
    std::vector<platform::Frame> decodificati_;
    std::size_t usati_ = 0;

    // The output stands between two of the file's frames.
    platform::Frame precedente_;
    platform::Frame successivo_;
    double frazione_ = 1;
};

} // namespace zelto::suonatore
