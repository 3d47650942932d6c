// The spoken list of names, in which the user selects entries, hears their data and changes their order.
#pragma once

#include "lib/menu/menu.h"
#include "tolverna/view/name_order.h"

namespace zelto::tolverna {

// The program's own kinds of list.
inline constexpr TipoLista listaPerCognome = TipoLista::DelProgramma;
inline constexpr auto listaPerNome = static_cast<TipoLista>(1001);
inline constexpr auto listaInvertita = static_cast<TipoLista>(1002); // "Rossi Mario␆6" is "Mario Rossi"

// The body of the hook.
VoceMenu LeggiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo);

// The record on which the list was last left, and on which it opens.
inline int nominativoCorrente = 0;

// Which keys end the list so that the caller can change an entry.
enum class Modifiche { Nessuna, Dati, DatiECancellazione };

inline constexpr CodiceTasto tastoModificaDati = CodiceTasto::F10;
inline constexpr CodiceTasto tastoCancellazione = CodiceTasto::MaiuscCanc;

struct RichiestaElenco {
    std::string suffisso; // of the title
    ModoMenu modo = ModoMenu::Multipla;
    Modifiche modifiche = Modifiche::Nessuna;
};

// Gives the key that ended the list.
Tasto ElencoNominativi(const Rubrica& rubrica, Elenco& elenco, const RichiestaElenco& richiesta);

} // namespace zelto::tolverna
