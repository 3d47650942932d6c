/*
 * Finds or awaits a key that statoInterruzione.modo lets interrupt; InterrompiCon then requeues it
 * and records the outcome, which DimenticaInterruzione resets.
 */
#include "lib/speech/interruption.h"

namespace zelto {

std::optional<TastoGrezzo> TastoCheInterrompe()
{
    if (statoInterruzione.modo == Interruzione::Mai)
        return std::nullopt;

    std::optional<TastoGrezzo> tasto = TastoPronto();
    while (tasto && statoInterruzione.modo == Interruzione::SoloEsc && !TastoEsc(*tasto))
        tasto = TastoPronto();
    return tasto;
}

std::optional<TastoGrezzo> AttendiInterruzione(platform::WaitFor condizioni)
{
    // Under Mai, TastoCheInterrompe leaves keys unread, so waking on input could spin this loop
    // without ever yielding one.
    condizioni.input = statoInterruzione.modo != Interruzione::Mai;
    std::optional<TastoGrezzo> tasto = TastoCheInterrompe();
    while (!tasto && platform::Wait(condizioni) == platform::Wake::Input)
        tasto = TastoCheInterrompe();
    return tasto;
}

void InterrompiCon(TastoGrezzo tasto)
{
    AccodaTasti(tasto);
    statoInterruzione.Registra(Interrotto::DaTasto);
}

void DimenticaInterruzione()
{
    statoInterruzione.esito = Interrotto::No;
}

} // namespace zelto
