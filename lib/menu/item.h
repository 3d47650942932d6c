// The items of menus. Their text form, in which files and hand-overs carry them, is a text followed by
// optional fields, in this order:
//     text␁more words␂description␃help name␄key␅kind␆ignored
// and "ƒ2," anywhere in it stands for the second element of listaStringhe. In memory an item is a VoceMenu,
// taken apart once, when it is made or read: in code it is written in that text form, as an item of a plain
// list, and its references take listaStringhe as it is then. So an item with a reference is made once the
// list holds what it refers to, never at namespace scope. Files and character tables, whose bytes are not
// fields, are made with DaTesto and their list's kind.
#pragma once

#include "lib/input/key_code.h"
#include "lib/speech/list_kind.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

inline std::vector<std::string> listaStringhe;

void CopiaLista(std::vector<std::string> stringhe);
void AzzeraLista();
std::string EspandiRiferimenti(std::string_view testo);

struct VoceMenu {
    std::string testo;
    std::string extra;
    std::string descrizione; // for files, the bytes of their details
    std::string guida;
    std::optional<Tasto> tasto;    // that chooses the item
    std::optional<TipoLista> tipo; // its own, in place of its list's; CampiVoce gives the one that holds
    std::string seguito;           // after ␆: the program's own, which menus ignore

    VoceMenu() = default;
    VoceMenu(const char* testo) : VoceMenu(std::string_view(testo)) {}
    VoceMenu(const std::string& testo) : VoceMenu(std::string_view(testo)) {}
    VoceMenu(std::string_view testo);

    // Its text form in a list of that kind: files and character tables keep their bytes as they are.
    static VoceMenu DaTesto(std::string_view testo, TipoLista tipoLista = TipoLista::Semplice);
    std::string Testo(TipoLista tipoLista = TipoLista::Semplice) const;

    bool Vuota() const { return testo.empty(); }
    bool operator==(const VoceMenu&) const = default;
};

// The fields of the text form of an item that has no bytes of its own.
VoceMenu ScomponiVoce(std::string_view voce);

// An item with a kind of its own, whatever that of its list.
VoceMenu VoceDiTipo(VoceMenu voce, TipoLista tipo);

// An item, without a kind of its own, that the key chooses.
VoceMenu VoceConTasto(VoceMenu voce, const Tasto& tasto);

// Its text after the name of its key, as a list of keys speaks it.
std::string TestoConTasto(const VoceMenu& voce);

// As it is shown: in a list of keys, after the name of its key.
std::string TestoVoce(const VoceMenu& voce);

// Fetches an item, counted from 1, through the LeggiVoce hook, with the kind that holds for it.
VoceMenu CampiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo);

// A title, a question or a label, and the help that follows its ␂ (with a blank in front).
struct TestoEAiuto {
    std::string testo;
    std::string aiuto;
};

TestoEAiuto ScomponiCampo(std::string_view definizione);

} // namespace zelto
