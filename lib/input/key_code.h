// The key codes that every dialog returns: 100 times the modifier plus the key, or a negative code for a
// key that carries a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelto {

// clang-format off
enum class CodiceTasto : std::int16_t {
    AltMaiuscCarattere = -7,
    CtrlMaiuscCarattere = -6,
    SequenzaMaiusc = -5,    // the characters typed while Ctrl, Alt and Shift were held
    Sequenza = -4,          // the characters typed while Ctrl and Alt were held
    AltCarattere = -3,      // "*Q"; "*" is a lone tap of Alt
    CtrlCarattere = -2,     // "^A"
    Carattere = -1,
    Invio = 0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Esc = 15,
    Inizio = 20, MaiuscTab, Sinistra, Sopra, PaginaSopra,
    Fine = 30, Tab, Destra, Sotto, PaginaSotto,
    Ins = 40, Canc, Backspace, StampaSchermo,
    MousePremuto = 50, MouseRilasciato,
    Windows = 90,

    MaiuscInvio = 100, MaiuscF1, MaiuscF2, MaiuscF3, MaiuscF4, MaiuscF5, MaiuscF6,
    MaiuscF7, MaiuscF8, MaiuscF9, MaiuscF10, MaiuscF11, MaiuscF12,
    MaiuscCanc = 141,

    CtrlInvio = 200, CtrlF1, CtrlF2, CtrlF3, CtrlF4, CtrlF5, CtrlF6,
    CtrlF7, CtrlF8, CtrlF9, CtrlF10, CtrlF11, CtrlF12,
    CtrlEsc = 215,
    CtrlInizio = 220, CtrlSinistra = 222, CtrlSopra, CtrlPaginaSopra,
    CtrlFine = 230, CtrlTab, CtrlDestra, CtrlSotto, CtrlPaginaSotto,
    CtrlIns = 240, CtrlCanc, CtrlBackspace, CtrlStampaSchermo,

    AltInvio = 300, AltF1, AltF2, AltF3, AltF4, AltF5, AltF6,
    AltF7, AltF8, AltF9, AltF10, AltF11, AltF12,
    AltEsc = 315,
    AltInizio = 320, AltSinistra = 322, AltSopra, AltPaginaSopra,
    AltFine = 330, AltTab, AltDestra, AltSotto, AltPaginaSotto,
    AltIns = 340, AltCanc, AltBackspace,

    CtrlMaiuscF3 = 603, CtrlMaiuscF4, CtrlMaiuscF5, CtrlMaiuscF6,
};
// clang-format on

constexpr int Numero(CodiceTasto codice)
{
    return static_cast<int>(codice);
}

constexpr CodiceTasto Maiusc(CodiceTasto tasto)
{
    return static_cast<CodiceTasto>(100 + Numero(tasto));
}

constexpr CodiceTasto Ctrl(CodiceTasto tasto)
{
    return static_cast<CodiceTasto>(200 + Numero(tasto));
}

constexpr CodiceTasto Alt(CodiceTasto tasto)
{
    return static_cast<CodiceTasto>(300 + Numero(tasto));
}

constexpr CodiceTasto CtrlMaiusc(CodiceTasto tasto)
{
    return static_cast<CodiceTasto>(600 + Numero(tasto));
}

constexpr CodiceTasto AltMaiusc(CodiceTasto tasto)
{
    return static_cast<CodiceTasto>(700 + Numero(tasto));
}

// The two parts of a code: what is held, as the number of its hundreds, and the key.
constexpr int Modificatore(CodiceTasto codice)
{
    return Numero(codice) / 100;
}

constexpr CodiceTasto SenzaModificatore(CodiceTasto codice)
{
    return static_cast<CodiceTasto>(Numero(codice) % 100);
}

// A dialog ends with Invio when it is confirmed, with Esc when it is cancelled, or with a key that is the
// caller's to handle.
struct Tasto {
    CodiceTasto codice = CodiceTasto::Invio;
    std::string testo; // only with a negative code

    bool Confermato() const { return codice == CodiceTasto::Invio; }
    bool Annullato() const { return codice == CodiceTasto::Esc; }
    bool operator==(CodiceTasto altro) const { return codice == altro; }
    bool operator==(const Tasto&) const = default;
};

inline Tasto TastoCarattere(char carattere)
{
    return {CodiceTasto::Carattere, {carattere}};
}

inline Tasto TastoCtrl(char lettera)
{
    return {CodiceTasto::CtrlCarattere, {'^', lettera}};
}

inline Tasto TastoAlt(char lettera)
{
    return {CodiceTasto::AltCarattere, {'*', lettera}};
}

inline Tasto AltDaSolo()
{
    return {CodiceTasto::AltCarattere, "*"};
}

// From the form in which menus and key lists name a key: "205", "a", "^B". With accettaMaiuscolo, Shift+F5
// becomes F5 with the text "Maius".
Tasto CodiceDaNomeTasto(std::string_view nome, bool accettaMaiuscolo = false);

// The name that CodiceDaNomeTasto reads back: the code in decimal, "00" for Enter, or the key's text.
std::string NomeDelTasto(const Tasto& tasto);

} // namespace zelto
