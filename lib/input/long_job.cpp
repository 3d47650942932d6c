/*
 * Fetches a key typed during a job, without waiting for one, and has LeggiComando translate it and
 * carry out global commands.
 */
#include "lib/input/long_job.h"

#include "lib/speech/speak.h"
#include "lib/speech/voice.h"

namespace zelto {

std::optional<Tasto> ComandoPronto(Comandi comandi)
{
    const auto tasto = TastoPronto();
    return tasto ? std::optional(LeggiComando(*tasto, comandi)) : std::nullopt;
}

std::optional<Tasto> ComandoPremuto(Comandi comandi)
{
    const auto tasto = TastoDuranteLavoro();
    return tasto ? std::optional(LeggiComando(*tasto, comandi)) : std::nullopt;
}

std::optional<Tasto> ComandoDuranteLavoro(std::string_view effettoEsc, Comandi comandi)
{
    std::optional<Tasto> tasto = ComandoPremuto(comandi);
    // An empty optional also differs from F2, so this returns when no key was pressed.
    if (tasto != CodiceTasto::F2)
        return tasto;
    if (!effettoEsc.empty())
        SpiegaTasto(effettoEsc);
    // F2 is used up even when there is no line to say.
    return std::nullopt;
}

void SpiegaTasto(std::string_view riga)
{
    ParlaEtichetta(riga);
}

} // namespace zelto
