// Plays a score on a synthesiser, at a tempo and in a key that can change while it plays.
#pragma once

#include "players/suonatore/formats/score.h"
#include "players/suonatore/formats/source.h"

#include <map>

namespace zelto::suonatore {

class Sintetizzatore {
public:
    virtual ~Sintetizzatore() = default;

    virtual void Esegui(const Evento& evento) = 0;
    virtual void Genera(std::span<platform::Frame> uscita) = 0;

    // There a note chooses a drum, and must not be transposed.
    virtual bool Percussioni(int canale) const = 0;
};

class Sequenza : public Sorgente {
public:
    Sequenza(Partitura partitura, Sintetizzatore& sintetizzatore);

    std::size_t Genera(std::span<platform::Frame> uscita) override;

    // 1 is the written tempo.
    void ImpostaVelocita(double velocita) { velocita_ = velocita; }

    // The notes being held move too.
    void Trasponi(int semitoni);

private:
    void Esegui(const Evento& evento);
    void Invia(Evento evento, Comando comando);

    Partitura partitura_;
    Sintetizzatore& sintetizzatore_;
    std::size_t prossimo_ = 0;
    double istante_ = 0;
    double velocita_ = 1;
    int semitoni_ = 0;
    std::map<std::pair<int, int>, Evento> noteTenute_; // by channel and written note
};

} // namespace zelto::suonatore
