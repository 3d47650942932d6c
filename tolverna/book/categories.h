// The categories of an archive: a text file with a line for each, "short description␂detailed one", and an
// index of its lines. Categories are numbered from 1, like the flags of an entry's mask.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::tolverna {

inline constexpr int massimoCategorie = 32;

struct Categorie {
    std::string cartella;
    std::vector<std::string> righe; // all that the file has, even beyond the last that counts

    int Numero() const;
    const std::string& Riga(int numero) const { return righe[numero - 1]; }
    std::string Contenuto() const;
};

// Writes nothing, and needs no index. A folder without the file has no categories.
std::optional<Categorie> ApriCategorie(std::string_view cartella);

// The index only serves other programs, and is made anew whenever it is wrong or missing.
void AggiornaIndiceCategorie(std::string_view cartella);
void CancellaIndiceCategorie(std::string_view cartella);

// A short description that holds its own ␂ is a whole line.
std::string RigaCategoria(std::string_view sintetica, std::string_view dettagliata);
std::string DescrizioneSintetica(std::string_view riga);
std::string DescrizioneDettagliata(std::string_view riga);

// These two write the files. A failure is told to the user, and changes nothing.
[[nodiscard]] bool AggiungiCategoria(Categorie& categorie, std::string_view sintetica,
                                     std::string_view dettagliata = {});
[[nodiscard]] bool RiscriviCategoria(Categorie& categorie, int numero, std::string riga);

// The short descriptions of those in a mask.
std::vector<std::string> CategorieDi(const Categorie& categorie, std::uint32_t maschera);

struct CategorieElencate {
    std::string testo;
    int quante = 0;
};

CategorieElencate ElencoCategorie(const Categorie& categorie, std::uint32_t maschera);

enum class Condizione { NonRichiesta, AlmenoUna, Tutte, Nessuna };

bool InCategoria(std::uint32_t scelte, std::uint32_t delNominativo, Condizione condizione);

} // namespace zelto::tolverna
