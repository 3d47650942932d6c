/*
 * Works out, for keys that a plain terminal cannot report, what to press after Ctrl+K, and words
 * it for prompts and speech. Sostituto is the common source: TastiDaPremere puts its answer into a
 * prompt, while ComeSostituire makes a full sentence that SuggerisciSostituto speaks. On other
 * consoles prompts keep the given name and nothing is spoken.
 */
#include "redazi/substitutes.h"

#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "platform/terminal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelto::redazi {
namespace {

const std::pair<Pressione, std::string_view> lettere[] = {
    {Modifier::Alt, "a"},           {Modifier::Ctrl, "ci"},      {Modifier::RightShift, "emme"},
    {Modifier::CapsLock, "bi"},     {Modifier::NumLock, "enne"}, {Modifier::ScrollLock, "elle"},
    {Tasto{stampaSchermo}, "esse"}, {Tasto{pausa}, "pi"},
};

// What follows Ctrl+K.
std::optional<std::string> Sostituto(const Pressione& pressione)
{
    for (const auto& [mancante, lettera] : lettere) {
        if (pressione == mancante)
            return std::string(lettera);
    }

    const auto* tasto = std::get_if<Tasto>(&pressione);
    // Relies on the order of CodiceTasto: codes from MaiuscInvio up are taken as combinations, and
    // lower ones have no substitute unless the table above lists them.
    if (tasto == nullptr || tasto->codice < CodiceTasto::MaiuscInvio)
        return std::nullopt;

    // A combination is the digit of its hundreds, and then its key.
    return std::to_string(Modificatore(tasto->codice)) +
           ", e poi: " + NomePressione(Tasto{SenzaModificatore(tasto->codice)});
}

} // namespace

bool MancaIlTasto(const Pressione& pressione)
{
    if (!platform::InPlainTerminal())
        return false;

    if (std::ranges::any_of(lettere, [&](const auto& voce) { return voce.first == pressione; }))
        return true;
    const auto* tasto = std::get_if<Tasto>(&pressione);
    if (tasto == nullptr)
        return false;
    const auto tra = [](const auto& valori, auto valore) {
        return std::ranges::find(valori, valore) != valori.end();
    };
    constexpr std::array coperti{CodiceTasto::Esc, CodiceTasto::Invio, CodiceTasto::Backspace};
    constexpr std::array perduti{1, 2, 6}; // Shift, Ctrl, both
    // Both tests must hold: Shift+Enter has modifier 1 on a covered key and counts as missing,
    // while a combination on another key does not.
    return tra(coperti, SenzaModificatore(tasto->codice)) && tra(perduti, Modificatore(tasto->codice));
}

std::string TastiDaPremere(const Pressione& pressione, std::string_view nome)
{
    if (!MancaIlTasto(pressione))
        return std::string(nome);
    // The dereference needs Sostituto to answer for each key that MancaIlTasto reports, so a key
    // added there needs a substitute too.
    return "insième i tasti: Còntrol, cappa; làsciali, e premi: "_it + *Sostituto(pressione);
}

std::string ComeSostituire(const Pressione& pressione)
{
    // Wider than MancaIlTasto: a combination from MaiuscInvio up gets advice even if it is not in
    // the list of lost ones.
    const std::optional<std::string> sostituto = Sostituto(pressione);
    if (!sostituto || !platform::InPlainTerminal())
        return {};
    return "Al posto di: " + NomePressione(pressione) +
           ", in questo terminale premi insieme: Còntrol, cappa. Làsciali, e premi: "_it + *sostituto + '.';
}

void SuggerisciSostituto(const Pressione& pressione)
{
    const std::string consiglio = ComeSostituire(pressione);
    if (consiglio.empty())
        return;

    // Set only when there is something to say, so that otherwise the interruption mode stays as it
    // was.
    ModoInterruzione(Interruzione::OgniTasto);
    // These two are asked for before the keyboard has been taught.
    if (pressione == Pressione(Modifier::Alt) || pressione == Pressione(Modifier::Ctrl))
        Parla("Un terminale, però, non sente questo tasto da solo, e te ne serviranno altri. "_it +
              std::string(doveSonoISostituti));
    Parla(consiglio);
}

void SuggerisciSequenza()
{
    if (platform::InPlainTerminal())
        Parla("In questo terminale, invece di tenere premuti Còntrol e Alt, premi insieme: Còntrol, cappa. "
              "Làsciali, e premi: 4. Poi scrivi le lettere, e premi Invìo per cercarle."_it);
}

} // namespace zelto::redazi
