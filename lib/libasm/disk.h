// Files and folders by name, with the errors of DOS.
#pragma once

#include "platform/drive.h"
#include "platform/folder.h"

namespace zelto {

using platform::DosError;
using platform::File;
using platform::OpenMode;
using platform::Result;
using platform::Status;

// A File closes itself; ChiudiHandle is for closing it early.
Result<File> ApriHandle(std::string_view nome, OpenMode modo);
void ChiudiHandle(File& file);
int LunghezzaHandle(const File& file);

// From an offset counted from 0. Finding nothing there to read is an error.
Result<std::string> LeggiPosizione(const File& file, int posizione, int quanti);

Status TroncaFile(File& file, int lunghezza);

// Of the first file that matches, hidden ones included.
Result<int> DimensioneFile(std::string_view nome);
Result<platform::FileStamp> MarcaTempoFile(std::string_view nome);

// The system's usual test for a file: it exists and holds at least one byte.
bool FileNonVuoto(std::string_view nome);

enum class Esistenza { Assente, Cartella, File };
Esistenza EsisteCartella(std::string_view percorso);

// Creates every folder along the path.
Status CreaPercorso(std::string_view percorso);

// Starts with no critical error on record.
void InstallaErroreCritico();

// Hands over the record and clears it.
std::optional<platform::CriticalError> LeggiErroreCritico();

} // namespace zelto
