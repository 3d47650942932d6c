#include "lib/files/paths.h"

#include "lib/text/strings.h"

namespace zelto {

PercorsoDiviso DividiPercorso(std::string_view percorso)
{
    const std::string rifilato = Rifila(percorso);
    const std::size_t inizioNome = rifilato.find_last_of(":\\") + 1;
    return {rifilato.substr(0, inizioNome), rifilato.substr(inizioNome)};
}

std::string ConBarra(std::string_view cartella)
{
    return cartella.substr(0, cartella.find_last_not_of('\\') + 1) + '\\';
}

char UnitaCorrente()
{
    return platform::CurrentDrive();
}

char UnitaDi(std::string_view percorso)
{
    return CarattereA(percorso, 2) == ':' ? Maiuscola(percorso.front()) : UnitaCorrente();
}

std::string CartellaCorrente(char unita)
{
    return platform::CurrentFolder(Maiuscola(unita)).ValueOr({});
}

bool DiscoRimovibile(char unita)
{
    return platform::KindOfDrive(Maiuscola(unita)) == platform::DriveKind::Removable;
}

platform::DriveSpace SpazioDisco(char unita)
{
    return platform::SpaceOnDrive(Maiuscola(unita)).ValueOr({.total = -1, .free = -1});
}

std::int64_t SpazioLiberoDisco(char unita)
{
    return SpazioDisco(unita).free;
}

} // namespace zelto
