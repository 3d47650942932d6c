/*
 * Recognises a document's type in steps from cheap to costly: the extension, then the first bytes,
 * then counts over a sample of the text. Each step runs only when the one before gave no answer. A
 * file that cannot be opened or is too short for a signature passes for plain text.
 */
#include "lib/files/file_type.h"

#include "lib/files/blocks.h"
#include "lib/files/paths.h"
#include "lib/files/stored_values.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

// The length of the longest signature, the one for WordStar 2000, which is compared whole; a
// shorter reading would never match it.
constexpr int lunghezzaFirma = 11;

std::optional<TipoTesto> DallaFirma(std::string_view firma, std::string_view nomeMaiuscolo)
{
    if (firma.starts_with("\x1D\x7D"))
        return TipoTesto::Wordstar6;
    // Two types share these bytes and only the extension parts them, so the name must already be
    // in capitals.
    if (firma.starts_with("\x31\xBE"))
        return nomeMaiuscolo.ends_with(".WRI") ? TipoTesto::Write : TipoTesto::WordDos;
    if (firma.starts_with("\xDB\xA5"))
        return TipoTesto::WordWindows2;
    if (firma.starts_with("\xD0\xCF"))
        return TipoTesto::WordWindows6;
    if (firma == "  \x7F WS2000\xFF")
        return TipoTesto::Wordstar2000;
    if (firma.starts_with("PK\x03\x04"))
        return TipoTesto::NonLeggibile;
    if (Maiuscole(firma).starts_with("<HTML>"))
        return TipoTesto::Html;
    if (firma.starts_with('\x03') || firma.starts_with('\x83'))
        return TipoTesto::Database;
    return std::nullopt;
}

// WordStar sets the high bit of a word's last letter, and of the CR of a line that it wrapped itself.
TipoTesto DalleStatistiche(std::string_view campione)
{
    constexpr char ritornoMorbido = '\x8D';
    constexpr char spazioWordstar = '\x1C';
    constexpr std::string_view controlliDiTesto = "\f\r\x1A\x1B";

    int righe = 0;
    int righeMorbide = 0;
    int paroleAscii = 0;
    int paroleAlte = 0;
    int controlli = 0;
    char precedente = '\0';
    for (const char carattere : campione) {
        const bool dopoAlto = Codice(precedente) > 0x7F;
        if (carattere == '\n') {
            ++righe;
            righeMorbide += precedente == ritornoMorbido;
        } else if (carattere == ' ') {
            paroleAscii += !dopoAlto && Codice(precedente) > ' ';
            // Italian accented letters also lie above 0x7F, so a word that ends in one is no sign
            // of WordStar.
            paroleAlte += dopoAlto && !Contiene("àéèìòù"_it, precedente);
        } else if (carattere == spazioWordstar && dopoAlto) {
            ++paroleAlte;
        } else {
            controlli += Codice(carattere) < ' ' && !Contiene(controlliDiTesto, carattere);
        }
        precedente = carattere;
    }

    // In a sample of 1000 characters, 251 control characters make it unreadable and 250 do not.
    if (controlli > Lunghezza(campione) / 4)
        return TipoTesto::NonLeggibile;
    // More than one soft line in five means WordStar: 21 of 100 do, 20 do not. Equal word counts,
    // or an empty sample, give Ascii.
    return righeMorbide * 5 > righe || paroleAscii < paroleAlte ? TipoTesto::Wordstar : TipoTesto::Ascii;
}

} // namespace

TipoTesto RiconosciTipoFile(std::string_view nome)
{
    const std::string maiuscolo = Maiuscole(nome);
    if (maiuscolo.ends_with(".DBF"))
        return TipoTesto::Database;
    if (maiuscolo.ends_with(".HTM"))
        return TipoTesto::Html;

    const auto file = ApriFileDos(nome, OpenMode::Read);
    if (!file || file->Size() <= lunghezzaFirma)
        return TipoTesto::Ascii;
    if (const auto tipo = DallaFirma(CaricaBloccoFile(*file, 1, lunghezzaFirma).ValueOr({}), maiuscolo))
        return *tipo;

    // The sample is one cluster, within the limits of a string block. The first character of nome
    // is taken as the drive, so the name must start with its letter.
    const int campione = DimensioneBlocco(SpazioDisco(nome.front()).clusterSize, Memoria::Stringa);
    return DalleStatistiche(CaricaBloccoFile(*file, 1, campione).ValueOr({}));
}

std::optional<TipoTesto> TipoDelNumero(int numero)
{
    using enum TipoTesto;
    // Accepts 0 to 9 and 100 to 101, not the gap between. A type added after Html or Database
    // needs its pair widened.
    return ValoreTra(numero, {std::pair{Sconosciuto, Html}, {NonLeggibile, Database}});
}

} // namespace zelto
