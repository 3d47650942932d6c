/*
 * Turns a movement key into a new position and reading unit for a Lettore. MuoviLettore asks
 * MovimentoDelTasto for the function that fits the key and the kind of text, and runs it. The
 * functions change only the reader, except that Home and End in a document may also change the
 * shared unitaLettura. They may leave the position before or after the text, which the caller has
 * to check.
 */
#include "lib/speech/reader_moves.h"

#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr std::string_view fineRiga = "\r\n\f";

Limiti UnitaDiLettura(const Lettore& lettore, Direzione direzione)
{
    // The change outlasts the call: from here on unitaLettura is Riga, also for the test in
    // AllaFine.
    if (unitaLettura == Unita::FinoAllaFine)
        unitaLettura = Unita::Riga;
    return LimitiUnita(lettore.testo, lettore.posizione, unitaLettura, direzione).limiti;
}

void AllInizio(Lettore& lettore)
{
    if (lettore.Documento()) {
        lettore.posizione = UnitaDiLettura(lettore, Direzione::Indietro).inizio;
    } else {
        // The first Home goes to 1, a second one to 0, before the text. Leading marks count as
        // nothing, because the caller moves the position past them and a second Home would
        // otherwise never get to 0.
        const std::string_view prima = Tratto(lettore.testo, 1, lettore.posizione - 1);
        lettore.posizione = prima.find_first_not_of(marcatore) == prima.npos ? 0 : 1;
    }
    lettore.unita = Unita::Carattere;
}

void AllaFine(Lettore& lettore)
{
    if (lettore.Documento()) {
        lettore.posizione = UnitaDiLettura(lettore, Direzione::Avanti).fine;
        // Has to follow UnitaDiLettura, which may just have turned unitaLettura into Riga.
        if (lettore.campo && unitaLettura == Unita::Riga)
            ++lettore.posizione;
    } else {
        lettore.posizione = lettore.Ultimo() + 1;
    }
    lettore.unita = Unita::Carattere;
}

void CaratterePrecedente(Lettore& lettore)
{
    // A line break of two characters counts as one: in "a\r\nb" the step from b at 4 goes to 2.
    lettore.posizione -= ACapoIn(lettore.testo, lettore.posizione - 2) ? 2 : 1;
    lettore.unita = Unita::Carattere;
}

void CarattereSeguente(Lettore& lettore)
{
    lettore.posizione += ACapoIn(lettore.testo, lettore.posizione) ? 2 : 1;
    lettore.unita = Unita::Carattere;
    lettore.direzione = Direzione::Avanti;
}

void RigaPrecedente(Lettore& lettore)
{
    lettore.unita = Unita::Riga;
    // A page break is left by a single step, with the direction unchanged.
    if (lettore.Corrente() == '\f') {
        --lettore.posizione;
        return;
    }

    lettore.direzione = Direzione::Indietro;
    // Moves at least once, so a start on a line break still reaches the line before.
    do
        --lettore.posizione;
    while (lettore.posizione >= lettore.primo && !Contiene(fineRiga, lettore.Corrente()));

    // Either no earlier line exists and the position goes outside, or it rests on the first
    // character of the break: in "ab\r\ncd", 5 and 6 both lead to 3.
    if (lettore.posizione < lettore.primo)
        lettore.posizione = 0;
    else if (ACapoIn(lettore.testo, lettore.posizione - 1))
        --lettore.posizione;
}

void RigaSeguente(Lettore& lettore)
{
    lettore.unita = Unita::Riga;
    lettore.direzione = Direzione::Avanti;
    if (lettore.posizione < lettore.primo) {
        lettore.posizione = lettore.primo;
        return;
    }

    // Comparing with the start lets a page break be passed when the key was pressed on it;
    // otherwise the position would never leave it.
    const int partenza = lettore.posizione;
    while (lettore.posizione <= lettore.Ultimo() && !Contiene(fineRiga, lettore.Corrente()))
        ++lettore.posizione;
    // A page break is a line of its own.
    if (lettore.Corrente() != '\f' || lettore.posizione == partenza)
        lettore.posizione += ACapoIn(lettore.testo, lettore.posizione) ? 2 : 1;
}

// In a document the position stands just after the word that was read; in a field, on it.
void ParolaPrecedente(Lettore& lettore)
{
    --lettore.posizione;
    if (!lettore.campo && lettore.posizione > 1)
        --lettore.posizione;
    // May run down to 0 when only blanks come before, which the caller sees as outside the text.
    while (lettore.posizione >= 1 && Bianco(lettore.Corrente()))
        --lettore.posizione;
    lettore.modoLettura = ModoLettura::Resta;
    lettore.unita = Unita::Parola;
}

void ParolaSeguente(Lettore& lettore)
{
    // Steps back onto the word just read, so that the loops below cross its end and the blanks
    // after it: in "uno due", 4 becomes 3 and then 5.
    if (!lettore.campo)
        --lettore.posizione;
    if (lettore.posizione < 1) {
        lettore.posizione = 1;
    } else {
        while (lettore.posizione < lettore.Ultimo() && !Bianco(lettore.Corrente()))
            ++lettore.posizione;
    }
    while (lettore.posizione <= lettore.Ultimo() && Bianco(lettore.Corrente()))
        ++lettore.posizione;
    lettore.modoLettura = lettore.campo ? ModoLettura::Resta : ModoLettura::Avanza;
    lettore.unita = Unita::Parola;
}

void CommutaLetturaContinua(Lettore& lettore)
{
    // A reading that stood before the text starts at its first readable character.
    lettore.posizione = std::max(lettore.posizione, lettore.primo);
    lettore.unita = lettore.unita == Unita::FinoAllaFine ? Unita::Nessuna : Unita::FinoAllaFine;
}

using Movimento = void (*)(Lettore&);

Movimento MovimentoDelTasto(const Lettore& lettore)
{
    // A null result marks a key that is no movement here: Enter in a field, Up and Down outside a
    // document.
    switch (lettore.tasto.codice) {
    case CodiceTasto::Invio:
        return lettore.campo ? nullptr : CommutaLetturaContinua;
    case CodiceTasto::Inizio:
        return AllInizio;
    case CodiceTasto::Fine:
        return AllaFine;
    case CodiceTasto::Sinistra:
        return CaratterePrecedente;
    case CodiceTasto::Destra:
        return CarattereSeguente;
    case CodiceTasto::Sopra:
        return lettore.Documento() ? RigaPrecedente : nullptr;
    case CodiceTasto::Sotto:
        return lettore.Documento() ? RigaSeguente : nullptr;
    case CodiceTasto::CtrlSinistra:
        return ParolaPrecedente;
    case CodiceTasto::CtrlDestra:
        return ParolaSeguente;
    default:
        return nullptr;
    }
}

} // namespace

bool MuoviLettore(Lettore& lettore)
{
    const Movimento movimento = MovimentoDelTasto(lettore);
    if (movimento)
        movimento(lettore);
    return movimento != nullptr;
}

} // namespace zelto
