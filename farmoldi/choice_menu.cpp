/*
 * Runs the main menu as a loop around the task it was given. Each pass rebuilds the table and the
 * menu for the current genre, lets the user pick, and carries out the item; loading goes through
 * consegna, whose argument serves both as a starting path and as the path handed on. Control comes
 * back to the loop only when nothing was loaded or handed over, and each action then says on which
 * item the cursor should return. Esc is the only way out of the loop.
 */
#include "farmoldi/choice_menu.h"

#include "farmoldi/browser/chooser.h"
#include "farmoldi/lists/list_menu.h"
#include "farmoldi/lists/maintenance.h"
#include "farmoldi/lists/recent.h"
#include "farmoldi/lists/titles.h"
#include "farmoldi/loading.h"
#include "farmoldi/names/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/input/help_context.h"
#include "lib/libasm/disk.h"
#include "lib/menu/table.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

enum class Voce { Guidata, Diretta, Lista, Recenti, Nuovo, Manutenzione, Ripresa };

// SCGTESTO, SCGARCHI...
std::string NomeGuida(std::string_view sigla, Genere genere)
{
    // The first five letters of the singular noun are part of the help name, so rewording a noun
    // in Singolare also changes which help is looked up.
    return sigla + Maiuscole(Singolare(genere).substr(0, 5));
}

TabellaMenu<Voce> Voci(Genere genere)
{
    const std::string uno = Singolare(genere);
    const std::string molti = Plurale(genere);
    const auto voce = [&](Voce azione, std::string_view sigla, std::string_view testo,
                          std::string_view descrizione) {
        // One string carries three parts: the label, the description after ␂ and the help name
        // after ␃. The separators must stay in this order.
        return VoceAzione<Voce>{testo + "␂"_it + descrizione + "␃"_it + NomeGuida(sigla, genere), azione};
    };
    return {
        voce(Voce::Guidata, "SCG", "Scèlta guidata"_it,
             "Scèlta di un "_it + uno + " mediante consultazione delle cartèlle di un disco"_it),
        voce(Voce::Diretta, "SCD", "Scèlta diretta"_it,
             "Scèlta di un "_it + uno +
                 " mediante scrittura diretta, da parte dell'utente, del disco e della cartèlla in cui si "
                 "trova e del suo nome"_it),
        voce(Voce::Lista, "LIS", "Lista " + molti,
             "Scèlta "_it + Plurale(genere, "dei") + " da una lista appositamente costruita in precedenza"),
        voce(Voce::Recenti, "REC", InizialeMaiuscola(molti) + " recenti",
             "Scèlta "_it + Plurale(genere, "dei") + " mediante consultazione di un menù che elenca "_it +
                 Plurale(genere, "i") + " di più recente impiego"_it),
        voce(Voce::Nuovo, "NAU", "Nuovo " + uno + ", automàtico"_it,
             "Passa alla scrittura, da parte dell'utente, di un nuovo " + uno +
                 ". La collocazione del nuovo " + uno +
                 " in un ≡file su disco viene gestita automaticamente dal compiùter"_it),
        voce(Voce::Manutenzione, "MLS", "Manutenzione lista " + molti,
             "Aggiunta o cancellazione di " + molti + " dalla lista"),
        voce(Voce::Ripresa, "RIP", "Ripresa",
             "Ripristina la situazione preesistente, per quanto riguarda " + Plurale(genere, "i") +
                 " caricati"),
    };
}

// The drive comes from the handed-over path only when its second and third characters are ":\", as
// in "C:\TESTI". An empty or relative path falls back to the current drive.
std::string RadiceDelMenu()
{
    const std::string& argomento = consegna.argomentoConsegna;
    return Radice(Tratto(argomento, 2, 3) == ":\\" ? UnitaDi(argomento) : UnitaCorrente());
}

Menu MenuDi(const Incarico& incarico, const TabellaMenu<Voce>& voci, Voce corrente)
{
    const Genere genere = incarico.tipoScelta;
    Menu menu = {
        .titolo = "tipo di scèlta "_it + Singolare(genere, "del"),
        .voci = voci.Voci(),
        .scelta = voci.Posto(corrente),
        .funzioniLocali =
            {{{CodiceTasto::F5, genere == Genere::Testi ? "Scèlta di un archivio, anziché di un testo"_it
                                                        : "Scèlta di un testo, anziché di un archivio"_it},
              {TastoCarattere('\\'), "cartèlla radice del "_it + DescriviArchivio(RadiceDelMenu())}}},
    };
    // Items that cannot be used are marked absent but stay in the table, so the positions given by
    // Posto and read by AzioneA keep matching.
    if (!FileNonVuoto(FileRecenti(genere)))
        menu.marche.Imposta(voci.Posto(Voce::Recenti), Marca::Assente);
    // Resuming is offered only if the program was started to choose texts or archives and the list
    // of loaded files has content: otherwise there is no earlier situation to restore.
    const bool primaScelta = consegna.codiceConsegna == codice::farmoldi::scegliTesti ||
                             consegna.codiceConsegna == codice::farmoldi::scegliArchivi;
    if (!primaScelta || !FileNonVuoto(incarico.fileCaricati))
        menu.marche.Imposta(voci.Posto(Voce::Ripresa), Marca::Assente);
    return menu;
}

// When this returns nothing was loaded. Tells whether anything had been chosen.
bool Carica(const Incarico& incarico, const std::optional<std::string>& percorsi)
{
    if (percorsi)
        CaricaScelti(incarico, *percorsi);
    else
        consegna.argomentoConsegna.clear();
    return percorsi.has_value();
}

// The start is the root of the drive for DallaRadice and the handed-over path for the other modes.
// Several files may be chosen except when working for the scanner.
void ScegliDalDisco(const Incarico& incarico, ModoScelta modo)
{
    Carica(incarico, SceltaFile({.partenza = modo == ModoScelta::DallaRadice ? RadiceDelMenu()
                                                                             : consegna.argomentoConsegna,
                                 .genere = incarico.tipoScelta,
                                 .modo = modo,
                                 .multipla = !PerLoScanner()}));
}

// Counts up from 0 until a name is free both on disk and in the list. If TXT0.TXT has content and
// TXT1.TXT is listed, the result is TXT2.TXT. Both tests are needed: a listed file may not have
// been written yet, and a file on disk may not be in the list. An empty file that is not listed
// does not hold its name.
std::string NomeAutomatico(const Lista& lista)
{
    const std::string sigla = lista.DelGenere() == Genere::Archivi ? "DBF" : "TXT";
    for (int numero = 0;; ++numero) {
        std::string percorso = Maiuscole(FileDati(sigla + std::to_string(numero) + '.' + sigla));
        if (!FileNonVuoto(percorso) && lista.CercaIndice(Indice::Percorsi, percorso) == 0)
            return percorso;
    }
}

void NuovoAutomatico(const Incarico& incarico)
{
    Lista lista = Lista::ApriListaIndice(incarico.tipoScelta);
    const std::string percorso = NomeAutomatico(lista);
    // The entry goes into the list before the text is opened; if it is not added, consegna is left
    // untouched and the menu returns.
    if (!NuovaVoce(lista, percorso))
        return;
    // Set only now, because the path is to reach the loading through consegna.
    consegna.argomentoConsegna = percorso;
    CaricaTesti(incarico, Origine::Nuovo);
}

void Riprendi(Genere genere)
{
    const bool deiTesti = consegna.codiceConsegna == codice::farmoldi::scegliTesti;
    ChiamaProgramma(genere == Genere::Testi ? programma::mussardi : programma::ziviviv,
                    Richiesta{deiTesti ? codice::mussardi::riprendi : codice::ziviviv::riprendi,
                              consegna.argomentoConsegna});
}

// Gives the item on which the menu comes back.
Voce Esegui(const Incarico& incarico, Voce voce)
{
    switch (voce) {
    case Voce::Guidata:
    case Voce::Diretta:
        ScegliDalDisco(incarico, voce == Voce::Guidata ? ModoScelta::Guidata : ModoScelta::Diretta);
        break;
    case Voce::Lista: {
        const Lista lista = Lista::ApriListaIndice(incarico.tipoScelta);
        // Leaving the list without a choice moves the cursor to maintenance when the list is
        // empty, since it must be filled first, and otherwise to the guided choice. A choice that
        // failed to load stays on this item.
        if (!Carica(incarico, MenuLista(lista)))
            return lista.Vuota() ? Voce::Manutenzione : Voce::Guidata;
        break;
    }
    case Voce::Recenti:
        return Carica(incarico, MenuRecenti(incarico.tipoScelta)) ? voce : Voce::Guidata;
    case Voce::Nuovo:
        NuovoAutomatico(incarico);
        break;
    case Voce::Manutenzione:
        ManutenzioneLista(incarico.tipoScelta);
        // After maintenance the cursor goes to the list itself, ready to choose from what was just
        // added.
        return Voce::Lista;
    case Voce::Ripresa:
        Riprendi(incarico.tipoScelta);
        break;
    }
    return voce;
}

} // namespace

// The task is taken by value, so F5 switches the genre of this copy only and the caller's stays as
// it was.
void MenuTipoScelta(Incarico incarico)
{
    for (Voce voce = Voce::Guidata;;) {
        ImpostaContesto(NomeGuida("SEL", incarico.tipoScelta));
        // Built again on each pass, because F5 changes the nouns in every label and description.
        const TabellaMenu<Voce> voci = Voci(incarico.tipoScelta);
        const EsitoMenu esito = SceltaMenu(MenuDi(incarico, voci, voce));
        if (esito.tasto.Annullato())
            return;

        // If the choice matches no item the previous one is kept. F5 and the backslash also take
        // the item under the cursor, so the menu reopens on it, for F5 with the other genre.
        voce = voci.AzioneA(esito.scelta).value_or(voce);
        if (esito.tasto == CodiceTasto::F5)
            incarico.tipoScelta = incarico.tipoScelta == Genere::Testi ? Genere::Archivi : Genere::Testi;
        else if (esito.tasto == TastoCarattere('\\'))
            ScegliDalDisco(incarico, ModoScelta::DallaRadice);
        else
            voce = Esegui(incarico, voce);
    }
}

} // namespace zelto::farmoldi
