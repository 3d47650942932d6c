/*
 * Turns key presses, lone modifier taps and mouse clicks into one stream of raw keys.
 * LeggiTastiera polls the devices, while LeggiTasto first takes from tastiInAttesa, the queue of
 * keys put back, and the functions that look for or await a key build on it. The tracker tocchi
 * compares modifier states from poll to poll, so reading or flushing a key must update it too.
 */
#include "lib/input/keyboard.h"

#include "lib/input/raw_keys.h"
#include "lib/libasm/devices.h"

#include <vector>

namespace zelto {
namespace {

// Tells a lone tap of Ctrl or Alt from their use with another key.
class TocchiIsolati {
public:
    std::optional<TastoGrezzo> Osserva(platform::Modifiers prima, platform::Modifiers ora)
    {
        if (tastiIsolatiBloccati) {
            Dimentica();
            return std::nullopt;
        }
        if (altIsolato_ && prima.Alt() && !ora.Alt())
            return Concludi(tastoVirtuale::alt);
        if (ctrlIsolato_ && prima.Ctrl() && !ora.Ctrl())
            return Concludi(ctrlMaiuscIsolato_ ? tastoVirtuale::ctrlMaiusc : tastoVirtuale::ctrl);

        // The flag rises only when the modifier goes from up to down. After Alt+F has cleared it,
        // Alt is still held and prima.Alt() is true, so the release gives no tap.
        altIsolato_ = ora.Alt() && (altIsolato_ || !prima.Alt());
        ctrlIsolato_ = ora.Ctrl() && (ctrlIsolato_ || !prima.Ctrl());
        // Shift seen at any moment while Ctrl is down counts, even if it is released before Ctrl.
        ctrlMaiuscIsolato_ = ctrlIsolato_ && (ctrlMaiuscIsolato_ || ora.Shift());
        return std::nullopt;
    }

    void Dimentica() { *this = {}; }

private:
    TastoGrezzo Concludi(TastoGrezzo tocco)
    {
        // Clearing both modifiers means that Ctrl and Alt held together give one tap, for the
        // first released, and none for the second.
        Dimentica();
        return tocco;
    }

    bool ctrlIsolato_ = false;
    bool ctrlMaiuscIsolato_ = false;
    bool altIsolato_ = false;
};

TocchiIsolati tocchi;
bool mousePremuto = false;
unsigned tastiLetti = 0;

std::optional<TastoGrezzo> LeggiMouse()
{
    const platform::MouseState mouse = ChiamaMouse();
    platform::ShowMouse(!mouse.pressed);
    // Only a change of the button is an event, so holding it down does not repeat.
    if (mouse.pressed == mousePremuto)
        return std::nullopt;

    mousePremuto = mouse.pressed;
    if (!mousePremuto)
        return tastoVirtuale::mouseRilasciato;
    // The platform counts from 0. The position is stored on the press, and the release leaves it
    // as it was.
    rigaMouse = mouse.row + 1;
    colonnaMouse = mouse.column + 1;
    return tastoVirtuale::mousePremuto;
}

} // namespace

std::optional<TastoGrezzo> LeggiTastiera()
{
    // Must be read before PollKey, so that a modifier change taken in by the poll shows up against
    // the second reading.
    const platform::Modifiers statoTastiPrecedente = StatoModificatori();
    if (const auto tasto = platform::PollKey()) {
        tocchi.Dimentica();
        // Taps, clicks and keys from the queue are not counted, so a key that was put back counts
        // once.
        ++tastiLetti;
        return tasto;
    }
    if (const auto tocco = tocchi.Osserva(statoTastiPrecedente, StatoModificatori()))
        return tocco;
    return LeggiMouse();
}

std::optional<TastoGrezzo> LeggiTasto()
{
    if (tastiInAttesa.empty())
        return LeggiTastiera();
    const TastoGrezzo tasto = tastiInAttesa.front();
    tastiInAttesa.pop_front();
    return tasto;
}

bool IngressoInAttesa()
{
    return !tastiInAttesa.empty() || platform::InputPending();
}

std::optional<TastoGrezzo> TastoPronto()
{
    std::optional<TastoGrezzo> tasto;
    // LeggiTasto may use up a mere modifier change and return nothing, hence the loop; it stops
    // when no input is left.
    while (!tasto && IngressoInAttesa())
        tasto = LeggiTasto();
    return tasto;
}

std::optional<TastoGrezzo> TastoDuranteLavoro()
{
    platform::NoteGlance();
    return TastoPronto();
}

std::optional<TastoGrezzo> AttendiTasto(std::optional<platform::Instant> scadenza)
{
    std::optional<TastoGrezzo> tasto = TastoPronto();
    // Input without a key goes back to sleep, and any other wake ends the wait empty-handed.
    while (!tasto && platform::Wait({.deadline = scadenza}) == platform::Wake::Input)
        tasto = TastoPronto();
    return tasto;
}

unsigned TastiLetti()
{
    return tastiLetti;
}

bool TastoEsc(TastoGrezzo tasto)
{
    return tasto.character == carattereEsc;
}

void AccodaTasti(TastoGrezzo tasto)
{
    tastiInAttesa.push_back(tasto);
}

void TrattieniTasti()
{
    while (platform::InputPending()) {
        // LeggiTasto would not do here: it would take the queued keys first, and the pending input
        // would never run out.
        if (const auto tasto = LeggiTastiera())
            AccodaTasti(*tasto);
    }
}

void SvuotaTastiera()
{
    const platform::Modifiers prima = StatoModificatori();
    // Asked before the flush, which would leave nothing to see.
    const bool conTasti = platform::PeekKey().has_value();
    platform::FlushKeys();

    // A tap that has only begun still counts, unless its modifier went with one of the keys just dropped.
    if (conTasti)
        tocchi.Dimentica();
    else
        tocchi.Osserva(prima, StatoModificatori());

    NascondiMouse();
    tastiInAttesa.clear();
}

void ConsegnaTasti()
{
    const std::vector<TastoGrezzo> tasti(tastiInAttesa.begin(), tastiInAttesa.end());
    tastiInAttesa.clear();
    platform::HandOverKeys(tasti);
}

void RiprendiTasti()
{
    for (const TastoGrezzo tasto : platform::TakeHandedOverKeys())
        tastiInAttesa.push_back(tasto);
}

platform::Modifiers StatoModificatori()
{
    return platform::CurrentModifiers();
}

bool ModificatoreAttivo(Modifier modificatore)
{
    return StatoModificatori().Has(modificatore);
}

void BloccaTastiIsolati(bool bloccati)
{
    tastiIsolatiBloccati = bloccati;
    // Forgetting on unblocking too keeps a modifier held across the change from counting as a tap
    // when it is released.
    tocchi.Dimentica();
}

void NascondiMouse()
{
    platform::ShowMouse(false);
}

} // namespace zelto
