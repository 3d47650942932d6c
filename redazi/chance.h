// The draws of the exercises that must not be learnt by heart.
#pragma once

namespace zelto::redazi {

// From the time of day.
void SeminaCaso();

// Both ends included.
int NumeroACaso(int minimo, int massimo);

} // namespace zelto::redazi
