/*
 * Lets the user pick a character through two menus, first a group and then one of its characters,
 * and returns the code as text. The line chosen in the first menu is the group number that decides
 * what the second one holds and how it looks. Leaving either menu without confirming gives an
 * empty string.
 */
#include "vuvoved/character_table.h"

#include "lib/input/help_context.h"
#include "lib/menu/menu_file.h"
#include "lib/speech/names.h"
#include "lib/speech/voice.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::vuvoved {
namespace {

// The first lines of the menu TIPICARA. The two after them are every character, by code and by name.
constexpr std::string_view gruppi[] = {
    "àèìòùáéíóú"_it,         ".,;:!?¡¿"_it,      "()[]{}"_it,     "─│┌┐└┘|═║"_it,
    "+-÷=%><‗¾¹²³½¼¯´¶§"_it, "ÓßÔÙÒõÕµþÞÚÛÝ"_it, "\"`'«»#@|~"_it,
};
// Groups count from 1, like the lines of the menu: seven sets of characters, then 8 by code and 9
// by name. A new set moves both, so the menu must gain its line at the same place.
constexpr int tuttiPerCodice = std::ssize(gruppi) + 1;
constexpr int tuttiPerNome = tuttiPerCodice + 1;

std::string CaratteriDelGruppo(int gruppo)
{
    if (gruppo < tuttiPerCodice)
        return std::string(gruppi[gruppo - 1]);
    std::string tutti;
    // Code 0 is left out, and a group past the last one gives no characters.
    for (int codice = 1; codice <= 255 && gruppo <= tuttiPerNome; ++codice)
        tutti += static_cast<char>(codice);
    return tutti;
}

// The character itself rides at the end, where the menu does not look.
VoceMenu VocePerNome(char carattere)
{
    const int codice = Codice(carattere);
    VoceMenu voce = InizialeMaiuscola(NomeLetteraCaso(carattere)) + "␂Codice ASCII:"_it +
                    NumeroConSegno(codice) + "␃ASCII"_it + std::to_string(codice);
    voce.seguito = carattere;
    return voce;
}

Menu MenuDelGruppo(int gruppo, std::string_view attuale)
{
    const std::string caratteri = CaratteriDelGruppo(gruppo);
    Menu menu{.scelta = attuale.size() == 1 ? static_cast<int>(caratteri.find(attuale) + 1) : 0};
    for (const char carattere : caratteri)
        menu.voci.push_back(gruppo == tuttiPerNome
                                ? VocePerNome(carattere)
                                : VoceMenu::DaTesto(std::string(1, carattere), TipoLista::Caratteri));

    if (gruppo == tuttiPerNome) {
        menu.scelta = OrdinaConSelezione(menu.voci, menu.scelta);
    } else {
        menu.tipo = TipoLista::Caratteri;
        menu.misura.larghezza = 1;
    }
    return menu;
}

} // namespace

int OrdinaConSelezione(std::vector<VoceMenu>& voci, int selezionata)
{
    const bool presente = selezionata >= 1 && selezionata <= std::ssize(voci);
    // A copy, because sorting puts another entry in this place. With "B" and "A" and the first
    // selected, the result is 2. A selection out of range comes back unchanged.
    const VoceMenu scelta = presente ? voci[selezionata - 1] : VoceMenu();
    std::ranges::sort(voci, {}, [](const VoceMenu& voce) { return voce.Testo(); });
    return presente ? static_cast<int>(std::ranges::find(voci, scelta) - voci.begin()) + 1 : selezionata;
}

std::string TabellaCaratteri(std::string_view attuale)
{
    Tono1();
    ImpostaContesto("CODASCII");
    const EsitoMenu gruppo = MenuDaFile("TIPICARA", {.titolo = "tipi di caràtteri"_it});
    if (!gruppo.tasto.Confermato())
        return {};

    Menu menu = MenuDelGruppo(gruppo.scelta, attuale);
    menu.titolo = gruppo.voce.testo;
    const EsitoMenu esito = SceltaMenu(menu);
    if (!esito.tasto.Confermato())
        return {};
    const VoceMenu& voce = esito.voce;
    // Entries by name carry their character in seguito; the others are the character itself.
    return TreCifre(Codice((voce.seguito.empty() ? voce.testo : voce.seguito).back()));
}

} // namespace zelto::vuvoved
