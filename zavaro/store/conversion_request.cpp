#include "zavaro/store/conversion_request.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/files/paths.h"
#include "lib/frame/folders.h"
#include "zavaro/store/rewrite.h"

namespace zelto::zavaro {
namespace {

std::string FileRichiesta()
{
    return FileTemporaneo("PASTURNE.TMP");
}

std::array<std::string, 2> FileDellaLista()
{
    return {FileListaTesti(), FileSegnali()};
}

std::string CopiaDi(std::string_view nome)
{
    return CambiaEstensione(nome, "BAK");
}

} // namespace

std::string NomeTipoTesto(TipoTesto tipo)
{
    constexpr Literal nomi[] = {"ASCII"_it,         "Wòrdstar"_it, "Wòrdstar 6"_it,
                                "Wòrdstar 2000"_it, "Word DOS"_it, "≡Write"_it,
                                "Word 2"_it,        "Word 6"_it,   "≡HTML"_it};
    if (tipo < TipoTesto::Ascii || tipo > TipoTesto::Html)
        return {};
    return nomi[static_cast<int>(tipo) - 1];
}

bool ScriviRichiestaConversione(TipoTesto nuovoTipo)
{
    const TestoCaricato& testo = testi.Corrente();
    ChiudiConversione();
    Status esito = ScrittoreRighe()
                       .Numero(testo.numeroRighe)
                       .Numero(static_cast<int>(testo.tipoTesto))
                       .Numero(testo.posizioneLettura)
                       .Numero(testo.modifichePendenti)
                       .Numeri({testi.marcheBlocco.inizio.posizione, testi.marcheBlocco.fine.posizione})
                       .Riga(NomeTipoTesto(testo.tipoTesto))
                       .Riga(NomeTipoTesto(nuovoTipo))
                       .Salva(FileRichiesta());
    for (const std::string& nome : FileDellaLista()) {
        if (esito && FileNonVuoto(nome) && CopiaFile(nome, CopiaDi(nome)) != EsitoFile::Fatto)
            esito = DosError::WriteFault;
    }
    return Riuscito(esito);
}

bool ConversioneRichiesta()
{
    return FileNonVuoto(FileRichiesta());
}

void AnnullaConversione()
{
    CancellaRiscrittura();
    for (const std::string& nome : FileDellaLista()) {
        // A list that cannot be put back keeps what the conversion wrote, and its copy goes next: only a
        // read-only list does that.
        if (FileNonVuoto(CopiaDi(nome)))
            std::ignore = SostituisciFile(CopiaDi(nome), nome);
    }
    ChiudiConversione();
}

void ChiudiConversione()
{
    // A request that stays registers nothing: the files of a rewrite are gone by now.
    std::ignore = platform::DeleteFile(FileRichiesta());
    for (const std::string& nome : FileDellaLista())
        std::ignore = platform::DeleteFile(CopiaDi(nome));
}

} // namespace zelto::zavaro
