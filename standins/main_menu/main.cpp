// ZELTOMEN, the main menu, where every run starts and ends. The full one lies outside the system; this
// stand-in offers what the system has, and a way out.

#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "lib/input/help_context.h"
#include "lib/libasm/disk.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/loaded_texts.h"

namespace zelto {
namespace {

struct Offerta {
    std::string_view voce;
    std::string_view programma;
    int codice = 0;
    std::string_view cartella; // the argument: a folder of the system's drive, made when it is missing
};

constexpr std::string_view cartellaRubrica = "\\ZELTO\\RUBRICA\\";

constexpr Offerta offerte[] = {
    {"Testi␂Scelta di un testo da lèggere, stampare o convertire␃TESTI"_it, programma::farmoldi,
     codice::farmoldi::scegliTesti, "\\TESTI\\"},
    {"Importaziòne rubrìca␂Aggiunge alla tua rubrìca i nomi di un'altra rubrìca, o di un ≡file di testo␃RUBRICA"_it,
     programma::tolverna, 0, cartellaRubrica},
    {"Esportaziòne rubrìca␂Copia i nomi della tua rubrìca in un altro disco, o in un'altra cartella␃RUBRICA"_it,
     programma::tolverna, codice::tolverna::esporta, cartellaRubrica},
    {"Stradàrio␂Consultaziòne e aggiornamento dell'elenco delle strade␃STRADE"_it, programma::rezadiva},
    {"Esercitazioni␂Il corso per imparare a usare la tastiera, le domande e i menù␃CORSO"_it,
     programma::redazi},
    {"Guida generàle␂Spiegazioni su tutto il programma␃GUIDA1"_it, programma::vuvoved,
     codice::vuvoved::guidaGenerale},
    {"Porte␂Indica a quali porte sono collegati stampante, mòdem e sintetizzatori␃PORTE"_it,
     programma::vuvoved, codice::vuvoved::porte},
    {"Mòdem␂Porta e impostazioni del mòdem␃MODEM"_it, programma::vuvoved, codice::vuvoved::stringaModem},
    {"Voce o schermo␂Scelta tra la sìntesi vocale e il solo schermo␃AUDIO"_it, programma::vuvoved,
     codice::vuvoved::uscitaVocale},
    {"Orològio␂Regolaziòne dell'ora␃OROLOGIO"_it, programma::vuvoved, codice::vuvoved::orologio},
};

// VUVOVED only edits the string: keeping it is its caller's job.
void ConfiguraModem()
{
    const std::string file = FileDati("MODEM.DAT");
    const EsitoFiglio esito =
        EseguiProgramma(programma::vuvoved, codice::vuvoved::stringaModem, LettoreRighe::DaFile(file).Riga());
    if (esito.eseguito && !ScrittoreRighe().Riga(esito.risultatoConsegna).Salva(file))
        MessaggioErrore("Attenziòne. Non è possìbile salvàre le impostazioni del mòdem."_it);
}

// There is one list of loaded texts. Another would take the work files of the one that is waiting, whose
// documents would then be saved through the indexes of others.
bool TestiInUso()
{
    return DentroUnFiglio() && (Contiene(consegna.catenaProgrammi, programma::farmoldi + ',') ||
                                Contiene(consegna.catenaProgrammi, programma::mussardi + ','));
}

// A run that ended abruptly leaves the list as it was, with the originals of texts whose edits were never
// answered for. The question of leaving comes now, before another list could take their work files.
void ChiediModificheInSospeso()
{
    if (!TestiInUso() && LeggiCaricati(FileListaTesti()).DaSalvare())
        EseguiProgramma(programma::mussardi, codice::mussardi::salvaTuttiEdEsci);
}

// The services run as children, so that the menu stays on their item.
void Avvia(const Offerta& offerta)
{
    consegna.codiceSecondario = 0;
    if (offerta.programma == programma::vuvoved) {
        if (offerta.codice == codice::vuvoved::stringaModem)
            ConfiguraModem();
        else
            EseguiProgramma(offerta.programma, offerta.codice);
        return;
    }

    if (offerta.programma == programma::farmoldi && TestiInUso())
        return MessaggioErrore("Ci sono già dei testi caricàti. Per ritrovàrli, scègliere: Ritorno."_it);

    const std::string cartella = offerta.cartella.empty() ? std::string() : unitaBase + offerta.cartella;
    if (!cartella.empty() && !CreaPercorso(cartella))
        MessaggioErrore("Non è possìbile creàre la cartèlla: "_it + cartella);
    else
        ChiamaProgramma(offerta.programma, {offerta.codice, cartella});
}

// Shift+Esc leads here and no further, and one Esc too many on the way back must not switch the voice off.
void Esci()
{
    if (DentroUnFiglio())
        TornaAlChiamante(confineFiglio);

    if (!consegna.uscitaTotale && PoniDomanda({.testo = "Vuoi uscire dal programma?", .conEsc = true}).Si()) {
        Parla("Fine programma. Arrivederci.");
        FineProgramma();
    }
}

[[noreturn]] void MenuPrincipale()
{
    AvviaProgramma(programma::menuPrincipale);
    // The course comes back by a plain transfer, which leaves this program on the chain.
    if (ProgrammaChiamante() == programma::menuPrincipale)
        consegna.catenaProgrammi = std::string(Dopo(consegna.catenaProgrammi, ','));
    ChiediModificheInSospeso();

    Menu menu{.titolo = "menù principàle"_it};
    for (const Offerta& offerta : offerte)
        menu.voci.emplace_back(offerta.voce);
    menu.voci.push_back(VoceConTasto(DentroUnFiglio() ? "Ritorno␂Torna a quello che stavi facendo"_it
                                                      : "Uscita␂Chiude il programma"_it,
                                     {CodiceTasto::Esc}));
    // An expert hears no introduction, and still needs to know that this is the top.
    menu.diciTitolo = Esperto();

    for (;;) {
        consegna.uscitaTotale = false;
        GestioneSchermo(Schermo::Azzera);
        ImpostaContesto("MENUPRIN");
        const EsitoMenu esito = SceltaMenu(menu);
        menu.scelta = esito.scelta;
        // A macro confirms even the way out, which is otherwise Esc.
        if (esito.tasto.Confermato() && esito.scelta <= std::ssize(offerte))
            Avvia(offerte[esito.scelta - 1]);
        else
            Esci();
    }
}

} // namespace
} // namespace zelto

int main()
{
    zelto::MenuPrincipale();
}
