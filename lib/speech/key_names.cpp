// The spoken names of keys, with their modifiers.

#include "lib/speech/names.h"
#include "lib/speech/signals.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

using enum CodiceTasto;

// By the hundreds of a code.
constexpr std::array modificatori{""_it,
                                  "Maiùscolo, "_it,
                                  "Còntrol, "_it,
                                  "Alt, "_it,
                                  "Còntrol, Alt, "_it,
                                  "Còntrol, Alt, Maiùscolo, "_it,
                                  "Còntrol, Maiùscolo, "_it,
                                  "Alt, Maiùscolo, "_it};

// A name ending in ", " is a prefix that expects a character's name after it; the others are
// complete.
struct NomeFisso {
    CodiceTasto codice;
    std::string_view nome;
};

// For a key that carries a text, what comes before the name of its character.
constexpr auto nomiFissi = std::to_array<NomeFisso>({
    {CtrlMaiuscCarattere, "Còntrol, Maiùscolo, "_it},
    {SequenzaMaiusc, "Maiùscolo, Còntrol, Alt, "_it},
    {Sequenza, "Còntrol, Alt, "_it},
    {AltCarattere, "Alt, "},
    {CtrlCarattere, "Còntrol, "_it},
    {Invio, "Invìo"_it},
    {Esc, "Esc"},
    {Inizio, "Inìzio"_it},
    {MaiuscTab, "Maiùscolo, Tabulaziòne"_it},
    {Sinistra, "Sinìstra"_it},
    {Sopra, "Sopra"},
    {PaginaSopra, "Pàgina sopra"_it},
    {Fine, "Fine"},
    {Tab, "Tabulaziòne"_it},
    {Destra, "Destra"},
    {Sotto, "Sotto"},
    {PaginaSotto, "Pàgina sotto"_it},
    {Ins, "Inseriménto"_it},
    {Canc, "Cancellaziòne"_it},
    {Backspace, "Beckspèis"_it},
    {StampaSchermo, "Stampa schermo"},
    {MousePremuto, "Màus"_it},
    {MouseRilasciato, "Màus"_it},
    {Windows, "Wìndows"_it},
});

std::string NomeSemplice(CodiceTasto codice)
{
    // Function keys have no row in nomiFissi: their own number is spoken after the F.
    if (codice >= F1 && codice <= F12)
        return 'F' + NumeroConSegno(Numero(codice));
    const auto trovato = std::ranges::find(nomiFissi, codice, &NomeFisso::codice);
    // Carattere has no row either, and NomeTasto relies on the empty result: a plain character is
    // then spoken with nothing before it.
    return trovato == nomiFissi.end() ? std::string() : std::string(trovato->nome);
}

// Key lists give a key as a bare text, whose number says nothing about a character; "0" is Enter there.
CodiceTasto CodiceDalTesto(const Tasto& tasto)
{
    if (tasto.testo.size() == 1 && tasto.testo != "0")
        return Carattere;
    // "^C" becomes CtrlCarattere, and NomeTasto later names its last byte, giving "Còntrol, " and
    // the name of C. A lone "^" or "*" is one byte long, so the test above has already taken it as
    // a character.
    if (tasto.testo.size() == 2 && tasto.testo.starts_with('^'))
        return CtrlCarattere;
    if (tasto.testo.size() == 2 && tasto.testo.starts_with('*'))
        return AltCarattere;
    return tasto.codice;
}

} // namespace

std::string NomeTasto(const Tasto& tasto, NomeLettere lettere)
{
    const int numero = Numero(tasto.codice);
    // Index 0 is the empty modifier, so unmodified keys with a positive number also end here.
    // Index 2 puts "Còntrol, " before the key's own name. A modifier beyond the table falls
    // through to the tests below.
    if (numero > 0 && Modificatore(tasto.codice) < std::ssize(modificatori))
        return modificatori[Modificatore(tasto.codice)] + NomeSemplice(SenzaModificatore(tasto.codice));

    // This must come before CodiceDalTesto, which would take the one-byte "^" for a plain
    // character and have the caret named instead of the key.
    if (tasto.testo == "-2" || tasto == Tasto{CtrlCarattere, "^"})
        return "Còntrol"_it;
    if (tasto.testo == "-3" || tasto == AltDaSolo())
        return "Alt";

    const CodiceTasto codice = SenzaModificatore(CodiceDalTesto(tasto));
    // Only codes from CtrlMaiuscCarattere up to, but not including, Invio go on to name a
    // character. The empty test also protects back() below.
    if (codice >= Invio || codice < CtrlMaiuscCarattere || tasto.testo.empty())
        return NomeSemplice(codice);

    const char carattere = tasto.testo.back();
    // Asking for a name has a side effect here: the capital signal is for plain characters, and is
    // not called for one typed with Ctrl or Alt.
    if (codice == Carattere)
        SegnalaSeMaiuscola(carattere);
    return NomeSemplice(codice) + NomeCarattereEco(carattere, lettere);
}

} // namespace zelto
