/*
 * Picks the file base names and the spoken Italian name of the archive in use from
 * programmaCorrente and, for reridu, from consegna.codiceConsegna. Both public functions go
 * through ArchivioCorrente on each call, so nothing is cached and the answer follows those two
 * globals. A program or code that has no case gives empty strings, not an error.
 */
#include "tolverna/book/archive.h"

#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/text/strings.h"

namespace zelto::tolverna {
namespace {

enum class Articolo { Maschile, Eliso, Femminile };

struct Archivio {
    std::string_view base;
    std::string_view prefissoCategorie;
    std::string_view nome;
    Articolo articolo = Articolo::Eliso;
};

Archivio ArchivioCorrente()
{
    if (programmaCorrente == programmaRubrica)
        return {"RUBRICA", "RUBR", "rubrìca"_it, Articolo::Femminile};
    if (programmaCorrente != programma::reridu)
        return {};

    switch (consegna.codiceConsegna) {
    case codice::reridu::appuntamenti:
        return {"RERIDU", "AGEN", "agènda appuntaménti"_it};
    case codice::reridu::scadenze:
        return {"RERIDU", "SCAD", "agènda scadènze"_it};
    case codice::reridu::proMemoria:
        return {"PROMEMO", "PROM", "pro memòria"_it, Articolo::Maschile};
    case codice::reridu::contabilita:
        return {"CONTABIL", "CONT", "contabilità"_it, Articolo::Femminile};
    default:
        return {};
    }
}

// The feminine that goes before a vowel.
std::string Eliso(std::string_view articolo)
{
    constexpr std::pair<std::string_view, std::string_view> forme[] = {
        {"il", "l'"},  {"del", "dell'"},          {"nel", "nell'"},
        {"un", "un'"}, {"un nuovo", "una nuova"}, {"questo", "questa"}};
    for (const auto& [maschile, femminile] : forme) {
        // The capital of the caller's article survives: "del" gives "dell'", and "Del", whose
        // first letter differs from the table's, gives "Dell'".
        if (Minuscole(articolo) == maschile)
            return articolo.front() == maschile.front() ? std::string(femminile)
                                                        : InizialeMaiuscola(femminile);
    }
    return std::string(articolo);
}

} // namespace

std::string BaseFileCategorie(FileArchivio file)
{
    const Archivio archivio = ArchivioCorrente();
    return file == FileArchivio::Categorie ? archivio.prefissoCategorie + "CAT" : std::string(archivio.base);
}

std::string DenominazioneArchivio(std::string_view articolo)
{
    const Archivio archivio = ArchivioCorrente();
    if (articolo.empty())
        return std::string(archivio.nome);

    std::string forma = archivio.articolo == Articolo::Maschile ? std::string(articolo) : Eliso(articolo);
    // The feminine forms come from the elided ones by their last letter: "dell'" becomes "della"
    // and "un'" becomes "una", while "una nuova" stays as it is.
    if (archivio.articolo == Articolo::Femminile)
        forma.back() = 'a';
    // An apostrophe joins the name directly: "dell'agènda scadènze", but "del pro memòria".
    return forma + (forma.ends_with('\'') ? "" : " ") + archivio.nome;
}

} // namespace zelto::tolverna
