/*
 * Starts new texts, opens existing ones for change, and runs the jobs of the formatting menu. A
 * new text gets its width, type and index before it goes to the reader, while an existing one
 * first passes the checks for conversion and write protection. Most of the work is handed to other
 * programs, but the alphabetical sort is done here, on the saved file. The shared state is the
 * current text's record in testi and the hand-over code in consegna, which tells the main loop how
 * to go on.
 */
#include "mussardi/use/editing.h"

#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/frame/scoped_value.h"
#include "lib/input/help_context.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "lib/text/zone.h"
#include "mussardi/disk_errors.h"
#include "mussardi/index/body_start.h"
#include "mussardi/list/date_check.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/backups.h"
#include "mussardi/save/saving.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

// 0 after Esc at the kind of text. Esc at the width goes back to the kind, or it would be asked for ever.
int ChiediLarghezza(const TestoCaricato& testo)
{
    constexpr int larghezzaInArchivio = 70;

    // A text that comes from an archive has its width fixed, so the user is not asked.
    if (testi.statoListaTesti == StatoLista::DaArchivio)
        return larghezzaInArchivio;

    const PilaContesto contesto("G2");
    const TabellaMenu<bool> documento{
        {"Documénto␂I ritorni a capo vèngono introdotti automaticaménte quando la riga che si sta "
         "scrivendo raggiunge una lunghezza stabilita"_it,
         true},
        {"Non documénto␂I ritorni a capo sono solo quelli volutamente immessi dall'utente impiegando "
         "il tasto invìo"_it,
         false},
    };
    // The proposed item depends on the file name: a source file starts on the second item, the one
    // that leaves the line ends to the user.
    Menu menu{
        .titolo = "Tipo di editaziòne per il tésto: "_it + testo.titoloTesto,
        .voci = documento.Voci(),
        .scelta = documento.Posto(!FileSorgente(testo.nomeFile)),
    };
    for (;;) {
        Parla("Tipo di editazione:");
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return 0;
        // maiACapo takes the place of a width for a text whose lines end where the user ends them,
        // so there is no number to ask for.
        if (!documento.AzioneA(esito.scelta).value_or(true))
            return maiACapo;
        // During a total exit a 0 is returned as well, or the loop would hold up the exit by
        // asking for the kind again.
        if (const int larghezza = ChiediCaratteriRiga(); larghezza != 0 || consegna.uscitaTotale)
            return larghezza;
    }
}

std::string ChiaveDiOrdine(std::string_view riga)
{
    constexpr std::string_view accentate = "àáâäãåèéêëìíîïòóôöõùúûüýÿçñÀÁÂÄÃÅÈÉÊËÌÍÎÏÒÓÔÖÕÙÚÛÜÝÇÑ"_it;
    constexpr std::string_view semplici = "aaaaaaeeeeiiiiooooouuuuyycnaaaaaaeeeeiiiiooooouuuuycn";
    // Letters are replaced by position, so the two tables must have the same length, with one byte
    // for each accented letter.
    static_assert(accentate.size() == semplici.size());

    // The line end is cut off so that it has no weight in the comparison. For a line with nothing
    // else, npos + 1 wraps to 0 and the key is empty, which sorts first.
    std::string chiave = Minuscole(riga.substr(0, riga.find_last_not_of(aCapo) + 1));
    for (char& carattere : chiave) {
        if (const std::size_t posto = accentate.find(carattere); posto != std::string_view::npos)
            carattere = semplici[posto];
    }
    return chiave;
}

void OrdinaTesto()
{
    TestoCaricato& testo = testi.Corrente();
    const bool inSospeso = testo.modifichePendenti != 0;
    // The sort reads the file and not the edits in memory, so pending edits have to reach the disk
    // first.
    if (!SalvaTestoCorrente())
        return;

    const auto contenuto = platform::ReadFile(testo.nomeFile);
    if (!contenuto || !platform::ReplaceFile(testo.nomeFile, OrdinaRighe(*contenuto))) {
        if (!inSospeso)
            testo.modifichePendenti = 0;
        SalvaTesti();
        return AvvisoNonScritto(testo.nomeFile);
    }

    AvvisaAltreCopie(testi.testoCorrente);
    consegna.codiceConsegna = codice::mussardi::rifaiIndice;
    // The old reading position and line index describe the former order of the lines, so both are
    // dropped before the index is made again.
    testo.posizioneLettura = 0;
    testo.numeroRighe = 0;
    std::ignore = RifaiIndice(); // or else it stays marked as not indexed
    SalvaTesti();
    MessaggioErrore("Ordinamento effettuàto."_it);
}

void MenuFormattazione()
{
    enum class Lavoro { Formatta, NumeraCapitoli, Ordina, ConvertiCaratteri };
    const TabellaMenu<Lavoro> lavori{
        {"Formattazione", Lavoro::Formatta},
        {"Numerazione capitoli", Lavoro::NumeraCapitoli},
        {"Ordinamento alfabètico righe␂Il testo viene rigeneràto, spostàndone le righe in modo "
         "da rispettare l'ordine alfabètico"_it,
         Lavoro::Ordina},
        {"Conversiòne caràtteri da Wìndows␂I caràtteri proveniènti da tèsti elaboràti in "
         "ambiènte Wìndows, vèngono trasformàti in caràtteri ASCII"_it,
         Lavoro::ConvertiCaratteri},
    };

    const TestoCaricato& testo = testi.Corrente();
    Menu menu{.titolo = "aggiustaménto"_it, .voci = lavori.Voci()};
    // Sorting is offered where the line ends are the user's own. In a wrapped text they fall in
    // mid-sentence, and sorting would scatter the pieces.
    if (testo.larghezzaRiga != maiACapo)
        menu.marche.Imposta(lavori.Posto(Lavoro::Ordina), Marca::Assente);
    if (testo.tipoTesto != TipoTesto::Ascii && testo.tipoTesto != TipoTesto::Wordstar)
        menu.marche.Imposta(lavori.Posto(Lavoro::ConvertiCaratteri), Marca::Assente);

    const EsitoMenu esito = SceltaMenu(menu);
    const auto lavoro = lavori.AzioneA(esito.scelta);
    if (esito.tasto.Annullato() || !lavoro)
        return;
    switch (*lavoro) {
    case Lavoro::Formatta:
        return ConsegnaTesto(codice::zavaro::formattaZona);
    case Lavoro::NumeraCapitoli:
        return ConsegnaTesto(codice::rovado::numeraCapitoli);
    case Lavoro::Ordina:
        return OrdinaTesto();
    case Lavoro::ConvertiCaratteri:
        // The program is looked for first, so that nothing is saved for a conversion that cannot
        // start.
        if (ProgrammaDisponibile(programma::zavaro) && SalvaTestoCorrente())
            ConsegnaTesto(codice::zavaro::convertiAnsi);
    }
}

} // namespace

void ImpiegaNelLettore(Impiego impiego)
{
    if (!ProgrammaDisponibile(programma::vazov))
        return;
    const ValoreTemporaneo ultimo(testi.Corrente().ultimoImpiego, impiego);
    AlLettore(impiego);
}

bool TestoNuovo()
{
    const TestoCaricato& testo = testi.Corrente();
    // An empty file is not enough: a width already chosen, or edits still pending, mean that work
    // on the text has begun.
    return !FileNonVuoto(testo.nomeFile) && testo.larghezzaRiga == 0 && testo.modifichePendenti == 0;
}

bool IniziaTestoNuovo()
{
    TestoCaricato& testo = testi.Corrente();
    Tono1();
    testo.larghezzaRiga = ChiediLarghezza(testo);
    // The width stays 0 after Esc, and the main loop then gives up the text or closes its slot.
    if (testo.larghezzaRiga == 0)
        return false;

    CancellaFileDiLavoro(testi.testoCorrente);
    testo.tipoTesto = TipoTesto::Ascii;
    if (!RifaiIndice())
        Termina(codice::mussardi::nuoviTesti);
    testo.numeroPagine = 1;
    Parla("Inìzio editaziòne."_it);
    // A position above 0 marks the text as begun, which is what lets the main loop offer to resume
    // it.
    testo.posizioneLettura = 1;
    ImpiegaNelLettore({Azione::Editazione});
    return true;
}

bool DaConvertire(TipoTesto tipo)
{
    // Relies on the order of TipoTesto: the types declared after Wordstar count, with Html as the
    // exception.
    return tipo > TipoTesto::Wordstar && tipo != TipoTesto::Html;
}

void ModificaTesto(Impiego impiego)
{
    CancellaCopieScadute();
    if (DaConvertire(testi.Corrente().tipoTesto)) {
        const bool proposta = EseguiERicarica(programma::zavaro, codice::zavaro::proponiConversione).eseguito;
        if (!proposta || impiego != Impiego{Azione::Editazione})
            return;
        if (testi.Corrente().numeroRighe == 0 && !AggiornaIndice())
            return;
    }

    // Taken after the conversion has had its turn, since that may have changed the text's data.
    TestoCaricato& testo = testi.Corrente();
    if (AttributiFile(testo.nomeFile).readOnly) {
        MessaggioErrore(MotivoFileProtetto(testo.nomeFile) +
                        " Usare la: gestione ≡file, per farne una copia o per togliere la protezione."_it);
        // PreparaCorrente turns this use into plain reading, so resuming the text does not run
        // into the protection again.
        testo.ultimoImpiego = {Azione::LetturaATempo};
        return;
    }

    if (testo.statoIndiceVoci != StatoIndiceVoci::InLavorazione)
        CancellaFileModello(FileCopiaIndice(testi.testoCorrente));
    testo.posizioneLettura = std::max(testo.posizioneLettura, 1);
    if (impiego == Impiego{Azione::Formattazione})
        MenuFormattazione();
    else
        ImpiegaNelLettore(impiego);
}

std::string OrdinaRighe(std::string_view testo)
{
    struct Riga {
        std::string chiave;
        std::string byte;
    };

    // Each line travels with its own end. From "b\r\nA" come "b\r\n" and "A\n"; the latter is
    // completed to "A\r\n", and the result is "A\r\nb\r\n".
    std::vector<Riga> righe;
    for (const std::string& riga : Dividi(testo, '\n'))
        righe.push_back({ChiaveDiOrdine(riga), riga + '\n'});
    // A last line without an end must not run into the one that comes to follow it.
    if (!righe.empty() && !testo.ends_with('\n') && !testo.ends_with('\r'))
        righe.back().byte.insert(righe.back().byte.size() - 1, 1, '\r');
    // Lines with equal keys, such as "Perché" and "perche", stay in the order they had in the
    // file.
    std::ranges::stable_sort(righe, {}, &Riga::chiave);

    std::string ordinato;
    for (const Riga& riga : righe)
        ordinato += riga.byte;
    return ordinato;
}

} // namespace zelto::mussardi
