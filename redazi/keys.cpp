/*
 * Turns keyboard events into a Pressione, either a key or a modifier, and finds its row and spoken
 * name. LeggiPressione makes one pass over the sources and may come back empty;
 * AttendiQualsiasiTasto repeats it around a wait until something counts. Modifiers are looked up
 * by index in tastiDiStato, while keys are searched row by row in fileDiTasti.
 */
#include "redazi/keys.h"

#include "lib/input/special_keys.h"
#include "lib/speech/names.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

struct TastoDiStato {
    std::string_view nome;
    int fila;
};

// By Modifier.
constexpr auto tastiDiStato = std::to_array<TastoDiStato>({
    {"Maiùscolo"_it, 5},
    {"Maiùscolo"_it, 5},
    {"Còntrol"_it, 6},
    {"Alt", 6},
    {"Blocco Scorriménto"_it, 1},
    {"Tastierìno numèrico"_it, 2},
    {"Blocco maiùscole"_it, 4},
    {"Inseriménto"_it, 2},
});

// Keys that type are found by their character, the others by their code.
struct FilaDiTasti {
    std::string_view caratteri;
    std::vector<CodiceTasto> codici;
};

// Index 0 is row 1, hence the subtraction of primaFila in FilaTastiera.
const std::array<FilaDiTasti, ultimaFila> fileDiTasti{{
    {"", {Esc, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12}},
    {"\\1234567890'ì"_it, {Inizio, PaginaSopra, Ins, Backspace}},
    {"qwertyuiopè+"_it, {Invio, MaiuscTab, Fine, Tab, PaginaSotto, Canc}},
    {"asdfghjklòçà°ù"_it, {}},
    {"<>zxcvbnm,;.:-_", {Sopra}},
    {" ", {Sinistra, Destra, Sotto, Windows}},
}};

const TastoDiStato& DatiDi(Modifier modificatore)
{
    // The enum value is the index, unchecked, so the table must keep the order of Modifier.
    return tastiDiStato[static_cast<std::size_t>(modificatore)];
}

bool Comprende(const FilaDiTasti& fila, const Tasto& tasto)
{
    // Codes below Invio are told apart by text alone. The last character counts, in lower case, so
    // "Q" is found in row 3; an empty text belongs to no row.
    if (tasto.codice < Invio)
        return !tasto.testo.empty() && Contiene(fila.caratteri, Minuscola(tasto.testo.back()));
    return std::ranges::find(fila.codici, SenzaModificatore(tasto.codice)) != fila.codici.end();
}

bool DiBlocco(Modifier modificatore)
{
    // Holds only while the lock keys come last in Modifier, from ScrollLock on.
    return modificatore >= Modifier::ScrollLock;
}

std::optional<Pressione> PrimoCambiato(platform::Modifiers prima, platform::Modifiers ora)
{
    // Must come first: with no bit changed, the count of trailing zeros below would be the width
    // of the type, which is no Modifier.
    if (prima == ora)
        return std::nullopt;
    // The lowest changed bit wins: if bits 2 and 3 both change, the result is 2, Control.
    const auto cambiato =
        static_cast<Modifier>(std::countr_zero(static_cast<unsigned>(prima.bits ^ ora.bits)));
    // A lock key counts whether its state goes on or off, since each press flips it.
    if (!DiBlocco(cambiato) && !ora.Has(cambiato))
        return std::nullopt;
    return cambiato == Modifier::LeftShift ? Modifier::RightShift : cambiato;
}

} // namespace

Pressione ComePressione(const Tasto& tasto)
{
    // Ins can be heard as a key or as a change of state; this gives both the same form.
    return tasto == Ins ? Pressione(Modifier::Insert) : Pressione(tasto);
}

int FilaTastiera(const Pressione& pressione)
{
    if (const auto* modificatore = std::get_if<Modifier>(&pressione))
        return DatiDi(*modificatore).fila;

    const auto& tasto = std::get<Tasto>(pressione);
    // These two codes are in no row of the table.
    if (tasto == stampaSchermo || tasto == pausa)
        return primaFila;
    for (int fila = primaFila; fila <= ultimaFila; ++fila) {
        if (Comprende(fileDiTasti[fila - primaFila], tasto))
            return fila;
    }
    return nessunaFila;
}

std::string NomePressione(const Pressione& pressione)
{
    if (const auto* modificatore = std::get_if<Modifier>(&pressione))
        return std::string(DatiDi(*modificatore).nome);

    const auto& tasto = std::get<Tasto>(pressione);
    if (tasto == pausa)
        return "Pàusa"_it;
    return NomeTasto(tasto == stampaSchermo ? Tasto{StampaSchermo} : tasto);
}

std::optional<Pressione> LeggiPressione(Comandi comandi)
{
    // Either may have gone by unasked, while something was being said.
    InstallaTastoPausa();

    // Taken before anything is read, to be compared with the state at the end. A typed key comes
    // first, so Shift with a letter gives the letter, not Shift.
    const platform::Modifiers prima = StatoModificatori();
    if (const auto grezzo = LeggiTasto())
        return ComePressione(LeggiComando(*grezzo, comandi));
    if (GestoreZavaroSchermo())
        return Tasto{stampaSchermo};
    if (LeggiTastoPausa())
        return Tasto{pausa};
    return PrimoCambiato(prima, StatoModificatori());
}

void AttendiIngresso()
{
    if (!IngressoInAttesa())
        platform::Wait();
}

Pressione AttendiQualsiasiTasto()
{
    const AscoltoTastiSpeciali ascolto;
    for (std::optional<Pressione> tenuto;;) {
        AttendiIngresso();
        std::optional<Pressione> pressione = LeggiPressione(Comandi::Nessuno);
        const auto* modificatore = pressione ? std::get_if<Modifier>(&*pressione) : nullptr;
        // Alt alone is held back for one more turn. If F10 follows, F10 is returned; if the next
        // event yields nothing, such as the release, the held Alt is. A lock key is returned at
        // once.
        if (modificatore != nullptr && !DiBlocco(*modificatore) && !tenuto)
            tenuto = pressione;
        else if (pressione || tenuto)
            return pressione ? *pressione : *tenuto;
    }
}

} // namespace zelto::redazi
