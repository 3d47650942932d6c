/*
 * Translates a raw key, made of a character and a scan code, into the Tasto that dialogs use.
 * TraduciTasto sends keys without a character, and the grey keys, to the two scan code tables. The
 * others pass through a switch on the byte, chosen by whether Ctrl is held, and then through
 * general rules on the byte's value. ConMaiusc stands apart and adds Shift to a code already
 * translated.
 */
#include "lib/input/raw_keys.h"

#include "lib/text/strings.h"

#include <array>

namespace zelto {
namespace {

using enum CodiceTasto;

namespace scansione {
constexpr int esc = 0x01;
constexpr int eGrave = 0x1A;
constexpr int invio = 0x1C;
constexpr int primoTastoGrigio = 0x47;
constexpr int minoreMaggiore = 0x56;
constexpr int tastierino = 0xE0;
} // namespace scansione

constexpr int prefissoGrigio = 0xE0;
constexpr char segnoParagrafo = 0x15; // how the keyboard types §

// Consecutive scan codes that give consecutive key codes.
struct SerieDiCodici {
    int scansione;
    CodiceTasto primo;
    // A row needs both numberings to run without a gap. F10 and F11 are neighbours as key codes
    // but not as scan codes, so F1 to F12 take two rows.
    int quanti = 1;
};

// clang-format off
constexpr auto codiciEstesi = std::to_array<SerieDiCodici>({
    {0x3B, F1, 10},       {0x85, F11, 2},
    {0x54, MaiuscF1, 10}, {0x87, MaiuscF11, 2},
    {0x5E, CtrlF1, 10},   {0x89, CtrlF11, 2},
    {0x68, AltF1, 10},    {0x8B, AltF11, 2},

    {0x47, Inizio},       {0x77, CtrlInizio},       {0x97, AltInizio},
    {0x4B, Sinistra},     {0x73, CtrlSinistra},     {0x9B, AltSinistra},
    {0x48, Sopra},        {0x8D, CtrlSopra},        {0x98, AltSopra},
    {0x49, PaginaSopra},  {0x84, CtrlPaginaSopra},  {0x99, AltPaginaSopra},
    {0x4F, Fine},         {0x75, CtrlFine},         {0x9F, AltFine},
    {0x0F, MaiuscTab},    {0x94, CtrlTab},          {0xA5, AltTab},
    {0x4D, Destra},       {0x74, CtrlDestra},       {0x9D, AltDestra},
    {0x50, Sotto},        {0x91, CtrlSotto},        {0xA0, AltSotto},
    {0x51, PaginaSotto},  {0x76, CtrlPaginaSotto},  {0xA1, AltPaginaSotto},
    {0x52, Ins},          {0x92, CtrlIns},          {0xA2, AltIns},
    {0x53, Canc},         {0x93, CtrlCanc},         {0xA3, AltCanc},

    {0x1C, AltInvio}, {0xA6, AltInvio}, {0x01, AltEsc}, {0x0E, AltBackspace}, {0x72, CtrlStampaSchermo},

    {0xB6, Windows}, {0xC2, Maiusc(Windows)}, {0xCE, Ctrl(Windows)}, {0xDA, Alt(Windows)},
    {0xB7, Windows}, {0xC3, Maiusc(Windows)}, {0xCF, Ctrl(Windows)}, {0xDB, Alt(Windows)},
    {0xB8, Windows}, {0xC4, Maiusc(Windows)}, {0xD0, Ctrl(Windows)}, {0xDC, Alt(Windows)},

    {tastoVirtuale::mousePremuto.scanCode, MousePremuto},
    {tastoVirtuale::mouseRilasciato.scanCode, MouseRilasciato},
});
// clang-format on

// Consecutive scan codes that stand for a character pressed with Ctrl or Alt.
struct SerieDiCaratteri {
    int scansione;
    // One byte for each scan code, in order, because a key is found by its position.
    std::string_view caratteri;
    Tasto (*combina)(char carattere);
};

constexpr auto caratteriEstesi = std::to_array<SerieDiCaratteri>({
    {0x10, "QWERTYUIOPè+"_it, TastoAlt},
    {0x1E, "ASDFGHJKLòà\\"_it, TastoAlt},
    {0x2B, "ùZXCVBNM,.-"_it, TastoAlt},
    {0x78, "1234567890'ì"_it, TastoAlt},
    {0x37, "*", TastoAlt},
    {0x4A, "-", TastoAlt},
    {0x4E, "+", TastoAlt},
    {0xA4, "/", TastoAlt},
    {0x03, "2", TastoCtrl},
    {0x8E, "-5+", TastoCtrl},
    {0x95, "/*", TastoCtrl},
});

// E0h marks the grey keys; from anywhere else it is the letter Ó.
bool Esteso(TastoGrezzo tasto)
{
    // Scan code 56h lies above the first grey key by number, so it has to be excluded separately.
    const bool grigio =
        tasto.scanCode >= scansione::primoTastoGrigio && tasto.scanCode != scansione::minoreMaggiore;
    return tasto.character == 0 || (tasto.character == prefissoGrigio && grigio);
}

Tasto TraduciEsteso(int scansione, bool maiusc)
{
    if (scansione == tastoVirtuale::alt.scanCode)
        return AltDaSolo();
    for (const SerieDiCaratteri& serie : caratteriEstesi) {
        // Positions count from 1: scan code 12h in the row from 10h is position 3, "E", and
        // TastoAlt makes it "*E". A zero means that the code is outside the row.
        if (const char carattere = CarattereA(serie.caratteri, scansione - serie.scansione + 1))
            return serie.combina(carattere);
    }
    for (const SerieDiCodici& serie : codiciEstesi) {
        // Scan code 3Dh is 2 past 3Bh, and F1 plus 2 is F3.
        if (const int posto = scansione - serie.scansione; posto >= 0 && posto < serie.quanti) {
            const auto codice = static_cast<CodiceTasto>(Numero(serie.primo) + posto);
            // Among the codes of the table, Shift changes just Canc; an arrow comes back the same
            // with or without it.
            return {codice == Canc && maiusc ? MaiuscCanc : codice};
        }
    }
    // A scan code found in neither table is returned as its own number, without a text.
    return {static_cast<CodiceTasto>(scansione)};
}

// Byte 01h is Ctrl+A.
Tasto DaByteDiControllo(char carattere)
{
    // '@' is 40h, so 01h becomes 41h, "A", and the key is "^A".
    return TastoCtrl(static_cast<char>(carattere + '@'));
}

// The bytes that have a meaning of their own while Ctrl is held.
std::optional<Tasto> TraduciConCtrl(char carattere, int scansione)
{
    switch (carattere) {
    case carattereEsc:
        // With Ctrl held, several keys give the Esc byte, and the scan code tells them apart: Esc
        // itself, è, and otherwise "[".
        if (scansione == scansione::esc)
            return Tasto{CtrlEsc};
        return TastoCtrl(scansione == scansione::eGrave ? "è"_car : '[');
    case '\n':
        // Ctrl+J gives this same byte; with any other scan code it becomes "^J".
        if (scansione == scansione::invio || scansione == scansione::tastierino)
            return Tasto{CtrlInvio};
        return DaByteDiControllo(carattere);
    case '\t':
    case '\b':
    case '\r':
    // 15h plus 40h is 55h, so with Ctrl held this byte is "^U" and not the § sign.
    case segnoParagrafo:
    case "␜"_car:
        return DaByteDiControllo(carattere);
    case "␝"_car:
        return TastoCtrl('+');
    case "␞"_car:
        return TastoCtrl('6');
    case "␟"_car:
        return TastoCtrl('\'');
    case '\x7F':
        return Tasto{CtrlBackspace};
    default:
        // No special meaning: the rules at the end of TraduciTasto decide.
        return std::nullopt;
    }
}

std::optional<Tasto> TraduciSenzaCtrl(char carattere, bool maiusc)
{
    switch (carattere) {
    case carattereEsc:
        return Tasto{Esc};
    case '\t':
        return Tasto{Tab};
    case '\b':
        return Tasto{Backspace};
    case '\r':
        return Tasto{maiusc ? MaiuscInvio : Invio};
    // Without this case the byte, which is lower than Esc, would end up as "^U".
    case segnoParagrafo:
        return TastoCarattere(carattere);
    default:
        return std::nullopt;
    }
}

} // namespace

Tasto TraduciTasto(TastoGrezzo tasto, TastiPremuti premuti)
{
    if (Esteso(tasto))
        return TraduciEsteso(tasto.scanCode, premuti.maiusc);

    const auto carattere = static_cast<char>(tasto.character);
    // The choice of switch matters because bytes are shared: 09h is "^I" with Ctrl and Tab without
    // it.
    const std::optional<Tasto> speciale = premuti.ctrl ? TraduciConCtrl(carattere, tasto.scanCode)
                                                       : TraduciSenzaCtrl(carattere, premuti.maiusc);
    if (speciale)
        return *speciale;
    // Alt keys that carry no character have already gone through TraduciEsteso; this is for a
    // character typed with both modifiers held.
    if (premuti.ctrl && premuti.alt)
        return TastoAlt(carattere);
    // The test uses tasto.character because a char may be signed, and accented letters from 80h up
    // would then count as negative. With Alt alone even a low byte stays a character, so 01h does
    // not become "^A".
    if (tasto.character > carattereEsc || premuti.alt)
        return TastoCarattere(carattere);
    return DaByteDiControllo(carattere);
}

CodiceTasto ConMaiusc(CodiceTasto codice)
{
    if (codice == CtrlCarattere)
        return CtrlMaiuscCarattere;
    if (codice == AltCarattere)
        return AltMaiuscCarattere;
    // Both text codes are negative and had to be handled above, or this test would return them
    // unchanged. Plain and Shift codes stay as they are.
    if (codice < CtrlInvio || codice == CtrlEsc)
        return codice;
    // Adds 600 - 200 = 400, which suits both groups: Ctrl+F3 goes from 203 to 603, and Alt+F1 from
    // 301 to 701, the code that AltMaiusc gives for F1.
    return static_cast<CodiceTasto>(Numero(codice) + Numero(CtrlMaiusc(Invio)) - Numero(CtrlInvio));
}

} // namespace zelto
