#include "mussardi/index/anchors.h"

#include "lib/files/lines.h"
#include "lib/text/loaded_texts.h"

namespace zelto::mussardi {
namespace {

int PosizioneAncora(std::string_view nome)
{
    for (auto ancore = LettoreRighe::DaFile(FileAncore(testi.testoCorrente)); !ancore.Finito();) {
        const std::string trovata = Minuscole(ancore.Riga());
        const int posizione = ancore.Numero();
        if (trovata == nome)
            return posizione;
    }
    return 0;
}

} // namespace

std::string FileAncore(int slot)
{
    return CartellaTempBase() + "HREF" + std::to_string(slot) + ".TMP";
}

std::string CodificaAncora(std::string_view nome, int posizione)
{
    return ScrittoreRighe().Riga(nome).Numero(posizione).Contenuto();
}

void VaiAllAncora(std::string_view nome)
{
    testi.Corrente().posizioneLettura = nome.empty() ? 0 : PosizioneAncora(Minuscole(nome));
}

} // namespace zelto::mussardi
