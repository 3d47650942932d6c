/*
 * Keeps the category lines in memory and on the disk, and tests the masks of entries against them.
 * AggiungiCategoria and RiscriviCategoria change a copy and pass it to Adotta, which saves the
 * text, renews the index and only then replaces the caller's value. The index is derived from the
 * saved text, so it must be renewed after the text is written.
 */
#include "tolverna/book/categories.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/files/record.h"
#include "lib/libasm/bits.h"
#include "tolverna/book/archive.h"
#include "tolverna/book/book_files.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

constexpr char inizioDettagliata = "␂"_car;

std::string FileIndice(std::string_view cartella)
{
    return cartella + BaseFileCategorie(FileArchivio::Categorie) + ".PUN";
}

// A file that holds no more than a line end has no categories.
Result<std::string> TestoCategorie(std::string_view cartella)
{
    auto testo = ContenutoDi(cartella, FileRubrica::Categorie);
    if (testo && testo->size() <= aCapo.size())
        testo->clear();
    return testo;
}

bool Adotta(Categorie& categorie, Categorie nuove)
{
    if (!SalvaDati(PercorsoDi(nuove.cartella, FileRubrica::Categorie), nuove.Contenuto()))
        return false;
    AggiornaIndiceCategorie(nuove.cartella);
    categorie = std::move(nuove);
    return true;
}

} // namespace

int Categorie::Numero() const
{
    // A mask has 32 flags, so of 40 lines only 32 count, while Contenuto still writes back all 40.
    return std::min(static_cast<int>(righe.size()), massimoCategorie);
}

std::string Categorie::Contenuto() const
{
    ScrittoreRighe file;
    for (const std::string& riga : righe)
        file.Riga(riga);
    return file.Contenuto();
}

std::optional<Categorie> ApriCategorie(std::string_view cartella)
{
    const auto testo = TestoCategorie(cartella);
    if (!testo)
        return std::nullopt;

    Categorie categorie{std::string(cartella)};
    for (LettoreRighe file(*testo); !file.Finito();)
        categorie.righe.push_back(file.Riga());
    return categorie;
}

void AggiornaIndiceCategorie(std::string_view cartella)
{
    const auto testo = TestoCategorie(cartella);
    if (!testo)
        return;

    const std::string indice = CodificaInteri<std::int32_t>(cercarighe1(*testo, 1));
    // The index is rewritten only when its content differs. If that fails the old one is deleted,
    // as it no longer matches the text.
    if (platform::ReadFile(FileIndice(cartella)).ValueOr({}) != indice &&
        !platform::ReplaceFile(FileIndice(cartella), indice))
        CancellaIndiceCategorie(cartella);
}

void CancellaIndiceCategorie(std::string_view cartella)
{
    CancellaFileModello(FileIndice(cartella));
}

std::string RigaCategoria(std::string_view sintetica, std::string_view dettagliata)
{
    return Contiene(sintetica, inizioDettagliata) ? std::string(sintetica)
                                                  : sintetica + inizioDettagliata + dettagliata;
}

std::string DescrizioneSintetica(std::string_view riga)
{
    return std::string(PrimaDi(riga, inizioDettagliata));
}

std::string DescrizioneDettagliata(std::string_view riga)
{
    return std::string(Dopo(riga, inizioDettagliata));
}

bool AggiungiCategoria(Categorie& categorie, std::string_view sintetica, std::string_view dettagliata)
{
    Categorie nuove = categorie;
    nuove.righe.push_back(RigaCategoria(sintetica, dettagliata));
    return Adotta(categorie, std::move(nuove));
}

bool RiscriviCategoria(Categorie& categorie, int numero, std::string riga)
{
    Categorie nuove = categorie;
    // The number must be that of an existing line, counted from 1; it is not checked here.
    nuove.righe[numero - 1] = std::move(riga);
    return Adotta(categorie, std::move(nuove));
}

std::vector<std::string> CategorieDi(const Categorie& categorie, std::uint32_t maschera)
{
    std::vector<std::string> descrizioni;
    // Flags above the last category are ignored: with 5 categories, flag 7 adds nothing.
    for (int numero = 1; numero <= categorie.Numero(); ++numero) {
        if (BitAcceso(maschera, numero))
            descrizioni.push_back(DescrizioneSintetica(categorie.Riga(numero)));
    }
    return descrizioni;
}

CategorieElencate ElencoCategorie(const Categorie& categorie, std::uint32_t maschera)
{
    CategorieElencate elenco;
    // quante is still 0 at the first description, so the separator goes only before the later
    // ones, as in "a; b".
    for (const std::string& descrizione : CategorieDi(categorie, maschera))
        elenco.testo += (elenco.quante++ == 0 ? "" : "; ") + descrizione;
    return elenco;
}

bool InCategoria(std::uint32_t scelte, std::uint32_t delNominativo, Condizione condizione)
{
    // With categories 2 and 3 chosen and an entry in 2 alone, the masks 110 and 010 share 010:
    // AlmenoUna holds, Tutte and Nessuna do not. With nothing chosen only Nessuna holds.
    // NonRichiesta gives the same result as AlmenoUna here.
    const std::uint32_t comuni = scelte & delNominativo;
    if (condizione == Condizione::Nessuna)
        return comuni == 0;
    return comuni != 0 && (condizione != Condizione::Tutte || comuni == scelte);
}

} // namespace zelto::tolverna
