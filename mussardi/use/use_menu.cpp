/*
 * Puts together the menu offered for the current text: which lines are missing, which one it opens
 * on, what the exit line says and which extra keys work. One table, built by VociImpiego,
 * translates between actions and line numbers in both directions, so the rules here are written in
 * terms of actions. They read the loaded texts, the hand-over code and the preview's state.
 * MenuImpiego must copy the strings before it looks anything up, and then passes the gathered
 * choices to the menu file.
 */
#include "mussardi/use/use_menu.h"

#include "lib/frame/settings.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "lib/text/paragraphs.h"
#include "mussardi/index/indexer.h"
#include "mussardi/list/list_menus.h"
#include "mussardi/use/preview.h"

namespace zelto::mussardi {
namespace {

using enum Azione;

// The lines of the menu file, in its order, by their texts. Made where they are used: the exit line refers to
// the string list, which holds it only once MenuImpiego has filled it.
TabellaMenu<Azione> VociImpiego()
{
    const TabellaMenu<Azione> vociImpiego{
        {"Riprésa"_it, Ripresa},
        {"Lettùra"_it, Lettura},
        {"Consultaziòne"_it, LetturaGuidata},
        {"Editaziòne"_it, Editazione},
        {"Revisiòne"_it, Revisione},
        {"Aggiustaménto"_it, Formattazione},
        {"Salvatàggio"_it, Salva},
        {"Salvatàggio con altro nome"_it, SalvaConNome},
        {"Conversiòne"_it, Conversione},
        {"Elaboraziòne"_it, Elaborazione},
        {"Stàmpa"_it, Stampa},
        {"Anteprìma di stàmpa"_it, Anteprima},
        {"Invìo del testo"_it, Invio},
        {"Tipo di ≡file"_it, TipoFile},
        {"Inseriménto nella lista dei testi"_it, InserisciInLista},
        {"Gestiòne ≡file"_it, GestioneFile},
        {"Configuraziòne della lettùra"_it, ConfiguraLettura},
        {"ƒ2,"_it, Uscita},
        {"Uscìta da tutto"_it, UscitaTotale},
    };
    return vociImpiego;
}

int VoceDi(Azione azione)
{
    return VociImpiego().Posto(azione);
}

// The order of the tests decides the wording. A text from the archive offers the way back to the
// archive even in a preview, while a preview hides the other origins, such as the scanner.
std::string VoceUscita()
{
    if (testi.statoListaTesti == StatoLista::DaArchivio)
        return "Ritorno all'archivio";
    if (InAnteprima())
        return "Chiusùra anteprìma di stàmpa"_it;
    switch (testi.statoListaTesti) {
    case StatoLista::DaScanner:
        return "Ritorno a scànner␂Continua l'impiego dello scànner, con possibilità di effettuàre altre "
               "scansiòni"_it;
    case StatoLista::DaMenuProgrammi:
        return "Ritorno al menù dei programmi"_it;
    case StatoLista::DaGestioneFile:
        return "Ritorno a gestione ≡file"_it;
    default:
        return "Altro testo␂Chiude "_it +
               (testi.NumeroTesti() > 1 ? "i testi attualmente caricati" : "il testo attualmente caricato") +
               ", e passa a scèglierne un altro da caricare"_it;
    }
}

// Its result takes away the editing, saving and conversion lines in VociAssenti. For a text from
// the archive it depends on the last use: true once that was plain reading, false after any other
// use unless one of the first conditions holds.
bool MenuRidotto()
{
    const int codice = consegna.codiceConsegna;
    return codice == codice::mussardi::menuRidotto || codice == codice::mussardi::aggiungiAnteprima ||
           InAnteprima() ||
           (testi.statoListaTesti == StatoLista::DaArchivio &&
            testi.Corrente().ultimoImpiego == Impiego{Lettura});
}

// Every line starts as present and togli can only take lines away, so the rules below may overlap
// and stand in any order. With 3 pending changes Salva passes its own rule, but it is still absent
// for a text from the scanner, because a later rule removes it.
MarcheMenu VociAssenti(bool conRipresa)
{
    MarcheMenu marche(VociImpiego().Numero(), Marca::Libera);
    const auto togli = [&](bool condizione, std::initializer_list<Azione> azioni) {
        for (const Azione azione : azioni) {
            if (condizione)
                marche.Imposta(VoceDi(azione), Marca::Assente);
        }
    };
    const TestoCaricato& testo = testi.Corrente();
    const StatoLista stato = testi.statoListaTesti;
    // A text whose type cannot be indexed loses reading, printing and sending as well as editing.
    // File type, file management and the exit lines stay, unless the text's origin or a preview
    // removes them.
    const bool illeggibile = !Indicizzabile(testo.tipoTesto);

    togli(!conRipresa, {Ripresa});
    togli(testo.modifichePendenti == 0, {Salva});
    togli(illeggibile, {Ripresa, Lettura, LetturaGuidata, Stampa, Anteprima, Invio, InserisciInLista});
    togli(illeggibile || MenuRidotto(),
          {Editazione, Revisione, Formattazione, Salva, SalvaConNome, Conversione, Elaborazione});
    togli(stato == StatoLista::DaArchivio || stato == StatoLista::DaScanner,
          {Salva, SalvaConNome, Conversione, Elaborazione, Invio, TipoFile, UscitaTotale});
    togli(stato == StatoLista::DaMenuProgrammi, {UscitaTotale});
    togli(stato == StatoLista::DaGestioneFile, {GestioneFile, UscitaTotale});
    togli(InAnteprima(), {Anteprima, TipoFile, InserisciInLista, UscitaTotale});
    return marche;
}

// Gives the action whose line the menu opens on. The scanner is tested first, so that a scanned
// text that has been read leads on to the exit line even when its last use could be resumed.
Azione AzioneProposta(bool conRipresa)
{
    if (testi.statoListaTesti == StatoLista::DaScanner && !InAnteprima() &&
        (testi.Corrente().ultimoImpiego == Impiego{Lettura} || LetturaFinita()))
        return Uscita;
    // The last use may have no line in this menu, in which case its position is 0 and cannot serve
    // as the choice.
    return conRipresa || VoceDi(UltimaAzione()) == 0 ? Ripresa : UltimaAzione();
}

FunzioniLocali FunzioniImpiego()
{
    FunzioniLocali funzioni = VociMenuTesti();
    if (InAnteprima())
        funzioni.voci.emplace_back(TastoCtrl('F'), "Gènera un tèsto, dall'anteprìma di stàmpa"_it);
    if (VoceAccesa())
        funzioni.voci.emplace_back(TastoCtrl('T'), "Lettùra contìnua, a tèmpo"_it);
    return funzioni;
}

} // namespace

std::optional<Azione> AzioneDellaVoce(int voce)
{
    return VociImpiego().AzioneA(voce);
}

Azione UltimaAzione()
{
    return testi.Corrente().ultimoImpiego.azione;
}

EsitoMenu MenuImpiego(bool conRipresa)
{
    const TestoCaricato& testo = testi.Corrente();
    Tono1();
    Parla("Testo: " + testo.titoloTesto + '.');
    // This comes before the return statement because each VoceDi call there builds the table anew,
    // exit line included.
    CopiaLista({NomeMarcato(testo.nomeFile), VoceConTasto(VoceUscita(), {CodiceTasto::Esc}).Testo()});
    return MenuDaFile(programma::mussardi, {.titolo = "Impiego del testo: " + testo.titoloTesto,
                                            .scelta = VoceDi(AzioneProposta(conRipresa)),
                                            .marche = VociAssenti(conRipresa),
                                            .funzioniLocali = FunzioniImpiego()});
}

} // namespace zelto::mussardi
