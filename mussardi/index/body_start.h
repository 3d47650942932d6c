// Where the text proper begins in a file of each type, and what the head of the file tells about it.
#pragma once

#include "lib/files/file_type.h"
#include "lib/libasm/disk.h"

namespace zelto::mussardi {

struct Corpo {
    TipoTesto tipo = TipoTesto::Ascii; // not the one given, if the file belies it
    int inizio = 1;                    // at most just past the end of the file
    std::string titolo;                // of an HTML page that has one
};

Corpo InizioCorpo(const File& file, TipoTesto tipo);

// From HTML to code page 850.
std::string DecodificaTitolo(std::string_view titolo);

// Whether the extension is that of a program source or the like, whose lines must never be wrapped.
bool FileSorgente(std::string_view percorso);

} // namespace zelto::mussardi
