/*
 * Takes DOS paths apart and rebuilds them from their text alone, and puts questions about drives
 * to the platform layer. The extension functions share one rule for where an extension begins, so
 * they agree on names with several dots or none.
 */
#include "lib/files/paths.h"

#include "lib/text/strings.h"

namespace zelto {
namespace {

std::size_t PostoDelPunto(std::string_view percorso)
{
    // The search starts after the last separator, so the dot in "C:\A.B\NOTE" does not count.
    // Without a separator, npos + 1 wraps to 0 and the whole text is searched. The first dot
    // counts: "A.B.C" has the extension "B.C".
    return percorso.find('.', percorso.find_last_of(":\\") + 1);
}

} // namespace

PercorsoDiviso DividiPercorso(std::string_view percorso)
{
    const std::string rifilato = Rifila(percorso);
    const std::size_t inizioNome = rifilato.find_last_of(":\\") + 1;
    return {rifilato.substr(0, inizioNome), rifilato.substr(inizioNome)};
}

std::string ConBarra(std::string_view cartella)
{
    // With nothing but backslashes, or nothing at all, npos + 1 is 0 and the result is a single
    // "\".
    return cartella.substr(0, cartella.find_last_not_of('\\') + 1) + '\\';
}

std::string_view Estensione(std::string_view percorso)
{
    const std::size_t punto = PostoDelPunto(percorso);
    return punto == std::string_view::npos ? std::string_view() : percorso.substr(punto + 1);
}

std::string PercorsoSenzaEstensione(std::string_view percorso)
{
    return percorso.substr(0, PostoDelPunto(percorso)) + '.';
}

std::string CambiaEstensione(std::string_view percorso, std::string_view estensione)
{
    // The dot is already there, so estensione comes without one.
    return PercorsoSenzaEstensione(percorso) + estensione;
}

std::string Radice(char unita)
{
    return {unita, ':', '\\'};
}

char UnitaCorrente()
{
    return platform::CurrentDrive();
}

char UnitaDi(std::string_view percorso)
{
    // CarattereA counts from 1: in "c:\doc" the second character is the colon, and the result is
    // 'C'.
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
