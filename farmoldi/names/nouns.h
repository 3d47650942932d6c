// What is being chosen, and the words by which the prompts name it.
#pragma once

#include <string>
#include <string_view>

namespace zelto::farmoldi {

// Also the filter with which a folder is read; Cartella lets every file through.
enum class Genere { Cartella, Programmi, Testi, Archivi, Importazione, Compressi };

// With its article, if one is given: "del testo", "dell'archivio".
std::string Sostantivo(Genere genere, bool plurale, std::string_view articolo);

inline std::string Singolare(Genere genere, std::string_view articolo = {})
{
    return Sostantivo(genere, false, articolo);
}

inline std::string Plurale(Genere genere, std::string_view articolo = {})
{
    return Sostantivo(genere, true, articolo);
}

// The one file that Importazione looks for, as the second hand-over code says.
struct FileImport {
    std::string_view nomeFileImport;
    std::string_view fraseFileImport; // completes "file d" and "n"
};
FileImport DatiDaImportare();

// "La cartella: C, DOC".
std::string LaCartella(std::string_view cartella);

} // namespace zelto::farmoldi
