/*
 * Speaks for an open menu: what it is, its current item, the description, the keys that work in it
 * and the choice made. EseguiTastoInformativo maps the function keys to these routines and sets
 * taci, which decides whether the current item is spoken again afterwards. How much is said
 * depends on the user's level, and the wording on whether the menu is a list. What is spoken is in
 * part also shown, in a box or in large print.
 */
#include "lib/frame/chain.h"
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/folders.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/input/echo.h"
#include "lib/libasm/disk.h"
#include "lib/menu/key_lists.h"
#include "lib/menu/open_menu.h"
#include "lib/screen/large_print.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/speech/unit_reader.h"

namespace zelto {
namespace {

constexpr double hertzSelezionata = 5000;

// How a menu speaks of itself: "un menù intitolato", "nella lista".
struct Parole {
    // The parts carry their own trailing blanks and are joined as they stand: "ne" + "lla " +
    // "lista" gives "nella lista", and "intitolat" + "o" agrees with "menù".
    std::string nome;
    std::string articolo;
    std::string desinenza;
    std::string dopoNe;
};

Parole ParoleDi(const MenuAperto& aperto)
{
    return aperto.Lista() ? Parole{"lista", "una ", "a", "lla "} : Parole{"menù"_it, "un ", "o", "l "};
}

int NumeroModo(const MenuAperto& aperto)
{
    // Modo() folds MultiplaLibera into Multipla, so the help menus need only one condition for
    // both.
    return static_cast<int>(aperto.Modo());
}

void DiciVoce(const MenuAperto& aperto, int indice)
{
    // A copy, so the extra text added below for beginners never reaches the menu.
    VoceMenu voce = aperto.VoceA(indice);
    if (config.caratteriGrandi)
        ScriviIngrandito(TestoVoce(voce));
    // The tone comes before the words, so a selected item is known as such before it is read.
    if (aperto.Multipla() && aperto.marche.DellaVoce(indice) == Marca::Scelta)
        Segnale(hertzSelezionata);

    if (Principiante() && !voce.extra.empty())
        voce.testo += " " + voce.extra;
    const std::string testo = voce.tipo == TipoLista::Tasti ? TestoConTasto(voce) : voce.testo;
    // The item's number is passed only for beginners in a menu; in a list, or for anyone else, it
    // is 0.
    ParlaPerTipo(testo, *voce.tipo, Principiante() && !aperto.Lista() ? indice : 0);
}

void DiciDescrizione(MenuAperto& aperto)
{
    std::string descrizione = aperto.Corrente().descrizione;
    // For these kinds the item's description is only what the hook needs to look up the text that
    // is read.
    if (aperto.ConDettagli())
        descrizione = agganciDialoghi.DettaglioFile(descrizione);
    if (descrizione.empty())
        return;

    // The change of tone lasts until the end of the routine, so it covers the whole description.
    const CambiaTono tono(Tono::Lettura);
    RiquadroDescrizione(aperto, descrizione);
    ParlaPerTipo(descrizione);
}

void ElencaTastiFunzionali(const MenuAperto& aperto)
{
    const Parole parole = ParoleDi(aperto);
    // -1 tells the help menu that there are local functions, 0 that there are none.
    const int conFunzioni = aperto.menu.funzioniLocali.voci.empty() ? 0 : -1;
    // The menu's own items may refer to the list, so it is only borrowed.
    const ValoreTemporaneo stringhe(listaStringhe, {parole.nome, parole.dopoNe});
    MenuMultiplo("TASTMEN2", {.titolo = "tasti funzionàli ne"_it + parole.dopoNe + parole.nome,
                              .condizioni = {NumeroModo(aperto), conFunzioni}});
}

void ElencaTastiMovimento(const MenuAperto& aperto)
{
    // With a single visible item there is nowhere to move, so one sentence takes the place of the
    // list of keys.
    if (aperto.visibili == 1) {
        ParlaEtichetta("00: conferma l'unica voce ed esce dal menù."_it, TipoLista::Tasti);
        return;
    }
    const Parole parole = ParoleDi(aperto);
    MenuMultiplo("TASTMEN3", {.titolo = "tasti per il movimento ne" + parole.dopoNe + parole.nome,
                              .condizioni = {NumeroModo(aperto)}});
}

void GuidaAllaVoce(const VoceMenu& voce)
{
    // An empty guide file counts as a missing one, so the program is not started with nothing to
    // show.
    if (FileNonVuoto(FileGuida(voce.guida)))
        EseguiProgramma(programma::vuvoved, codice::vuvoved::guidaContesto, voce.guida);
    else
        MessaggioErrore("Guida alla voce: " + voce.testo + ", non disponìbile."_it);
}

void DiciTastoEquivalente(MenuAperto& aperto)
{
    if (const auto tasto = aperto.Corrente().tasto) {
        const std::string nome = NomeTasto(*tasto);
        RiquadroDescrizione(aperto, nome);
        ParlaSubito(nome + ".");
    } else if (Principiante() && !aperto.Lista()) {
        // Only beginners in a menu hear that there is no key; otherwise F5 stays silent.
        Parla("Nessuna sequenza di tasti equivale a questa voce");
    }
}

void Compita(std::string_view testo)
{
    SegnaleErrore();
    // The limits span the whole text, counted from 1, so the item is read as a single unit,
    // character by character. The signals before and after mark where the spelling begins and
    // ends.
    LeggiUnita({.testo = testo, .limiti = {1, Lunghezza(testo)}, .posizione = 1},
               {.dettaglio = Dettaglio::OgniCarattere});
    SegnaleErrore();
}

void DiciOgniVoce(const MenuAperto& aperto)
{
    for (int indice = 1; indice <= aperto.NumeroVoci(); ++indice) {
        if (aperto.Assente(indice))
            continue;
        DiciVoce(aperto, indice);
        // A key stops the reading at once, and without the closing signal, which therefore means
        // that the end was reached.
        if (TastoDuranteParlato())
            return;
    }
    SegnaleErrore();
}

} // namespace

void PresentaMenu(const MenuAperto& aperto)
{
    const Parole parole = ParoleDi(aperto);
    const std::string& titolo = aperto.titolo;
    if (Principiante()) {
        // What was typed as the menu appeared is the menu's, and not type-ahead for the description to drop.
        TrattieniTasti();
        // A beginner's introduction is left to another program, which gets everything in one
        // string with "|" between the fields: count, mode, title and the words of Parole in their
        // order of declaration.
        EseguiProgramma(programma::vuvoved, codice::vuvoved::descriviMenu,
                        NumeroConSegno(aperto.visibili) + "|" + NumeroConSegno(NumeroModo(aperto)) + "|" +
                            titolo + "|" + parole.nome + "|" + parole.articolo + "|" + parole.desinenza);
        return;
    }

    // Starts with a blank because it is joined straight on to " a" or a full stop: "un menù a voce
    // unica".
    const std::string quante =
        aperto.visibili == 1 ? " voce unica" : NumeroConSegno(aperto.visibili) + " voci";
    if (!Esperto())
        Parla("Ti trovi in " + parole.articolo + parole.nome + " a" + quante + ", intitolat" +
              parole.desinenza + ": " + titolo + ".");
    else if (Minuscole(titolo).starts_with(parole.nome))
        MessaggioErrore(titolo + "." + quante + ".");
    else
        MessaggioErrore(parole.nome + ": " + titolo + "." + quante + ".");

    if (aperto.Multipla())
        Messaggio("Seleziòne estesa."_it);
}

void DiciVoceCorrente(MenuAperto& aperto)
{
    DiciVoce(aperto, aperto.scelta);
    // Someone who cuts the item short does not get its description either.
    if (aperto.dettagli && !ParlatoInterrotto())
        DiciDescrizione(aperto);
}

void DiciSceltaFatta(const MenuAperto& aperto)
{
    // Without multiple selection the current item counts as one choice. With it, nothing marked is
    // also answered with the name of the current item.
    const int selezionate = aperto.Multipla() ? aperto.Selezionate() : 1;
    if (selezionate <= 1)
        Parla("Hai scèlto: "_it + aperto.Corrente().testo + ".");
    else if (selezionate < aperto.visibili)
        Parla("Hai selezionato" + NumeroConSegno(selezionate) + " voci.");
    else
        Parla("Hai selezionato tutte le voci.");
}

bool EseguiTastoInformativo(MenuAperto& aperto, CodiceTasto codice)
{
    using enum CodiceTasto;
    switch (codice) {
    case F1:
        PresentaMenu(aperto);
        break;
    case F2:
        ElencaTastiFunzionali(aperto);
        break;
    case F3:
        ElencaTastiMovimento(aperto);
        break;
    case F4:
        DiciDescrizione(aperto);
        break;
    case AltF4:
        GuidaAllaVoce(aperto.Corrente());
        break;
    case F5:
        DiciTastoEquivalente(aperto);
        break;
    case F6:
        Compita(aperto.Corrente().testo);
        break;
    case F7:
        // In a list F7 says nothing, but the key still counts as used.
        if (!aperto.Lista())
            DiciOgniVoce(aperto);
        break;
    case F9:
        ParlaSubito(NumeroConSegno(aperto.scelta) + ".");
        break;
    case F10:
        aperto.dettagli = !aperto.dettagli;
        Messaggio(aperto.dettagli ? "Lettura dettagli attivata." : "Lettura dettagli disattivata.");
        break;
    default:
        return false;
    }
    // After F4, F5 and F9 the item is not repeated, as the user has just heard about it. After the
    // other keys here taci is cleared and the item is spoken again.
    aperto.taci = codice == F4 || codice == F5 || codice == F9;
    return true;
}

} // namespace zelto
