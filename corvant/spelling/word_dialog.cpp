/*
 * Asks the user what to do about a suspect word and returns the answer as a Decisione, without
 * changing the text. ChiediSoluzione alternates between ScegliSoluzione, which shows the menu, and
 * Esegui, which carries out the chosen line or turns it into a decision. Reading, spelling out and
 * Esc in the correction field give no decision and so lead back to the menu. The menu's first line
 * comes from the string list, which has to be filled before the menu table is built.
 */
#include "corvant/spelling/word_dialog.h"

#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/words.h"
#include "lib/field/field.h"
#include "lib/input/long_job.h"
#include "lib/libasm/text_search.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/question.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/speech/text_reader.h"

namespace zelto::corvant {
namespace {

constexpr std::string_view menuSoluzioni = "PAROSOSP";

// By line of that menu.
enum class Soluzione {
    Correggere,
    // ScegliSoluzione compares against this value to tell the lines that take a correction from
    // the others, so these two must stay first.
    Scrivere,
    Accettare,
    Ignorare,
    Unire,
    Aggiungere,
    LeggereParagrafo,
    Compitare,
    CompitareConAlfabeto,
    SaltareNellaFrase,
    Saltare,
    Terminare,
};

// The lines of the menu file of the solutions, in its order, by the text that each begins with. Made where
// they are used: the first line refers to the string list, which holds it only once ScegliSoluzione has
// filled it.
TabellaMenu<Soluzione> Soluzioni()
{
    const TabellaMenu<Soluzione> soluzioni{
        {"ƒ1,"_it, Soluzione::Correggere},
        {"Scrìvere la correziòne"_it, Soluzione::Scrivere},
        {"Accettàre per questa volta"_it, Soluzione::Accettare},
        {"Ignoràre da ora in poi"_it, Soluzione::Ignorare},
        {"Unìre a una paròla confinànte"_it, Soluzione::Unire},
        {"Aggiùngere al dizionàrio"_it, Soluzione::Aggiungere},
        {"Lèggere il paràgrafo"_it, Soluzione::LeggereParagrafo},
        {"Compitàre"_it, Soluzione::Compitare},
        {"Compitàre con l'alfabèto"_it, Soluzione::CompitareConAlfabeto},
        {"Saltàre, restàndo nella frase"_it, Soluzione::SaltareNellaFrase},
        {"Saltàre"_it, Soluzione::Saltare},
        {"Terminàre il contròllo"_it, Soluzione::Terminare},
    };
    return soluzioni;
}

// The chosen line, and whether Ctrl+Enter chose it; Esegui passes the latter on as
// Decisione::automatica.
struct Scelta {
    Soluzione soluzione = Soluzione::Accettare;
    bool automatica = false;
};

MarcheMenu MarcheSoluzioni(const Sospetto& sospetto)
{
    const TabellaMenu<Soluzione> soluzioni = Soluzioni();
    MarcheMenu marche;
    const auto togli = [&](std::initializer_list<Soluzione> tolte) {
        for (const Soluzione soluzione : tolte)
            marche.Imposta(soluzioni.Posto(soluzione), Marca::Assente);
    };
    togli({Soluzione::SaltareNellaFrase, Soluzione::Saltare});
    // Only a missing suggestion removes the line. An empty one keeps it, since choosing it deletes
    // the word.
    if (!sospetto.proposta)
        togli({Soluzione::Correggere});
    if (sospetto.ambito == Ambito::Campo)
        togli({Soluzione::Unire, Soluzione::LeggereParagrafo, Soluzione::Terminare});
    return marche;
}

Scelta ScegliSoluzione(const Sospetto& sospetto)
{
    // The answer to Esc, to a menu file that cannot be opened and to a choice with no entry in the
    // table. In a field it merely accepts the word, as ending the check is not on offer there.
    const Scelta rinuncia{sospetto.ambito == Ambito::Servizio ? Soluzione::Terminare : Soluzione::Accettare};
    if (!ApriFileMenu(menuSoluzioni)) {
        MessaggioErrore("Manca il menù delle soluziòni: "_it + NomeMarcato(menuSoluzioni + ".MNU"));
        return rinuncia;
    }

    const std::string& parola = sospetto.parola.testo;
    const std::string proposta = sospetto.proposta.value_or("");
    // Must come before Soluzioni and MarcheSoluzioni, which look up the first line by this text. A
    // missing suggestion also gives the deletion text here, but MarcheSoluzioni then takes that
    // line out.
    CopiaLista(
        {proposta.empty() ? std::string("Cancellàre"_it) : "Corrèggere con: ≡"_it + proposta + marcatore,
         parola});

    const TabellaMenu<Soluzione> soluzioni = Soluzioni();
    // Serves both as the line selected at the start and as the one that Ctrl+Enter falls back on.
    const Soluzione prima = sospetto.proposta ? Soluzione::Correggere : Soluzione::Scrivere;
    const Menu menu{
        .titolo = "soluziòni "_it + TitoloSospetto(parola) + marcatore + parola + marcatore,
        .scelta = soluzioni.Posto(prima),
        .marche = MarcheSoluzioni(sospetto),
        .funzioniLocali = {{{Tasto{CodiceTasto::CtrlInvio}, "Corrèggere sèmpre automaticaménte"_it}}}};
    // Any key other than those handled here shows the menu again, with the same starting line.
    for (;;) {
        const EsitoMenu esito = MenuDaFile(menuSoluzioni, menu);
        const std::optional<Soluzione> soluzione = soluzioni.AzioneA(esito.scelta);
        if (esito.tasto.Annullato() || !soluzione)
            return rinuncia;
        if (esito.tasto.Confermato())
            return {*soluzione};
        // On a line that takes no correction, Ctrl+Enter acts on the starting line instead:
        // pressed on Ignorare with no suggestion, it returns Scrivere with automatica set.
        if (esito.tasto == CodiceTasto::CtrlInvio)
            return {*soluzione > Soluzione::Scrivere ? prima : *soluzione, true};
    }
}

// Nothing after Esc.
std::optional<Decisione> ScriviCorrezione(const std::string& parola, bool automatica)
{
    // Room for a correction longer than the word: a word of 4 letters gets a field of 19.
    constexpr int margine = 15;
    Campo campo{.descrittore = {Lunghezza(parola) + margine, tipoCampo::libero, "Correziòne di "_it + parola},
                .funzioniLocali = {{{Tasto{CodiceTasto::Sopra}, "Còpia la parola errata"_it},
                                    {Tasto{CodiceTasto::MaiuscInvio},
                                     "Corrègge, sènza alteràre le maiùscole e minùscole"_it},
                                    {Tasto{CodiceTasto::CtrlInvio}, "Corrègge sèmpre automaticaménte"_it}}}};
    // Taken before editing, because a Caps Lock state that differs afterwards counts as a wish to
    // keep the capitals as typed, just as Shift+Enter does.
    const bool bloccoMaiuscole = ModificatoreAttivo(Modifier::CapsLock);
    EsitoCampo esito = EditaCampo(campo);
    // The field first opens without the word. The Up key opens it again with the word filled in,
    // and what had been typed until then is dropped.
    for (campo.valore = parola; esito.tasto == CodiceTasto::Sopra;)
        esito = EditaCampo(campo);
    if (esito.tasto.Annullato())
        return std::nullopt;

    const Decisione decisione{.azione = Azione::Correggi,
                              .testo = Rifila(esito.valore),
                              .daRicordare = true,
                              .automatica = automatica || esito.tasto == CodiceTasto::CtrlInvio,
                              .maiuscoleFisse = esito.tasto == CodiceTasto::MaiuscInvio ||
                                                bloccoMaiuscole != ModificatoreAttivo(Modifier::CapsLock)};
    // The test follows the trimming, so blanks alone also count as a deletion. Refusing it returns
    // Riesamina, which closes the dialog, whereas Esc in the field goes back to the menu.
    if (decisione.testo.empty() &&
        !PoniDomanda({.testo = "Vuoi cancellàre "_it + parola + '?', .conEsc = true}).Si())
        return Decisione{Azione::Riesamina};
    return decisione;
}

// Builds the joined word for both sides and lets the user pick. Having no neighbours and leaving
// the menu both return Riesamina, so the dialog closes without a change.
Decisione ScegliUnione(const FileParole& dizionario, const Sospetto& sospetto)
{
    const Parola& parola = sospetto.parola;
    const Confinante precedente = ParolaPrecedente(sospetto.testo, parola.inizio);
    const Confinante seguente = ParolaSeguente(sospetto.testo, parola.dopo);
    if (precedente.testo.empty() && seguente.testo.empty()) {
        MessaggioErrore("Non ci sono paròle confinànti."_it);
        return {Azione::Riesamina};
    }

    // A separator at the end of the word would land in the middle of a join to the right, so it is
    // left off: "cas." and "a" give "casa". A join to the left keeps it at the end. The word must
    // not be empty, since back() is read.
    const std::string_view lettere =
        Tratto(parola.testo, 1, Lunghezza(parola.testo) - (SeparatoreParola(parola.testo.back()) ? 1 : 0));
    const std::string destra = lettere + seguente.testo;
    const std::string sinistra = precedente.testo + parola.testo;
    // The left side is preselected only if it alone gives a known word; when both or neither are
    // known, the right side is.
    const bool meglioSinistra = ParolaNota(dizionario, sinistra) && !ParolaNota(dizionario, destra);
    enum class Verso { Destra, Sinistra };
    const TabellaMenu<Verso> versi{
        {seguente.testo.empty() ? "" : "A destra: " + destra, Verso::Destra},
        {precedente.testo.empty() ? "" : "A sinìstra: "_it + sinistra, Verso::Sinistra}};
    const EsitoMenu esito =
        SceltaMenu({.titolo = "uniòne paròla erràta: "_it + parola.testo + ", con una paròla confinànte"_it,
                    .voci = versi.Voci(),
                    .scelta = versi.Posto(meglioSinistra ? Verso::Sinistra : Verso::Destra)});
    if (!esito.tasto.Confermato())
        return {Azione::Riesamina};
    // The stretch includes its last position, hence dopo - 1. In "ca sa" with "sa" suspect, the
    // neighbour begins at 1 and dopo is 6, so "casa" replaces 1 to 5.
    if (versi.AzioneA(esito.scelta) == Verso::Sinistra)
        return {Azione::Unisci, sinistra, {precedente.limiti.inizio, parola.dopo - 1}};

    // The blank moves to after the joined word.
    const bool staccate = seguente.limiti.inizio > parola.dopo;
    // In "ca sa" with "ca" suspect, dopo is 3 and the neighbour begins at 4, so "casa" with a
    // blank replaces 1 to 5 and the length stays at 5. With nothing in between, no blank is added.
    return {Azione::Unisci, staccate ? destra + ' ' : destra, {parola.inizio, seguente.limiti.fine}};
}

// Answers a key that the reader does not handle itself. The jump to the start works by changing
// lettore, which the next LeggiTesto call picks up; the other keys leave position and unit alone.
void RispondiInLettura(Lettore& lettore, std::string_view parola)
{
    if (lettore.tasto == CodiceTasto::F1) {
        Messaggio("È in corso la lettura del paragrafo contenente la parola sospetta: "_it + parola + '.');
    } else if (lettore.tasto == CodiceTasto::F2) {
        SpiegaTasto("Esc: uscita dalla lettura, e ritorno al menù per la parola sospetta"_it);
    } else if (lettore.tasto == CodiceTasto::PaginaSopra || lettore.tasto == CodiceTasto::CtrlInizio) {
        lettore.posizione = 1;
        lettore.unita = Unita::Carattere;
    }
}

// Reads from the suspect word, with Alt+F preset as the first key to carry out, and goes on until
// Esc.
void LeggiParagrafo(const Sospetto& sospetto)
{
    Lettore lettore{.testo = sospetto.testo,
                    .posizione = sospetto.parola.inizio,
                    .unita = Unita::Carattere,
                    .tasto = TastoAlt('F')};
    for (EsitoLettura esito = LeggiTesto(lettore, Avvio::Dialogo, Preludio::EseguiTasto);
         esito != EsitoLettura::Esc; esito = LeggiTesto(lettore)) {
        // Cleared before the key is answered, since RispondiInLettura may set a unit that the next
        // call needs.
        lettore.unita = Unita::Nessuna;
        if (esito == EsitoLettura::TastoEstraneo) {
            RispondiInLettura(lettore, sospetto.parola.testo);
        } else {
            // The message has to precede the correction of the position: a 0 marks the start of
            // the paragraph, and the next line turns it into 1.
            MessaggioErrore(lettore.posizione == 0 ? "Inizio paragrafo" : "Fine paragrafo");
            lettore.posizione = lettore.posizione == 0 ? 1 : lettore.Ultimo();
        }
    }
}

// Nothing for the items that lead back to the menu.
std::optional<Decisione> Esegui(const FileParole& dizionario, const Sospetto& sospetto, Scelta scelta)
{
    switch (scelta.soluzione) {
    case Soluzione::Correggere:
        // A suggestion taken with Enter applies this once; with Ctrl+Enter it is also remembered
        // and automatic. A typed correction is remembered either way.
        return Decisione{.azione = Azione::Correggi,
                         .testo = sospetto.proposta.value_or(""),
                         .daRicordare = scelta.automatica,
                         .automatica = scelta.automatica};
    case Soluzione::Scrivere:
        return ScriviCorrezione(sospetto.parola.testo, scelta.automatica);
    case Soluzione::Accettare:
        return Decisione{Azione::Accetta};
    case Soluzione::Ignorare:
        return Decisione{Azione::Ignora};
    case Soluzione::Unire:
        return ScegliUnione(dizionario, sospetto);
    case Soluzione::Aggiungere:
        return Decisione{Azione::Aggiungi};
    case Soluzione::LeggereParagrafo:
        LeggiParagrafo(sospetto);
        break;
    case Soluzione::Compitare:
        ParlaPerTipo(sospetto.parola.testo, TipoLista::Compitata);
        break;
    case Soluzione::CompitareConAlfabeto:
        ParlaPerTipo(sospetto.parola.testo, TipoLista::Alfabeto);
        break;
    case Soluzione::SaltareNellaFrase:
        return Decisione{Azione::SaltaNellaFrase};
    case Soluzione::Saltare:
        return Decisione{Azione::Salta};
    case Soluzione::Terminare:
        return Decisione{Azione::Termina};
    }
    return std::nullopt;
}

} // namespace

std::string TitoloSospetto(std::string_view parola)
{
    // The size is tested first, so front() is never called on an empty word.
    return parola.size() == 1 && !CarattereParola(parola.front()) ? "carattere sospetto: "_it
                                                                  : "paròla sospètta: "_it;
}

// The two tones frame the whole dialog and sound once each, however often the menu comes back.
// Each round calls ScegliSoluzione afresh, which fills the string list again before showing the
// menu.
Decisione ChiediSoluzione(const FileParole& dizionario, const Sospetto& sospetto)
{
    Tono1();
    std::optional<Decisione> decisione;
    while (!decisione)
        decisione = Esegui(dizionario, sospetto, ScegliSoluzione(sospetto));
    Tono2();
    return *decisione;
}

} // namespace zelto::corvant
