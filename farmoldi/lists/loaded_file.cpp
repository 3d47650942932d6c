/*
 * Replaces the whole file with the encoded list under the old time stamp; if any step fails,
 * nothing is committed, the user is told and the result is false.
 */
#include "farmoldi/lists/loaded_file.h"

#include "lib/libasm/disk.h"
#include "lib/screen/messages.h"
#include "platform/code_page.h"

namespace zelto::farmoldi {

bool CorreggiCaricati(std::string_view percorso, const ListaTesti& lista)
{
    // Read before the commit, which puts a new file in place of the one that bears this date.
    const auto data = MarcaTempoFile(percorso);
    auto nuovo = platform::Replacement::Begin(percorso);
    if (data && nuovo && nuovo->Contents().Append(CodificaLista(lista)) &&
        nuovo->Contents().SetStamp(*data) && nuovo->Commit())
        return true;
    MessaggioErrore("Attenziòne. Non è stato possìbile aggiornàre la lista dei testi caricàti."_it);
    return false;
}

} // namespace zelto::farmoldi
