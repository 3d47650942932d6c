/*
 * Turns a score into sound by alternating two steps: events that are due go to the synthesiser,
 * which then renders frames up to the next event. Esegui and Trasponi share the map of held notes,
 * which keeps them as written, and Invia adds the transposition on the way out. Sounding notes can
 * therefore be moved between two calls of Genera.
 */
#include "players/suonatore/drivers/sequencer.h"

namespace zelto::suonatore {
namespace {

// The time that the last notes get to die away.
constexpr double coda = 0.3;

} // namespace

Sequenza::Sequenza(Partitura partitura, Sintetizzatore& sintetizzatore)
    : partitura_(std::move(partitura)), sintetizzatore_(sintetizzatore)
{
}

std::size_t Sequenza::Genera(std::span<platform::Frame> uscita)
{
    const std::vector<Evento>& eventi = partitura_.eventi;
    const double fine = partitura_.durata + coda;
    const double secondiPerFrame = velocita_ / platform::framesPerSecond;

    std::span<platform::Frame> resto = uscita;
    while (!resto.empty() && istante_ < fine) {
        for (; prossimo_ < eventi.size() && eventi[prossimo_].istante <= istante_; ++prossimo_)
            Esegui(eventi[prossimo_]);

        const double meta = prossimo_ < eventi.size() ? eventi[prossimo_].istante : fine;
        // Rounding up gives at least one frame, so the loop moves on, and brings the clock to the
        // event or just past it: 0.025 s ahead at 0.01 s a frame makes 3 frames.
        const double frame = std::min(std::ceil((meta - istante_) / secondiPerFrame), 1.0 * resto.size());
        const auto quanti = static_cast<std::size_t>(frame);
        sintetizzatore_.Genera(resto.first(quanti));
        resto = resto.subspan(quanti);
        istante_ += frame * secondiPerFrame;
    }
    return uscita.size() - resto.size();
}

void Sequenza::Trasponi(int semitoni)
{
    if (semitoni == semitoni_)
        return;
    // The notes must go off under the old shift and come on under the new one: from 2 to 5, a
    // written 60 stops as 62 and starts as 65.
    for (const auto& [chiave, nota] : noteTenute_)
        Invia(nota, Comando::SpegniNota);
    semitoni_ = semitoni;
    for (const auto& [chiave, nota] : noteTenute_)
        Invia(nota, Comando::AccendiNota);
}

void Sequenza::Esegui(const Evento& evento)
{
    // Without this, a later Trasponi would strike the silenced notes again.
    if (evento.comando == Comando::Controllo && evento.primo == controlloSpegniTutte)
        std::erase_if(noteTenute_, [&](const auto& nota) { return nota.second.canale == evento.canale; });
    if (evento.comando > Comando::PressioneNota || sintetizzatore_.Percussioni(evento.canale)) {
        sintetizzatore_.Esegui(evento);
        return;
    }
    if (evento.comando == Comando::AccendiNota)
        noteTenute_[{evento.canale, evento.primo}] = evento;
    if (evento.comando == Comando::SpegniNota)
        noteTenute_.erase({evento.canale, evento.primo});
    Invia(evento, evento.comando);
}

// A note that the transposition takes off the keyboard is not played.
void Sequenza::Invia(Evento evento, Comando comando)
{
    // The event is a copy, so the map still holds the written note.
    const int nota = evento.primo + semitoni_;
    if (nota < 0 || nota >= numeroNote)
        return;
    evento.comando = comando;
    evento.primo = static_cast<std::uint8_t>(nota);
    sintetizzatore_.Esegui(evento);
}

} // namespace zelto::suonatore
