/*
 * Lets a script dictate the keys of a real dialog. SeguiCopione lends the moves and a position
 * counted from 1 to the time the dialog runs. At each turn ComandoEsercizio asks for the move at
 * that position and hands the dialog the key it stands for. A position past the last move closes
 * the dialog with Esc, and SeguiCopione then answers with a plain Tasto.
 */
#include "redazi/guided_keys.h"

#include "lib/frame/scoped_value.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "redazi/lesson.h"

#include <span>
#include <utility>

namespace zelto::redazi {
namespace {

// The values of indiceEsercizio that are no place in the script.
constexpr int tastieraLibera = 0;
constexpr int copioneFinito = -1;

// Only a view of the caller's moves, so the Copione must outlive the dialog.
std::span<const Mossa> copioneTasti;
TastiFine tastiFineCopione = TastiFine::Nessuno;

Tasto TastoDellaMossa(const Atteso& atteso)
{
    if (const auto* carattere = std::get_if<char>(&atteso))
        return TastoCarattere(*carattere);
    if (const auto* modificatore = std::get_if<Modifier>(&atteso))
        return *modificatore == Modifier::Alt ? AltDaSolo() : Tasto{CodiceTasto::CtrlCarattere, "*"};
    // A script must not hold a Fila, which names no single key: std::get would throw.
    return {std::get<CodiceTasto>(atteso)};
}

} // namespace

Tasto SeguiCopione(const Copione& copione, const std::function<Tasto()>& dialogo)
{
    Parla(copione.premessa);
    const ValoreTemporaneo mosse(copioneTasti, copione.mosse);
    const ValoreTemporaneo tastiFine(tastiFineCopione, copione.tastiFine);
    const ValoreTemporaneo indice(indiceEsercizio, 1);
    Tono1();
    const Tasto tasto = dialogo();
    return indiceEsercizio == copioneFinito ? Tasto{} : tasto;
}

Tasto ComandoEsercizio()
{
    // With three moves, position 4 means that the dialog still wants keys after the last one.
    if (indiceEsercizio > std::ssize(copioneTasti))
        indiceEsercizio = copioneFinito;
    if (indiceEsercizio == copioneFinito)
        return {CodiceTasto::Esc};

    const int posto = std::exchange(indiceEsercizio, tastieraLibera);
    const Mossa& mossa = copioneTasti[posto - 1];
    Tono2();
    Parla(mossa.avviso);
    const Tasto tasto =
        EsercizioTasto({.atteso = mossa.tasto, .tastiFine = tastiFineCopione, .lode = false}).tasto;
    Tono1();

    // From position 2, success or Esc leads to 3; another ending key, such as F1, leaves 2, and
    // the same move is asked again.
    indiceEsercizio = tasto.Confermato() || Interrompe(tasto) ? posto + 1 : posto;
    // The exercise reports success as Enter, so the dialog must be given the key of the move
    // instead.
    return tasto.Confermato() ? TastoDellaMossa(mossa.tasto) : tasto;
}

} // namespace zelto::redazi
