#include "mussardi/list/private_folder.h"

#include "lib/files/file_helpers.h"
#include "lib/frame/folders.h"
#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "lib/text/work_files.h"
#include "mussardi/disk_errors.h"

namespace zelto::mussardi {
namespace {

constexpr std::string_view cartellaPrivata = "TEMP";

// The list's state cannot tell: it changes when a link is followed.
std::string FileDiAnnidamento()
{
    return CartellaTempBase() + "ANNIDATA.TMP";
}

std::string FileModificheSospese()
{
    return CartellaTempBase() + "TESTZELT.SOS";
}

std::string CartellaSalvata(std::string_view nome, int numero)
{
    return cartellaBase + nome + '.' + TreCifre(numero);
}

int ContaCartelleSalvate(std::string_view nome)
{
    int quante = 0;
    while (EsisteCartella(CartellaSalvata(nome, quante)) == Esistenza::Cartella)
        ++quante;
    return quante;
}

// True when there is nothing to move.
bool SpostaSeEsiste(std::string_view da, std::string_view a)
{
    CancellaFileModello(a);
    return !DimensioneFile(da) || SpostaFile(da, a);
}

} // namespace

bool SalvaTemp(std::string_view nome)
{
    const std::string attiva = cartellaBase + nome;
    const std::string salvata = CartellaSalvata(nome, ContaCartelleSalvate(nome));
    if (!CreaPercorso(attiva) || !platform::Rename(attiva, salvata))
        return false;
    if (platform::MakeFolder(attiva))
        return true;
    std::ignore = platform::Rename(salvata, attiva);
    return false;
}

bool RipristinaTemp(std::string_view nome)
{
    const int salvate = ContaCartelleSalvate(nome);
    return salvate > 0 && CambiaNomeCartella(CartellaSalvata(nome, salvate - 1), cartellaBase + nome);
}

bool CambiaNomeCartella(std::string_view da, std::string_view a)
{
    if (EsisteCartella(da) != Esistenza::Cartella)
        return false;
    if (EsisteCartella(a) == Esistenza::Cartella) {
        CancellaFileModello(a + "\\*.*");
        if (!platform::RemoveFolder(a))
            return false;
    }
    return static_cast<bool>(platform::Rename(da, a));
}

bool IniziaEsecuzioneAnnidata()
{
    if (SpostaSeEsiste(FileModifiche(), FileModificheSospese())) {
        if (SalvaTemp(cartellaPrivata)) {
            std::ignore = File::Open(FileDiAnnidamento(), OpenMode::Create);
            return true;
        }
        SpostaSeEsiste(FileModificheSospese(), FileModifiche());
    }
    AvvisoErroreGenerico();
    return false;
}

void ConcludiEsecuzioneAnnidata()
{
    zelto::ChiudiTesto();
    if (ContaCartelleSalvate(cartellaPrivata) == 0) {
        // With nothing to go back to, this list is the only one.
        DimenticaEsecuzioneAnnidata();
        testi.statoListaTesti = StatoLista::Normale;
        SalvaTesti();
    } else if (!RipristinaTemp(cartellaPrivata) || !SpostaSeEsiste(FileModificheSospese(), FileModifiche())) {
        AvvisoErroreGenerico();
    }
}

bool EsecuzioneAnnidata()
{
    return testi.statoListaTesti == StatoLista::Annidata || DimensioneFile(FileDiAnnidamento());
}

void DimenticaEsecuzioneAnnidata()
{
    CancellaFileModello(FileDiAnnidamento());
}

} // namespace zelto::mussardi
