// Menus whose items are the lines of a file, which also remembers the last choice.
#pragma once

#include "lib/menu/menu.h"

namespace zelto {

struct FileMenu {
    std::string percorso;
    int inizio = 1; // the position at which the menu begins
    std::string contenuto;
};

// A name is MENU\<name>.MNU unless it holds a backslash; "120>" before it is a start position.
// Nothing for a file that is missing or empty.
std::optional<FileMenu> ApriFileMenu(std::string_view nome);

// The file supplies the items and, when the menu gives none, the choice to open on.
EsitoMenu MenuDaFile(std::string_view nome, Menu menu);

// The keys that read a text, listed with F2 wherever one is being read.
void ElencoTastiLettura();

// The items of a menu file, for a caller that needs them after the menu: as lines and taken apart.
std::vector<std::string> RigheDelMenu(std::string_view nome);
std::vector<VoceMenu> VociDelMenu(std::string_view nome);

// Makes these lines the items that VoceDaFile gives, taken apart as the list's kind asks, until the end of
// the scope.
class [[nodiscard]] SorgenteVoci {
public:
    explicit SorgenteVoci(std::span<const std::string> voci);
    ~SorgenteVoci();
    SorgenteVoci(const SorgenteVoci&) = delete;

private:
    std::span<const std::string> precedenti_;
};

// The default bodies of the two hooks. An item that is not there is empty.
VoceMenu LeggiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo);
VoceMenu VoceDaFile(int indice, TipoLista tipo);

} // namespace zelto
