/*
 * Runs a single service per start: the hand-over code in the shared consegna selects it, and
 * control then goes back to the caller. Servi works directly on the hand-over argument, so a
 * service that has a text to return writes it over its own input. Outcomes of other services
 * travel in the numeric fields of consegna.
 */
#include "corvant/host.h"

#include "corvant/editor/editor.h"
#include "corvant/file_information.h"
#include "corvant/reading_settings.h"
#include "corvant/reception/reception.h"
#include "corvant/requests.h"
#include "corvant/spelling/checker.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/start_up.h"
#include "lib/menu/file_display.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/foreign_words.h"

namespace zelto::corvant {
namespace {

std::string PronunciaParola(std::string_view parola)
{
    return CercaPronuncia(parola, {pronuncia::directory, pronuncia::database, pronuncia::write,
                                   pronuncia::html, pronuncia::internet});
}

// Correction for use inside a field, handed to the start-up code; the correggiTesto service calls
// the same checker with a different scope.
std::string CorreggiNelCampo(std::string_view testo)
{
    return CorreggiTesto(testo, Ambito::Campo);
}

// What a caller is told: 1 when the user gave up or the service failed.
int CodiceEsito(bool riuscito)
{
    return riuscito ? 0 : 1;
}

void Servi(std::string& argomento)
{
    using namespace codice::corvant;
    switch (consegna.codiceConsegna) {
    case mostraAppunti:
        GestioneSchermo(Schermo::Azzera);
        MostraFile(FileDati("ZELTOAPP.TXT"), Tono::Lettura);
        break;
    case nuovaParola:
        AggiungiParola(argomento);
        break;
    case informazioniFile:
        ApriLivello();
        InformazioniFile(ScomponiRichiestaFile(argomento));
        break;
    case configuraLettura:
        ApriLivello();
        // The outcome overwrites the request code, which the switch has already read.
        consegna.codiceConsegna = CodiceEsito(ConfiguraLettura(MarcheMenu::DaTesto(argomento)));
        break;
    case riceviTemporaneo:
        // The caller learns the temporary name from the argument; an empty one tells it that
        // reception failed.
        argomento = FileTemporaneo("SERIALE.TMP");
        if (!RiceviFile({.nome = argomento, .daImportare = true}))
            argomento.clear();
        break;
    case riceviFile:
        // The secondary code is the reception mode on the way in and the outcome on the way out.
        // The mode is read before the result is stored.
        consegna.codiceSecondario = CodiceEsito(
            RiceviFile({.nome = argomento, .modo = static_cast<ModoRicezione>(consegna.codiceSecondario)}));
        break;
    case campo:
        ApriLivello();
        ServiCampo();
        break;
    case comandoParola:
        ApriLivello();
        argomento = ServiComandoParola(argomento);
        break;
    case copiaAppunti:
        CopiaAppunti(argomento);
        break;
    case correggiTesto:
        argomento = CorreggiTesto(argomento, Ambito::Servizio);
        break;
    case domanda:
        ApriLivello();
        argomento = ServiDomanda(argomento);
        break;
    // An unlisted code does nothing, and the argument goes back as it came.
    default:
        break;
    }
}

} // namespace

void PrincipaleCorvant()
{
    AvviaProgramma(programma::corvant,
                   {.nucleo = {.PronunciaParola = PronunciaParola, .CorreggiTesto = CorreggiNelCampo}});
    Servi(consegna.argomentoConsegna);
    // Must not come back, since this function is declared noreturn.
    TornaAlChiamante();
}

} // namespace zelto::corvant
