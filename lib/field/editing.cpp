// Changing the value: typing, deleting and the commands on words.

#include "lib/field/editor.h"
#include "lib/field/word_commands.h"
#include "lib/frame/codes.h"
#include "lib/frame/settings.h"
#include "lib/input/echo.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto::editor {
namespace {

bool RifiutaPerchePieno()
{
    MessaggioErrore("Campo pieno, impossibile inserire.");
    return false;
}

// Whether the character is to be typed; an operator after a number calls the calculator instead.
bool AmmessoInUnNumero(Stato& stato, char carattere)
{
    if (Cifra(carattere) || Contiene("., ", carattere) || (carattere == '-' && stato.posizione == 1))
        return true;

    if (!Contiene("+-*/^", carattere)) {
        MessaggioErrore("Errore. Si possono imméttere solo nùmeri."_it);
    } else if (stato.posizione == 1) {
        MessaggioErrore("Errore. Non si può mèttere un operatore aritmètico all'inizio del campo."_it);
    } else if (stato.posizione > 2) {
        Calcola(stato, codice::rarured::continuaCalcolo,
                NumeroConSegno(stato.posizione + 1) + ',' + stato.valore + carattere);
    }
    return false;
}

bool Ammesso(Stato& stato, char carattere)
{
    if (stato.posizione > stato.massimo) {
        MessaggioErrore("Fine campo");
        return false;
    }
    if (stato.DiTipo(tipoCampo::numero) && !AmmessoInUnNumero(stato, carattere))
        return false;
    if (stato.inserimento && Lunghezza(stato.valore) >= stato.massimo)
        return RifiutaPerchePieno();
    return true;
}

// Each deletion ends by echoing the character that the same key would delete next, so only the first of a
// run has to echo its own.
void CancellaCarattere(Stato& stato, CodiceTasto tasto)
{
    const char carattere = CarattereA(stato.valore, stato.posizione);
    if (stato.tastoPrecedente != tasto)
        EcoCarattere(carattere);
    if (Principiante())
        Parla("Cancèlla "_it + NomeCarattere(carattere) + '.');
    Sostituisci(stato, {stato.posizione, stato.posizione}, {});
    Mostra(stato);

    const int prossimo = tasto == CodiceTasto::Canc ? stato.posizione : stato.posizione - 1;
    for (const char vicino : Tratto(stato.valore, prossimo, prossimo))
        EcoCarattere(vicino);
}

} // namespace

bool Sostituisci(Stato& stato, Limiti tratto, std::string_view testo)
{
    const int lunghezza = Lunghezza(stato.valore);
    const std::string finoAlCursore = Tratto(stato.valore, 1, tratto.inizio - 1) + testo;
    std::string nuovo = finoAlCursore + Tratto(stato.valore, tratto.fine + 1, lunghezza);
    // A value that came in too long may still be shortened.
    if (Lunghezza(nuovo) > std::max(stato.massimo, lunghezza))
        return RifiutaPerchePieno();

    stato.valore = std::move(nuovo);
    stato.posizione = Lunghezza(finoAlCursore) + 1;
    stato.modificato = true;
    return true;
}

bool SostituisciTutto(Stato& stato, std::string_view testo)
{
    return Sostituisci(stato, {1, Lunghezza(stato.valore)}, testo);
}

void Scrivi(Stato& stato, char carattere, bool senzaEco)
{
    if (!Ammesso(stato, carattere))
        return;

    Scritto scritto = EcoScrittura({.carattere = carattere,
                                    .testo = stato.valore,
                                    .posizione = stato.posizione,
                                    .forma = FormaEcoImpostata(),
                                    .senzaEco = senzaEco,
                                    .correzione = stato.DiTipo(tipoCampo::ortografia)});
    if (stato.DiTipo(tipoCampo::numero))
        std::ranges::replace(scritto.testo, ',', '.');
    const int ultimoCoperto = stato.inserimento ? stato.posizione - 1 : stato.posizione;
    Sostituisci(stato, {scritto.inizioParola, ultimoCoperto}, scritto.testo);
}

void CancellaAvanti(Stato& stato)
{
    if (stato.DopoLaFine())
        AnnunciaFineScritto();
    else
        CancellaCarattere(stato, CodiceTasto::Canc);
}

void CancellaIndietro(Stato& stato)
{
    if (stato.posizione == 1) {
        MessaggioErrore("Inizio campo");
        return;
    }
    --stato.posizione;
    CancellaCarattere(stato, CodiceTasto::Backspace);
}

void CancellaTratto(Stato& stato, Limiti tratto)
{
    if (!stato.valore.empty())
        Sostituisci(stato, tratto, {});
    if (stato.valore.empty())
        Messaggio("Campo cancellato");
}

void AnnullaModifiche(Stato& stato)
{
    if (stato.valoreIniziale.empty() || !stato.modificato)
        return;
    stato.valore = stato.valoreIniziale;
    stato.posizione = 1;
    stato.modificato = false;
    Mostra(stato);
    if (!Esperto())
        Parla("Modìfiche annullàte"_it);
    AnnunciaValore(stato);
}

void RiordinaSpazi(Stato& stato)
{
    std::string prima = RiduciSpazi(Tratto(stato.valore, 1, stato.posizione - 1));
    std::string dopo = RiduciSpazi(Tratto(stato.valore, stato.posizione, Lunghezza(stato.valore)));
    if (CarattereA(stato.valore, stato.posizione) == ' ')
        dopo.insert(0, 1, ' ');
    else if (!prima.empty() && CarattereA(stato.valore, stato.posizione - 1) == ' ')
        prima += ' ';

    if (prima + dopo != stato.valore)
        SostituisciTutto(stato, prima + dopo);
    stato.posizione = Lunghezza(prima) + 1;
}

void ComandoSullaParola(Stato& stato, char lettera)
{
    const EsitoParola esito = ComandiParola(stato.valore, stato.posizione, ComandoParola{lettera});
    if (esito.annullato || stato.valore.empty() || !Sostituisci(stato, esito.limiti, esito.parola))
        return;
    if (esito.passaAllaProssima)
        stato.daRipetere = Tasto{CodiceTasto::CtrlDestra};
    else if (esito.unita != Unita::Nessuna)
        LeggiAlCursore(stato, esito.unita, esito.direzione);
}

} // namespace zelto::editor
