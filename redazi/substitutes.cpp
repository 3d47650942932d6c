#include "redazi/substitutes.h"

#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "platform/terminal.h"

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
    if (tasto == nullptr || tasto->codice < CodiceTasto::MaiuscInvio)
        return std::nullopt;

    // A combination is the digit of its hundreds, and then its key.
    return std::to_string(Modificatore(tasto->codice)) +
           ", e poi: " + NomePressione(Tasto{SenzaModificatore(tasto->codice)});
}

} // namespace

std::string ComeSostituire(const Pressione& pressione)
{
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

    ModoInterruzione(Interruzione::OgniTasto);
    // These two are asked for before the keyboard has been taught.
    if (pressione == Pressione(Modifier::Alt) || pressione == Pressione(Modifier::Ctrl))
        Parla("Un terminale, però, non sente questo tasto da solo, e te ne serviranno altri. Còntrol è "
              "nell'àngolo in basso a sinistra. Nella terza fila dal basso, il secondo tasto è la a, e il "
              "nono è la cappa. La ci è il quinto della fila sotto."_it);
    Parla(consiglio);
}

void SuggerisciSequenza()
{
    if (platform::InPlainTerminal())
        Parla("In questo terminale, invece di tenere abbassati Còntrol e Alt, premi insieme: Còntrol, cappa. "
              "Làsciali, e premi: 4. Poi scrivi le lettere, e premi Invìo per cercarle."_it);
}

} // namespace zelto::redazi
