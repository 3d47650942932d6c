/*
 * Supplies the program's own functions for the library to call: pronunciation, field checks,
 * selection by pattern and the fetching of menu items. AgganciPropri gathers them into one
 * structure. For a selection, SelezionaVoci reads the pattern from a field, Chiave decides on each
 * item and Resoconto words the result. SelezionaVoci and VoceDaFile pass the cases they do not
 * treat to the library functions of the same name.
 */
#include "farmoldi/hooks.h"

#include "farmoldi/browser/listing.h"
#include "farmoldi/names/name_check.h"
#include "farmoldi/names/paths.h"
#include "lib/field/field.h"
#include "lib/input/help_context.h"
#include "lib/speech/foreign_words.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::farmoldi {

namespace {

std::string PronunciaParola(std::string_view parola)
{
    return CercaPronuncia(parola, {{"backup", "beck ap"},
                                   {"batch", "bèch"_it},
                                   {"directories", "direttrici"},
                                   {"directory", "direttrice"},
                                   pronuncia::database,
                                   pronuncia::jolly});
}

// A star counts only at the ends of the pattern. Patterns that are empty or made of stars alone do
// not arrive here, because Chiave::Prende answers them first through PrendeTutto.
bool ConfrontaTesto(std::string_view testo, std::string_view modello)
{
    const bool apertoPrima = modello.starts_with('*');
    const bool apertoDopo = modello.ends_with('*');
    // Positions count from 1 and both ends are included: for *AB* the stretch runs from 2 to 3 and
    // leaves AB.
    const std::string_view centro = Tratto(modello, 1 + apertoPrima, Lunghezza(modello) - apertoDopo);
    if (apertoPrima)
        return apertoDopo ? Contiene(testo, centro) : testo.ends_with(centro);
    if (apertoDopo)
        return testo.starts_with(centro);
    // Without a star at either end, a question mark takes any one character. A longer text fails
    // because the lengths differ: A?C takes ABC but not ABCD.
    return std::ranges::equal(testo, modello.substr(0, testo.size()),
                              [](char letto, char voluto) { return voluto == '?' || voluto == letto; });
}

// The pattern of a selection, for a list of files or of anything else.
class Chiave {
public:
    // The pattern is normalised once here. For items other than files it is put in capitals, as
    // Prende does with the text, so case makes no difference.
    Chiave(std::string_view scritta, bool diFile)
        : modello_(diFile ? NormalizzaJolly(scritta) : Maiuscole(scritta)), diFile_(diFile)
    {
    }

    bool PrendeTutto() const
    {
        // An empty pattern takes everything in both kinds of list. For files so does *.*, compared
        // in its normalised form; elsewhere, any run of stars.
        return diFile_ ? modello_.empty() || modello_ == NormalizzaJolly("*.*")
                       : modello_.find_first_not_of('*') == std::string::npos;
    }

    bool Prende(std::string_view testo) const
    {
        if (PrendeTutto())
            return true;
        // A file is judged by its name alone, without the folder in front of it.
        return diFile_ ? ConfrontaJolly(DividiPercorso(testo).nome, modello_)
                       : ConfrontaTesto(Maiuscole(testo), modello_);
    }

private:
    std::string modello_;
    bool diFile_;
};

// Words the outcome by adding endings to the stem in verbo: Inseri becomes Inserito for one file,
// Inseriti for more, Inserita or Inserite for other items.
struct Resoconto {
    std::string verbo; // "Inseri" or "Disinseri"
    int cambiate = 0;
    bool tutto = false; // the pattern takes every item
    bool inversa = false;

    std::string DeiFile() const
    {
        // Said even if nothing changed because all the items were marked already. With the choice
        // reversed, a pattern that takes everything changes nothing, and the sentence for zero
        // follows.
        if (tutto && !inversa)
            return verbo + "ti tutti i ≡file."_it;
        if (cambiate == 0)
            return "Nessun ≡file "_it + Minuscole(verbo) + "to.";
        return verbo + (cambiate == 1 ? "to un" : "ti" + NumeroConSegno(cambiate)) + " ≡file."_it;
    }

    std::string DelleVoci() const
    {
        if (tutto && !inversa)
            return verbo + "te tutte le voci.";
        if (cambiate == 0)
            return "Nessuna voce " + Minuscole(verbo) + "ta.";
        return verbo + (cambiate == 1 ? "ta una voce." : "te" + NumeroConSegno(cambiate) + " voci.");
    }
};

// "+" and "-" ask for a pattern; with Shift they do as they do everywhere.
void SelezionaVoci(const Selezione& selezione, MarcheMenu& marche)
{
    if (selezione.dallaCorrente) {
        zelto::SelezionaVoci(selezione, marche);
        return;
    }

    // Kept between calls and shared by selecting and deselecting in every kind of list, so the
    // last pattern entered is offered again.
    static std::string ultimaChiave;
    const PilaContesto contesto("FILESEL");
    const bool diFile = selezione.tipo == TipoLista::File || selezione.tipo == TipoLista::ConDettagli;
    const std::string verbo = selezione.seleziona ? "Inseri" : "Disinseri";
    const EsitoCampo campo = EditaCampo({
        .descrittore = {diFile ? larghezzaNome : 0, diFile ? tipoNome::fileConJolly : tipoCampo::libero,
                        verbo + "re"},
        .valore = ultimaChiave,
        .storico = "SELEXT",
        .funzioniLocali = {{{CodiceTasto::F5, verbo + "sce " + (diFile ? "i ≡file"_it : "le voci"_it) +
                                                  " che non corrispondono alla chiave impostata"}}},
    });
    // Cancelling leaves both the marks and the remembered pattern as they were.
    if (campo.tasto.Annullato())
        return;

    ultimaChiave = campo.valore;
    const Chiave chiave(campo.valore, diFile);
    Resoconto resoconto = {
        .verbo = verbo, .tutto = chiave.PrendeTutto(), .inversa = campo.tasto == CodiceTasto::F5};
    // Only items in the opposite state are touched, so cambiate counts real changes and not mere
    // matches.
    const Marca prima = selezione.seleziona ? Marca::Libera : Marca::Scelta;
    for (int voce = 1; voce <= marche.Numero(); ++voce) {
        // Comparing with inversa turns the choice round after F5. With *.TXT, a file A.TXT matches
        // and is then passed over, while B.DOC does not match and is changed.
        if (marche.DellaVoce(voce) == prima &&
            chiave.Prende(CampiVoce(selezione.voci, voce, selezione.tipo).testo) != resoconto.inversa) {
            marche.Imposta(voce, selezione.seleziona ? Marca::Scelta : Marca::Libera);
            ++resoconto.cambiate;
        }
    }
    SegnaleErrore();
    Parla(diFile ? resoconto.DeiFile() : resoconto.DelleVoci());
}

// A list of entries is fetched from the one in view, in its text form; every other list from its menu file.
// As there, an item that is not there is empty, without even the bytes of details.
VoceMenu VoceDaFile(int indice, TipoLista tipo)
{
    if (tipo != TipoLista::ConDettagli)
        return zelto::VoceDaFile(indice, tipo);
    // Items are numbered from 1: in a list of five, item 5 is at position 4, while 0 and 6 give an
    // empty item.
    if (indice < 1 || indice > std::ssize(vociInVista))
        return {};
    return VoceMenu::DaTesto(vociInVista[indice - 1].Testo(), tipo);
}

} // namespace

Agganci AgganciPropri()
{
    // CorreggiTesto hands the text back unchanged, so no correction takes place through this hook.
    return {
        .nucleo = {.PronunciaParola = PronunciaParola,
                   .CorreggiTesto = [](std::string_view testo) { return std::string(testo); }},
        .dialoghi = {.ValidaCampo = ValidaCampo, .SelezionaVoci = SelezionaVoci, .VoceDaFile = VoceDaFile}};
}

} // namespace zelto::farmoldi
