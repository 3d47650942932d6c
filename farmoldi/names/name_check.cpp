/*
 * Corrects typed names in place and reports the first breach of the naming rules that it finds.
 * ValidaCampo picks the check by field type; a path is split and each half goes through
 * ControlloNome, which trims, asks about blanks and then tests the result. The Difetto functions
 * only look: they return the text of the message, or nothing when the name passes. Because
 * corrections are written back even on failure, the caller's string may differ from what was
 * typed.
 */
#include "farmoldi/names/name_check.h"

#include "farmoldi/names/paths.h"
#include "lib/frame/hooks.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/names.h"
#include "lib/speech/number_words.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::farmoldi {

namespace {

using Difetto = std::optional<std::string>;

struct Oggetto {
    std::string_view del;
    std::string_view un;
};

constexpr Oggetto unFile = {"del ≡file"_it, "un ≡file"_it};
constexpr Oggetto unaCartella = {"della cartèlla"_it, "una cartèlla"_it};

// Each pass removes the blank it asks about, so searching again from the start comes to an end.
// Positions are counted in the name as it stands: in "A B C" the first question is about character
// 2, and after a refusal, which leaves "AB C", the next is about character 3. Any answer but yes
// deletes the blank.
void ChiediDegliSpazi(std::string& nome, const Oggetto& oggetto)
{
    for (auto posto = nome.find(' '); posto != std::string::npos; posto = nome.find(' ')) {
        const std::string domanda =
            Ordinale(static_cast<int>(posto) + 1, FormaOrdinale::MaschileConArticolo) +
            " carattere è uno spazio vuoto.\rDeve essere interpretato come punto di separazione tra nome ed "
            "estensione "_it +
            oggetto.del + '?';
        if (PoniDomanda({.testo = domanda, .conEsc = true}).Si()) {
            nome[posto] = '.';
        } else {
            nome.erase(posto, 1);
            Parla("Lo spazio vuoto è stato eliminato."_it);
        }
    }
}

std::string CarattereVietato(char carattere, const Oggetto& oggetto)
{
    return "Il carattere: " + NomeCarattere(carattere) + ", non è ammesso nel nome di "_it + oggetto.un + '.';
}

Difetto DifettoDiForma(std::string_view nome, const Oggetto& oggetto)
{
    // Dots are counted first, so that the two length checks below have one clear split between
    // name and extension. An empty name passes here; DifettoDiFile refuses it separately.
    if (std::ranges::count(nome, '.') > 1) {
        return "È stato immesso più di un punto. Può èssercene uno solo, per separare il nome "_it +
               oggetto.del + " dalla sua estensiòne."_it;
    }
    if (Lunghezza(PrimaDi(nome, '.')) > larghezzaBase)
        return "Il nome " + oggetto.del + ", estensione esclusa, non può superare gli otto caratteri."_it;
    if (Lunghezza(Dopo(nome, '.')) > larghezzaEstensione)
        return "L'estensione " + oggetto.del + " non può superare i tre caratteri."_it;
    return {};
}

// The colon and the backslash are not in this list, because a folder's whole path is passed here
// too; the callers deal with them beforehand.
Difetto DifettoDiCaratteri(std::string_view nome, bool jolly, const Oggetto& oggetto)
{
    for (const char carattere : nome) {
        if (Codice(carattere) < ' ' || Contiene("\"+,/;<=>[]|", carattere) ||
            (!jolly && Contiene("*?", carattere)))
            return CarattereVietato(carattere, oggetto);
    }
    return {};
}

Difetto DifettoDiFile(std::string_view nome, bool jolly)
{
    if (nome.empty())
        return "Immettere il nome di " + unFile.un + '.';
    // A plain file name may carry neither drive nor folder, so both separators are refused before
    // its form is examined.
    for (const char separatore : {':', '\\'}) {
        if (Contiene(nome, separatore))
            return CarattereVietato(separatore, unFile);
    }
    const Difetto difetto = DifettoDiForma(nome, unFile);
    return difetto ? difetto : DifettoDiCaratteri(nome, jolly, unFile);
}

Difetto DifettoDiCartella(std::string_view percorso)
{
    // A drive is recognised by a colon in second place and left out of the names. In "::DOC" the
    // second colon would pass for a drive's and leave "DOC", which is why a colon in first place
    // is tested on the whole path.
    const std::string_view nomi = percorso.substr(CarattereA(percorso, 2) == ':' ? 2 : 0);
    if (percorso.starts_with(':') || Contiene(nomi, ':'))
        return "Il carattere: due punti, è fuori posto: può stare solo dopo l'indicazione del disco."_it;
    // Every folder along the path must meet the limits by itself; the length of the whole is not
    // checked here.
    for (const std::string& nome : Dividi(nomi, '\\')) {
        if (Difetto difetto = DifettoDiForma(nome, unaCartella))
            return difetto;
    }
    return DifettoDiCaratteri(percorso, false, unaCartella);
}

bool ControlloPercorso(std::string& valore, std::string_view tipoDelNome)
{
    auto [cartella, nome] = DividiPercorso(valore);
    // If the folder fails, the file name is not examined, so the user gets no questions or
    // messages about it.
    const bool valido = ControlloNome(cartella, tipoNome::cartella) && ControlloNome(nome, tipoDelNome);
    valore = cartella + nome;
    return valido;
}

} // namespace

bool ControlloNome(std::string& nome, std::string_view tipo)
{
    const bool cartella = tipo == tipoNome::cartella;
    const bool jolly = tipo == tipoNome::fileConJolly;
    nome = Rifila(nome);
    ChiediDegliSpazi(nome, cartella ? unaCartella : unFile);
    // This comes after the trimming and before the check, so an empty pattern means every file,
    // while an empty plain name is still refused.
    if (jolly && nome.empty())
        nome = "*.*";

    const Difetto difetto = cartella ? DifettoDiCartella(nome) : DifettoDiFile(nome, jolly);
    if (difetto)
        MessaggioErrore("Errore. " + *difetto);
    return !difetto;
}

bool ValidaCampo(std::string& valore, std::string_view tipo, int& posizione)
{
    bool valido = true;
    // A type that matches none of these leaves the value untouched and counts as valid.
    if (tipo == tipoNome::file || tipo == tipoNome::fileConJolly || tipo == tipoNome::cartella)
        valido = ControlloNome(valore, tipo);
    else if (tipo == tipoNome::percorso)
        valido = ControlloPercorso(valore, tipoNome::file);
    else if (tipo == tipoNome::percorsoConJolly)
        valido = ControlloPercorso(valore, tipoNome::fileConJolly);
    else if (tipo == tipoNome::titolo)
        valore = agganciNucleo.CorreggiTesto(valore);

    if (!valido) {
        Parla("Inizio campo.");
        // The position changes only on failure, to take the user back to the start of the field.
        posizione = 1;
    }
    return valido;
}

} // namespace zelto::farmoldi
