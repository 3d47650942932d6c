#include "lib/text/work_files.h"

#include "lib/files/lines.h"
#include "lib/files/stored_values.h"
#include "lib/frame/folders.h"
#include "lib/text/loaded_texts.h"
#include "platform/folder.h"

#include <tuple>

namespace zelto {

std::string FileModifiche()
{
    return FileTemporaneo("TESTZELT.TMP");
}

std::string FileIndicePrivato(int slot)
{
    return CartellaTempBase() + "INDIC" + std::to_string(slot) + ".TMP";
}

std::string FileCopiaTesto(int slot)
{
    return CartellaTempBase() + "EDITZELT." + TreCifre(slot);
}

std::string FileCopiaIndice(int slot)
{
    return CartellaTempBase() + "INDIZELT." + TreCifre(slot);
}

std::string FileTipoPrecedente(int slot)
{
    return CartellaTempBase() + "TIPOZELT." + TreCifre(slot);
}

std::string FileAnteprima()
{
    return FileTemporaneo("ANTEPRIM.TMP");
}

std::string FileAusilio()
{
    return FileTemporaneo("AUSILIO.TMP");
}

std::string FileParoleIgnorate()
{
    return FileTemporaneo("IGNORA.TMP");
}

platform::Status SalvaTipoPrecedente(int slot, TipoTesto tipo)
{
    if (LeggiTipoPrecedente(slot))
        return {};
    return ScrittoreRighe().Numero(static_cast<int>(tipo)).Salva(FileTipoPrecedente(slot));
}

std::optional<TipoTesto> LeggiTipoPrecedente(int slot)
{
    return ValoreTra(LettoreRighe::DaFile(FileTipoPrecedente(slot)).Numero(), TipoTesto::Ascii,
                     TipoTesto::Html);
}

void CancellaTipoPrecedente(int slot)
{
    // Only a file marked read-only from outside stays, since the system marks none of its own.
    std::ignore = platform::DeleteFile(FileTipoPrecedente(slot));
}

void CancellaCopiaTesto(int slot)
{
    // Only a file marked read-only from outside stays, since the system marks none of its own.
    std::ignore = platform::DeleteFile(FileCopiaTesto(slot));
    CancellaTipoPrecedente(slot);
}

} // namespace zelto
