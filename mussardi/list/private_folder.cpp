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

// True when there is nothing to move. The temporary folder may be on another drive.
bool SpostaSeEsiste(std::string_view da, std::string_view a)
{
    return !DimensioneFile(da) || platform::RenameOver(da, a) || SostituisciFile(da, a);
}

bool RiprendiModificheSospese()
{
    const bool riprese = SpostaSeEsiste(FileModificheSospese(), FileModifiche());
    if (!riprese)
        AvvisoErroreGenerico();
    return riprese;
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
    // Put back as far as it can before the failure goes back.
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
    if (!RiprendiLavoroSospeso())
        return false;
    if (SpostaSeEsiste(FileModifiche(), FileModificheSospese()) && SalvaTemp(cartellaPrivata)) {
        // Without it, the list's state still tells, until a link is followed.
        std::ignore = File::Open(FileDiAnnidamento(), OpenMode::Create);
        return true;
    }
    if (RiprendiModificheSospese())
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
    } else if (RipristinaTemp(cartellaPrivata)) {
        RiprendiModificheSospese();
    } else {
        AvvisoErroreGenerico();
    }
}

bool RiprendiLavoroSospeso()
{
    if (!DimensioneFile(FileListaTesti()))
        std::ignore = RipristinaTemp(cartellaPrivata); // as a rule there is none
    return RiprendiModificheSospese();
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
