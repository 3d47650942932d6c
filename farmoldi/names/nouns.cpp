/*
 * Builds the Italian phrases that name what is being chosen. Sostantivo joins an article to the
 * noun from Nome and adapts it where the noun begins with a vowel. For an import, the noun and the
 * file name both depend on the second hand-over code, which is read afresh at each call, so the
 * same Genere can give different words.
 */
#include "farmoldi/names/nouns.h"

#include "lib/files/spoken_paths.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

std::string_view DavantiAVocale(std::string_view articolo)
{
    // Articles are matched exactly, capitals included; one that is not in the table comes back
    // unchanged.
    constexpr std::pair<std::string_view, std::string_view> forme[] = {
        {"Il", "L'"}, {"i", "gli"}, {"del", "dell'"}, {"dei", "degli"}};
    for (const auto& [comune, speciale] : forme) {
        if (articolo == comune)
            return speciale;
    }
    return articolo;
}

std::string Nome(Genere genere, bool plurale)
{
    switch (genere) {
    case Genere::Testi:
        return plurale ? "testi" : "testo";
    case Genere::Archivi:
        return plurale ? "archivi" : "archivio";
    case Genere::Importazione:
        // The phrase supplies the rest of the preposition: "d" and "ell'agènda" give
        // "dell'agènda". It is the same in the plural.
        return "≡file d"_it + DatiDaImportare().fraseFileImport;
    case Genere::Compressi:
        return plurale ? "≡file compressi"_it : "≡file compresso"_it;
    default:
        return "≡file"_it;
    }
}

} // namespace

std::string Sostantivo(Genere genere, bool plurale, std::string_view articolo)
{
    if (genere == Genere::Archivi)
        articolo = DavantiAVocale(articolo);
    // An elided article takes no blank: "del" becomes "dell'" and gives "dell'archivio". With no
    // article the blank would come first, and the trimming removes it.
    return RifilaSinistra(articolo + (articolo.ends_with('\'') ? "" : " ") + Nome(genere, plurale));
}

FileImport DatiDaImportare()
{
    switch (consegna.codiceSecondario) {
    case codice::reridu::appuntamenti:
    case codice::reridu::scadenze:
        return {"RERIDU.DAT", "ell'agènda"_it};
    case codice::reridu::proMemoria:
        return {"PROMEMO.DAT", "el pro memòria"_it};
    case codice::reridu::contabilita:
        return {"CONTABIL.DAT", "ella contabilità"_it};
    default:
        return {"RUBRICA.DAT", "ella rubrica"};
    }
}

std::string LaCartella(std::string_view cartella)
{
    return "La cartèlla: "_it + PercorsoParlato({}, cartella);
}

} // namespace zelto::farmoldi
