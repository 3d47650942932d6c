// Paths and the details of files, in the form in which they are spoken.
#pragma once

#include "platform/folder.h"

namespace zelto {

std::string NomeFileParlato(std::string_view percorso);

// "nel disco: A", "in: D, DOC".
std::string PercorsoParlato(std::string_view preposizione, std::string_view percorso);

std::string DescriviArchivio(std::string_view voce);
std::string ParolaCartella(bool plurale);

// Ready for DataParlata and OraParlata.
struct DataOra {
    std::string data;
    std::string ora;
};

DataOra DecodificaDataOra(platform::FileStamp dataOra);

// The bytes at the end of an item of a file list: attributes, time, date and size.
inline constexpr int lunghezzaDettaglio = 9;
std::string CodificaDettaglio(const platform::FolderEntry& voce);

// Size, date and time.
std::string DettaglioFile(std::string_view dettaglio);

} // namespace zelto
