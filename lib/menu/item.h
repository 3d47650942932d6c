// The items of menus. One is a text followed by optional fields, in this order:
//     text␁more words␂description␃help name␄key␅kind␆ignored
// and "ƒ2," anywhere in it stands for the second element of listaStringhe.
#pragma once

#include "lib/input/key_code.h"
#include "lib/menu/list_kind.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

using VoceMenu = std::string;

inline std::vector<std::string> listaStringhe;

void CopiaLista(std::vector<std::string> stringhe);
void AzzeraLista();
std::string EspandiRiferimenti(std::string_view testo);

struct Voce {
    std::string testo;
    std::string extra;
    std::string descrizione;
    std::string guida;
    std::optional<Tasto> tasto;           // that chooses the item
    TipoLista tipo = TipoLista::Semplice; // the list's, unless the item has its own
};

Voce ScomponiVoce(std::string_view voce, TipoLista tipoLista = TipoLista::Semplice);

// An item with a kind of its own, whatever that of its list.
VoceMenu VoceDiTipo(std::string_view voce, TipoLista tipo);

// An item, without a kind of its own, that the key chooses.
VoceMenu VoceConTasto(std::string_view voce, const Tasto& tasto);

// Its text after the name of its key, as a list of keys speaks it.
std::string TestoConTasto(const Voce& voce);

// As it is shown: in a list of keys, after the name of its key.
std::string TestoVoce(const Voce& voce);

// Fetches an item, counted from 1, through the LeggiVoce hook and takes it apart as its kind asks.
Voce CampiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo);

// A title, a question or a label, and the help that follows its ␂ (with a blank in front).
struct TestoEAiuto {
    std::string testo;
    std::string aiuto;
};

TestoEAiuto ScomponiCampo(std::string_view definizione);

} // namespace zelto
