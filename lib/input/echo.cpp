/*
 * Speaks typed characters and finished words, and works out the text that each keystroke puts into
 * the field. EcoScrittura prepares the replacement first, then echoes the character, and at a
 * character that is not part of a word looks back for the word before the cursor, to speak it or
 * have it corrected. TastoDuranteParlato looks for a key between spoken pieces and queues it
 * again.
 */
#include "lib/input/echo.h"

#include "lib/frame/hooks.h"
#include "lib/frame/settings.h"
#include "lib/libasm/text_search.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

namespace zelto {
namespace {

// The keyboard has no accented capitals.
std::string ConBloccoMaiuscole(char carattere)
{
    const std::string battuto{carattere};
    if (!Contiene("àèéìòù"_it, carattere) || !ModificatoreAttivo(Modifier::CapsLock))
        return battuto;
    return TrasformaTestoBuffer(battuto, Trasformazione::Maiuscolo);
}

void EcoFineParola(std::string_view parola, char separatore, bool lettereGiaDette)
{
    // With both forms on, a one-letter word was already heard as a character, so "a" and a space
    // do not say "a" twice.
    if (!parola.empty() && CarattereParola(parola.back()) && (parola.size() > 1 || !lettereGiaDette))
        Parla(parola);
    // A blank is named only when characters are echoed too; any other separator is named in both
    // cases.
    if (!Bianco(separatore) || lettereGiaDette)
        EcoCarattere(separatore);
}

} // namespace

void EcoCarattere(char carattere, NomeLettere lettere)
{
    if (carattere == marcatore)
        return;
    // A name longer than one byte goes out as a message, and the capital signal is skipped.
    if (const std::string nome = NomeCarattere(carattere); nome.size() > 1) {
        Messaggio(nome);
        return;
    }
    if (segnalaMaiuscole)
        SegnalaSeMaiuscola(carattere);
    Parla(NomeCarattereEco(carattere, lettere) + ",");
}

FormaEco FormaEcoImpostata()
{
    if ((config.opzioniEco & eco::attivo) == 0)
        return FormaEco::Nessuna;
    const bool caratteri = (config.opzioniEco & eco::caratteri) != 0;
    if ((config.opzioniEco & eco::parole) != 0)
        return caratteri ? FormaEco::CaratteriEParole : FormaEco::Parole;
    return caratteri ? FormaEco::Caratteri : FormaEco::Nessuna;
}

Scritto EcoScrittura(const Battuta& battuta)
{
    const char carattere = battuta.carattere;
    const FormaEco forma = battuta.senzaEco ? FormaEco::Nessuna : battuta.forma;
    const bool entrambe = forma == FormaEco::CaratteriEParole;

    // Before the echo, during which Caps Lock may be pressed for the keys to come.
    Scritto scritto{ConBloccoMaiuscole(carattere), battuta.posizione};
    // With both forms on, a separator is held back here, because EcoFineParola says it after the
    // word.
    if (forma == FormaEco::Caratteri || (entrambe && CarattereParola(carattere)))
        EcoCarattere(carattere);
    else
        SegnalaSeMaiuscola(carattere);
    if (CarattereParola(carattere))
        return scritto;

    // The text does not hold the new character yet, so the search backwards starts where it will
    // go.
    const Limiti limiti =
        LimitiUnita(battuta.testo, battuta.posizione, Unita::Parola, Direzione::Indietro).limiti;
    const std::string_view parola = Tratto(battuta.testo, limiti.inizio, limiti.fine);
    if (forma == FormaEco::Parole || entrambe)
        EcoFineParola(parola, carattere, entrambe);

    // A word that blanks already follow was checked at the first of them, and replacing it would eat them.
    const bool appenaFinita = !parola.empty() && limiti.fine == battuta.posizione - 1;
    // With "casa" at 1 to 4 and the cursor at 5, fine is 4 and the word has just ended. The result
    // then starts at inizio, so that the corrected word and its separator replace the typed word
    // together. A full stop starts no correction.
    if (battuta.correzione && carattere != '.' && appenaFinita)
        return {agganciNucleo.CorreggiTesto(parola + carattere), limiti.inizio};
    return scritto;
}

bool TastoDuranteParlato()
{
    if (statoInterruzione.modo != Interruzione::OgniTasto)
        return false;

    const bool conVoce = DispositivoInUso();
    const std::optional<TastoGrezzo> tasto = conVoce ? TastoPronto() : AttendiParlato();
    if (tasto)
        AccodaTasti(*tasto);
    // The key was queued again above, so the caller learns of it and the next read can still take
    // it.
    return tasto.has_value();
}

} // namespace zelto
