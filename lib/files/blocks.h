// Working on files in blocks. Positions in a file count from 1, as they do in a text.
#pragma once

#include "lib/libasm/disk.h"

namespace zelto {

inline constexpr int finoAllaFine = -1;

// ApriHandle with a clean critical-error record; too many open files are explained to the user.
Result<File> ApriFileDos(std::string_view nome, OpenMode modo);

// For reading and writing, created if it is missing; for reading alone if the file or its disk is protected.
Result<File> ApriComePossibile(std::string_view nome);

// The size of a work block for that many bytes.
enum class Memoria { Migliore, Stringa };
int DimensioneBlocco(int richiesta, Memoria memoria = Memoria::Migliore);

// The whole range, however long.
Result<std::string> CaricaBloccoFile(std::string_view nome, int inizio = 1, int lunghezza = finoAllaFine);
Result<std::string> CaricaBloccoFile(const File& file, int inizio = 1, int lunghezza = finoAllaFine);

// The positions at which lines start, from inizio on.
std::vector<int> cercarighe1(std::string_view contenuto, int inizio);

// Moves a range within its file, which grows if it must and never shrinks.
Status traslafile(File& file, int inizio, int spostamento, int lunghezza = finoAllaFine);

struct TrattoRecord {
    int primo = 1;
    int ultimo = finoAllaFine;
    int lunghezzaRecord = 0;
};

// Moves records by that many places, to make room or to close a gap.
Status TraslaRecord(File& file, const TrattoRecord& tratto, int quanti);

} // namespace zelto
