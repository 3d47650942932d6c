/*
 * Converts keys to and from their names in menus and key lists, trying a number first, then a
 * single character, then the prefixes.
 */
#include "lib/input/key_code.h"

#include "lib/text/strings.h"

namespace zelto {

Tasto CodiceDaNomeTasto(std::string_view nome, bool accettaMaiuscolo)
{
    using enum CodiceTasto;
    const int numero = ValoreNumerico(nome);
    const auto codice = static_cast<CodiceTasto>(numero);

    // "105" is Shift+F5: 105 - 100 gives 5, which is F5.
    if (accettaMaiuscolo && codice >= MaiuscF1 && codice <= MaiuscF12)
        return {static_cast<CodiceTasto>(numero - Numero(MaiuscInvio)), "Maius"};
    if (numero > 0)
        return {codice};
    // This precedes the prefix tests, so "^" alone is a character, and the lone Ctrl form needs
    // the name "-2".
    if (nome.size() == 1)
        return TastoCarattere(nome.front());
    if (nome.starts_with('^'))
        return {CtrlCarattere, std::string(nome)};
    if (nome.starts_with('*'))
        return {AltCarattere, std::string(nome)};
    if (nome == "-2")
        return {CtrlCarattere, "^"};
    if (nome == "-3")
        return AltDaSolo();
    return {codice, NumeroConSegno(numero) + nome};
}

std::string NomeDelTasto(const Tasto& tasto)
{
    // Alone, "^" and "*" are the characters themselves.
    if (tasto == Tasto{CodiceTasto::CtrlCarattere, "^"} || tasto == AltDaSolo())
        return std::to_string(Numero(tasto.codice));
    if (tasto.codice < CodiceTasto::Invio)
        return tasto.testo;
    // A single "0" would read back as the character 0.
    return tasto.Confermato() ? "00" : std::to_string(Numero(tasto.codice));
}

} // namespace zelto
