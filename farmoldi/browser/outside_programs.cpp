/*
 * Hands work to separate programs and turns what they leave behind into results or messages. A
 * file search travels through one temporary file: the request is written there, the search program
 * runs, and the answer is read back from the same path. The virus check goes by the scanner's exit
 * code instead, which decides both the message and whether to scan again. The other functions pass
 * a path along or test the hand-over code in consegna.
 */
#include "farmoldi/browser/outside_programs.h"

#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/paths.h"
#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/frame/folders.h"
#include "lib/frame/ports.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace zelto::farmoldi {

namespace {

// Sent in the genre's place for a search by word, so that request does not carry the genre itself.
constexpr int genereConParola = 100;

constexpr std::string_view antivirus = "SCAN.EXE";
constexpr Literal controlloNonEseguito = "Il controllo antivìrus non è stato eseguito."_it;

// The cast in ControlloAntivirus can also give values not listed here; RiferisciAntivirus reports
// those as a virus found.
enum class EsitoAntivirus {
    Pulito = 0,
    PocaMemoria = 5,
    VirusInMemoria = 10,
    NonPronto = 16,
    Interrotto = 102
};

// A number, 0 when something was chosen, then a path followed by the details of its file.
std::optional<std::string> PercorsoTrovato(std::string_view risposta)
{
    const std::string_view numero =
        risposta.substr(0, risposta.find_first_not_of("-0123456789", risposta.find_first_not_of(' ')));
    if (Rifila(numero) != "0")
        return std::nullopt;

    // An answer that ends after the number makes the search return npos; min turns it into the
    // length, so substr gives an empty entry instead of throwing.
    const std::string_view voce =
        risposta.substr(std::min(risposta.find_first_not_of(" ,\r\n", numero.size()), risposta.size()));
    const std::string_view percorso = Tratto(voce, 1, Lunghezza(voce) - lunghezzaDettaglio);
    // Three trailing blanks are an empty extension, which the dot makes explicit: "C:\LEGGI   "
    // becomes "C:\LEGGI.", while "C:\A.C  " only loses its blanks.
    return RifilaDestra(percorso) + (percorso.ends_with("   ") ? "." : "");
}

void Allarme(std::string_view testo)
{
    SegnaleErrore();
    FinestraParlata(testo, Tono::Avviso, ModoFinestra::AttendeTasto);
}

// Whether to run the check again.
bool RiferisciAntivirus(EsitoAntivirus esito, char unita)
{
    switch (esito) {
    case EsitoAntivirus::Pulito:
        FinestraParlata("Nessun virus individuàto."_it);
        return false;
    case EsitoAntivirus::PocaMemoria:
        MessaggioErrore("Memòria insufficiènte, per il contròllo antivìrus."_it);
        return false;
    case EsitoAntivirus::VirusInMemoria:
        Allarme("Attenzione: è presente un vìrus nella memoria! Spégnere il ≡computer prima possìbile."_it);
        return false;
    case EsitoAntivirus::Interrotto:
        Parla("Controllo interròtto."_it);
        return false;
    // The one case that can ask for another scan, when ControlloUnita answers Cambiata. With
    // Regolare the drive does not explain the failure, so the user is told that the check was not
    // made.
    case EsitoAntivirus::NonPronto: {
        platform::ClearScreen();
        const StatoUnita stato = ControlloUnita(Radice(unita));
        if (stato == StatoUnita::Regolare)
            MessaggioErrore(controlloNonEseguito);
        return stato == StatoUnita::Cambiata;
    }
    }
    Allarme("Attenzione: è presente un vìrus!"_it);
    return false;
}

} // namespace

bool GestioneFileAmmessa()
{
    return consegna.codiceConsegna != codice::farmoldi::destinazioneTesto &&
           consegna.codiceConsegna != codice::farmoldi::altroTesto;
}

void ConsegnaFile(std::string_view percorso)
{
    ChiamaProgramma(programma::fustalpe,
                    Richiesta{codice::fustalpe::gestisciFile, Maiuscole(TogliSpazi(percorso))});
}

void DuplicaDisco(std::string_view cartella)
{
    EseguiProgramma(programma::malvesto, codice::malvesto::esaminaCartella, cartella);
}

std::optional<std::string> RicercaFile(const RicercaNelDisco& ricerca)
{
    const std::string file = FileTemporaneo("FINDFILE.TMP");
    ScrittoreRighe richiesta;
    // The drive letter and the rest go on separate lines: "C:\TESTI" gives "C" and ":\TESTI". The
    // folder must not be empty, or substr(1) throws.
    richiesta.Riga(ricerca.cartella.substr(0, 1))
        .Riga(ricerca.cartella.substr(1))
        .Numeri(
            {ricerca.perParola ? genereConParola : static_cast<int>(ricerca.genere), ricerca.multipla, 0});
    if (const Status scritta = richiesta.Salva(file); !scritta) {
        MessaggioErrore(MotivoFileNonCreato(scritta.Error(), file));
        return std::nullopt;
    }
    if (!EseguiProgramma(programma::pirande, codice::pirande::cercaFile).eseguito)
        return std::nullopt;
    // An unreadable file counts as empty text, and a request still unanswered begins with the
    // drive letter rather than a number: both come out as nothing chosen.
    const auto trovato = PercorsoTrovato(platform::ReadFile(file).ValueOr({}));
    // An empty path is a result only when several files were allowed; otherwise it counts as no
    // choice.
    return trovato && (!trovato->empty() || ricerca.multipla) ? trovato : std::nullopt;
}

void ControlloAntivirus(char unita)
{
    std::optional<int> uscita;
    do {
        AvvisoAttendere();
        const std::string cartella = PercorsoDa(antivirus);
        uscita = !cartella.empty() && platform::IsInstalled(antivirus)
                     ? EseguiComando(cartella + antivirus, {std::string{unita, ':'}})
                     : std::nullopt;
        // Without an exit code there is nothing to interpret: the loop ends after this message,
        // since the condition tests uscita before reading it.
        if (!uscita)
            MessaggioErrore(controlloNonEseguito + " Il programma antivìrus non risulta presente."_it);
    } while (uscita && RiferisciAntivirus(static_cast<EsitoAntivirus>(*uscita), unita));
}

} // namespace zelto::farmoldi
