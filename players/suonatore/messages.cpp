/*
 * Shows failures on the screen, either from a message number or from the code that a driver
 * returned. A code is looked up in the table of its own source, which gives the message number,
 * and the number picks the text by position. Showing a message beeps and may then wait for a key,
 * whose answer is left in the run's state for the caller to act on. The code functions answer true
 * for an error, so callers that want success must negate them.
 */
#include "players/suonatore/messages.h"

#include "platform/code_page.h"
#include "platform/speaker.h"
#include "platform/wait.h"
#include "players/suonatore/console.h"

#include <algorithm>

namespace zelto::suonatore {
namespace {

// In the order of Messaggio.
constexpr auto testi = std::to_array<std::string_view>({
    "Commutatore %s ignoto.",
    "Nessun nome di file o dispositivo di riproduzione specificato.",
    "Il file %s non è stato trovato."_it,
    "Riproduzione con tipo di file diverso non supportata.",
    "Tipo di file non riconosciuto.",
    "Memoria insufficiente per caricare il driver",
    "SBFMDRV.COM non è installato o non è inizializzato"_it,
    "Non è stato possibile aprire il file %s."_it,
    "Non è stato possibile leggere il file %s."_it,
    "Il driver %s non è stato trovato."_it,
    "Ambiente BLASTER non trovato.",
    "Impostazione dell'indirizzo I/O base sbagliata.",
    "Impostazione di IRQ sbagliata.",
    "Impostazione del canale DMA sbagliata.",
    "Impostazione del canale DMA alto sbagliata.",
    "Non è stato possibile leggere il file di dati."_it,
    "Non è stato possibile trovare il file di dati."_it,
    "Il formato del file non è supportato."_it,
    "Impostazione dell'indirizzo I/O base sbagliata\n          o scheda non trovata.",
    "Errore di driver di basso livello - gestore I/O non valido.",
    "Errore di driver di basso livello - parametro I/O non valido.",
    "Stringa di ambiente BLASTER non valida.",
    "Non è stato possibile inizializzare il driver di basso livello."_it,
    "Driver di basso livello non installato.",
    "Errore di driver di basso livello - dispositivo audio in uso.",
    "Il buffer della DMA ha passato il confine fisico della pagina.",
    "Numero di unità CD-ROM ignoto."_it,
    "L'unità CD-ROM non è pronta."_it,
    "Operazione di ricerca CD non riuscita.",
    "Media CD non riconosciuto.",
    "Operazione di ricerca CD non riuscita.",
    "Errore nell'unità CD-ROM."_it,
    "Cambiamento di CD non valido.",
    "Numero del brano nel CD audio non valido.",
    "Errore nell'unità CD-ROM."_it,
    "Errore nell'unità CD-ROM."_it,
    "MSCDEX.EXE non installato.",
    "Memoria insufficiente per il buffer di disco.",
    "Memoria insufficiente per il buffer di DMA.",
    "Dispositivo audio non disponibile.",
    "Si sta usando un driver incompatibile per il dispositivo audio.",
    "Scheda audio non riconosciuta.",
    "Errore di driver di basso livello.",
    "Bisogna usare CTVDSK di versione 3.05 o successiva.",
    "Il file è in formato compresso; bisogna usare un driver\n          versione di 4.00 o successiva."_it,
    "Reset del driver Midi non riuscito.",
    "Riproduzione Midi non riuscita.",
    "Impostazione dello stato di MIDI non riuscita.",
    "Bisogna usare CTMIDI.DRV di versione 1.00 o successiva.",
    "Indirizzo I/O base MIDI errato.",
    "Impossibile localizzare il sintetizzatore interno.",
    "Indirizzo I/O base MPU401 errato.",
    "Impossibile localizzare la funzione MPU401.",
    "L'ambiente Sound non è stato trovato."_it,
    "Il percorso dell'ambiente Sound è troppo lungo."_it,
    "Apertura non riuscita del file della banca di font audio.",
    "Formato del file della banca di font audio non valido.",
    "Memoria DRAM di campionamento del suono insufficiente per caricare il file Sound Font Bank.",
});
// Messages are numbered from 1, so the last number equals the count of texts. This catches a text
// added or removed on one side, but not two texts in the wrong order.
static_assert(testi.size() == static_cast<std::size_t>(Messaggio::MemoriaPerBanca));

struct Corrispondenza {
    int codice;
    Messaggio messaggio;
};

// The three tables stay apart because the same code means different things: 2 is a missing device
// here, a CD that is not ready in the next table and a wrong MIDI address in the last.
constexpr auto erroriDriver = std::to_array<Corrispondenza>({
    {1, Messaggio::MemoriaInsufficiente},
    {2, Messaggio::DispositivoAssente},
    {3, Messaggio::DatiNonLetti},
    {5, Messaggio::DatiNonTrovati},
    {7, Messaggio::FormatoNonSupportato},
    {9, Messaggio::FileNonAperto},
    {10, Messaggio::SchedaNonTrovata},
    {11, Messaggio::DriverIncompatibile},
    {12, Messaggio::IrqSbagliato},
    {13, Messaggio::SchedaIgnota},
    {16, Messaggio::DmaSbagliato},
    {17, Messaggio::DmaAltoSbagliato},
    {18, Messaggio::GestoreNonValido},
    {19, Messaggio::BlasterAssente},
    {20, Messaggio::ParametroNonValido},
    {21, Messaggio::BlasterNonValido},
    {22, Messaggio::ErroreDriverBasso},
    {25, Messaggio::DmaOltrePagina},
    {26, Messaggio::DriverBassoNonInizializzato},
    {27, Messaggio::DriverBassoAssente},
    {28, Messaggio::DispositivoInUso},
});

constexpr auto erroriCd = std::to_array<Corrispondenza>({
    {1, Messaggio::UnitaCdIgnota},
    {2, Messaggio::CdNonPronto},
    {6, Messaggio::RicercaCdFallita},
    {7, Messaggio::CdNonRiconosciuto},
    {11, Messaggio::LetturaCdFallita},
    {12, Messaggio::GuastoCd},
    {15, Messaggio::CambioCdNonValido},
    {32, Messaggio::TracciaNonValida},
    {35, Messaggio::CdNienteDaFare},
    {36, Messaggio::CdNonInPausa},
});

constexpr auto erroriMidi = std::to_array<Corrispondenza>({
    {2, Messaggio::IndirizzoMidiErrato},
    {3, Messaggio::SintetizzatoreAssente},
    {4, Messaggio::IndirizzoMpuErrato},
    {5, Messaggio::MpuAssente},
    {8, Messaggio::SoundAssente},
    {9, Messaggio::SoundTroppoLungo},
    {10, Messaggio::BancaNonAperta},
    {12, Messaggio::BancaNonValida},
    {13, Messaggio::MemoriaPerBanca},
});

constexpr int larghezzaErrore = 56;

// Takes the text at the number less one: FileNonTrovato is 3 and reads index 2. The argument
// replaces the first placeholder and is ignored by a text that has none.
std::string Testo(Messaggio messaggio, std::string_view argomento)
{
    constexpr std::string_view segnaposto = "%s";
    std::string testo(testi.at(static_cast<std::size_t>(messaggio) - 1));
    if (const std::size_t posto = testo.find(segnaposto); posto != std::string::npos)
        testo.replace(posto, segnaposto.size(), argomento);
    return testo;
}

void AttendiConferma(Esecuzione& esecuzione)
{
    // The closing carriage return puts the cursor back at the start of the prompt, so that the
    // line can be cleared once a key has come.
    Stampa("\nPREMERE UN TASTO PER CONTINUARE \r");
    auto tasto = LeggiTasto();
    // A wait may end with no key to read, so the keyboard is asked again after each one.
    for (; !tasto; tasto = LeggiTasto())
        platform::Wait();
    // P only leaves a request in the run; the caller has to carry it out. Other keys just dismiss
    // the message.
    if (tasto->character == 'P')
        esecuzione.tornaIndietro = true;
    CancellaRiga(larghezzaErrore);
}

// Gives "audio" as the argument for every code, but among the messages in these tables only
// FileNonAperto has a place for it, so driver code 9 speaks of "il file audio".
bool MostraCodice(Esecuzione& esecuzione, std::span<const Corrispondenza> tabella, int codice)
{
    // A driver does not tell which file it could not open.
    if (const auto voce = std::ranges::find(tabella, codice, &Corrispondenza::codice); voce != tabella.end())
        MostraErrore(esecuzione, voce->messaggio, "audio");
    // A code that is in no table is still an error, though nothing is shown: driver code 4 gives
    // true in silence. Zero is in none of the tables and gives false.
    return codice != 0;
}

} // namespace

// Puts the header out first, then finds the error line, clears it, beeps and prints. The cursor is
// moved to the fixed row only on a prepared screen that is not silent; otherwise the text goes
// where TornaA leads.
void MostraErrore(Esecuzione& esecuzione, Messaggio messaggio, std::string_view argomento)
{
    const bool silenzioso = esecuzione.opzioni.silenzioso;
    StampaIntestazione(esecuzione);
    CancellaRiga(larghezzaErrore);
    if (esecuzione.schermoPreparato && !silenzioso)
        PosizionaCursore(rigaDegliErrori);
    TornaA(esecuzione.rigaErrore);

    // Cleared again because the cursor may have moved to another line since the first time.
    CancellaRiga(larghezzaErrore);
    platform::Beep();
    // The ten spaces match the indent that the two-line texts carry after their line break, so
    // both lines start in the same column.
    Stampa("          " + Testo(messaggio, argomento) + '\n');
    // Silent runs do not stop here. Otherwise a prepared screen or a list of several entries
    // waits, while a single file that fails before the screen is prepared prints its message and
    // goes on.
    if (!silenzioso && (esecuzione.schermoPreparato || esecuzione.NumeroBrani() > 1))
        AttendiConferma(esecuzione);
}

// The numeric value of the enumerator is the code sought in the table, so renumbering ErroreDriver
// would change the messages shown.
bool ErroreDaDriver(Esecuzione& esecuzione, ErroreDriver errore)
{
    return MostraCodice(esecuzione, erroriDriver, static_cast<int>(errore));
}

bool ErroreDaCd(Esecuzione& esecuzione, platform::CdError errore)
{
    return MostraCodice(esecuzione, erroriCd, static_cast<int>(errore));
}

bool ErroreDaMidi(Esecuzione& esecuzione, ErroreMidi errore)
{
    return MostraCodice(esecuzione, erroriMidi, static_cast<int>(errore));
}

} // namespace zelto::suonatore
