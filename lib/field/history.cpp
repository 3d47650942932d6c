#include "lib/field/history.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/folders.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr std::size_t massimoVoci = 20;

// A history is also a menu file, whose first line is the two bytes of the last choice.
constexpr int byteScelta = 2;
constexpr int primaVoce = byteScelta + Lunghezza(aCapo) + 1;

std::vector<std::string> VociDi(std::string_view contenuto)
{
    std::vector<std::string> voci;
    for (const int inizio : cercarighe1(contenuto, primaVoce)) {
        if (voci.size() < massimoVoci)
            voci.emplace_back(PrimaDi(contenuto.substr(inizio - 1), '\r'));
    }
    return voci;
}

} // namespace

std::string FileStorico(std::string_view nome)
{
    return FileDati(nome + ".DAT");
}

std::vector<std::string> IndiceStorico(std::string_view percorso)
{
    return VociDi(CaricaBloccoFile(percorso).ValueOr({}));
}

void AggiungiStorico(std::string_view percorso, std::string_view testo)
{
    std::string nuova(testo);
    std::ranges::replace(nuova, '\r', ' ');
    nuova = Rifila(nuova);

    std::string contenuto = CaricaBloccoFile(percorso).ValueOr({});
    std::vector<std::string> voci = VociDi(contenuto);
    if (!voci.empty() && voci.back() == nuova)
        return;
    if (voci.size() == massimoVoci)
        voci.erase(voci.begin());
    voci.push_back(nuova);

    ScrittoreRighe righe;
    for (const std::string& voce : voci)
        righe.Riga(voce);
    contenuto.resize(byteScelta);
    SalvaDati(percorso, contenuto + aCapo + righe.Contenuto());
}

void CopiaAppunti(std::string_view testo)
{
    AggiungiStorico(FileStorico(storicoAppunti), testo);
}

} // namespace zelto
