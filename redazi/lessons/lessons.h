// The steps of the course, a table for each subject. Each routine runs one step of its own; it is given the
// key that ended the step before.
#pragma once

#include "redazi/step.h"

namespace zelto::redazi {

// The welcome, the keys that steer the course, the reading speed and the overview of the dialogs.
EsitoPasso LezioneIntroduttiva(int numero, const Tasto& precedente);

EsitoPasso LezioneTastiera(int numero, const Tasto& precedente);
EsitoPasso LezioneDomande(int numero, const Tasto& precedente);
EsitoPasso LezioneMenu(int numero, const Tasto& precedente);

// What an Esc leads to: the lesson that offers to leave, go back or repeat. Gives the answer.
Tasto ChiediSeUscire();

} // namespace zelto::redazi
