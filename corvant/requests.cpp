/*
 * Runs a field editor, a word command or a question for a program that left its request in
 * temporary files, and writes the outcome back there. A request that does not pass the checks
 * skips the dialog, but an answer is written all the same. ServiComandoParola and ServiDomanda
 * also give part of the outcome as their return value.
 */
#include "corvant/requests.h"

#include "lib/field/field_request.h"
#include "lib/field/word_commands.h"
#include "lib/files/file_helpers.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/menu/question.h"
#include "lib/text/zone.h"

namespace zelto::corvant {
namespace {

constexpr int ripetiCtrlDestra = -10'232;

constexpr int opzioneEsc = 0x01;
constexpr int opzioneTutti = 0x02;

EsitoParola EseguiComandoParola(std::string_view comando)
{
    const auto [posizione, unita, testo, integra] = LeggiUnitaConsegnata();

    // The command must be '^' and one of T, R, O, S and X with nothing after it, since the letter
    // is cast to ComandoParola below. The position may be one past the text: for "casa", 0 to 5.
    // Anything else counts as Esc and gives the position back unchanged.
    const char lettera = CarattereA(comando, 2);
    const bool valida = integra && comando == std::string{'^', lettera} && Contiene("TROSX", lettera) &&
                        posizione >= 0 && posizione <= Lunghezza(testo) + 1 && unita >= Unita::Nessuna &&
                        unita <= Unita::Collegamento;
    if (!valida)
        return {.annullato = true, .posizione = posizione};
    return ComandiParola(testo, posizione, static_cast<ComandoParola>(lettera), unita);
}

int CodiceRisultato(const EsitoParola& esito)
{
    // Esc is tested first, so a cancelled command never asks for the next word.
    if (esito.annullato)
        return Numero(CodiceTasto::Esc);
    return esito.passaAllaProssima ? ripetiCtrlDestra : 0;
}

EsitoDomanda PoniDomandaRichiesta(std::string_view testo, LettoreRighe righe)
{
    // The options stand before the local functions in the file, so they are read first. The value
    // 3 sets both bits.
    const int opzioni = righe.Numero();
    const std::optional<FunzioniLocali> funzioni = LeggiFunzioniLocali(righe);
    if (!funzioni)
        return {.tasto = {CodiceTasto::Esc}};
    return PoniDomanda({.testo = std::string(testo),
                        .conEsc = (opzioni & opzioneEsc) != 0,
                        .conTutti = (opzioni & opzioneTutti) != 0,
                        .funzioniLocali = *funzioni});
}

} // namespace

void ServiCampo()
{
    const std::optional<Campo> campo = LeggiRichiestaCampo();
    ScriviRispostaCampo(campo
                            ? EditaCampo(*campo)
                            : EsitoCampo{.tasto = {CodiceTasto::Esc}, .valore = consegna.argomentoConsegna});
}

std::string ServiComandoParola(std::string_view comando)
{
    const EsitoParola esito = EseguiComandoParola(comando);
    // The six numbers are written after Esc too, with the code of Esc as the second.
    SalvaDati(FileTemporaneo("AZFORMA.TMP"), ScrittoreRighe()
                                                 .Numero(esito.posizione)
                                                 .Numero(CodiceRisultato(esito))
                                                 .Numero(esito.limiti.inizio)
                                                 .Numero(esito.limiti.fine)
                                                 .Numero(static_cast<int>(esito.unita))
                                                 .Numero(static_cast<int>(esito.direzione))
                                                 .Contenuto());
    return esito.parola;
}

std::string ServiDomanda(std::string_view testo)
{
    // One file carries request and answer, so it has to be read before SalvaDati overwrites it.
    const std::string percorso = FileTemporaneo("DOMANDA.TMP");
    const EsitoDomanda esito = PoniDomandaRichiesta(testo, LettoreRighe::DaFile(percorso));
    SalvaDati(percorso,
              ScrittoreRighe().Numero(Numero(esito.tasto.codice)).Riga(esito.tasto.testo).Contenuto());
    return esito.risposta == Risposta::Nessuna ? std::string()
                                               : std::string{static_cast<char>(esito.risposta)};
}

} // namespace zelto::corvant
