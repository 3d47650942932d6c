/*
 * Plays the clicks, error beeps and capital-letter tones, each checked against
 * config.effettiSonori just before the platform call.
 */
#include "lib/speech/signals.h"

#include "lib/frame/settings.h"
#include "lib/input/keyboard.h"
#include "lib/text/strings.h"
#include "platform/speaker.h"

namespace zelto {

void Clic()
{
    for (const double hertz : {555, 1110, 1665})
        Segnale(hertz);
}

void SegnaleErrore()
{
    // Comes before the test, so typed-ahead keys are dropped even when sounds are off.
    SvuotaTastiera();
    if (config.effettiSonori)
        platform::Beep();
}

void SegnalaSeMaiuscola(char carattere)
{
    constexpr double hertzMaiuscola = 6000;
    if (carattere != Minuscola(carattere))
        Segnale(hertzMaiuscola);
}

void Segnale(double hertz, double tick)
{
    if (config.effettiSonori)
        platform::Tone(hertz, tick);
}

} // namespace zelto
