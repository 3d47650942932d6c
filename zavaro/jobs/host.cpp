/*
 * Receives a job code from the calling program, does that one job on the current text and hands an
 * answer back. The shared consegna carries both: its code selects an entry of the table on the way
 * in and tells the caller what to do next on the way out. Some jobs set that answer themselves;
 * after the others the loaded texts are saved and the caller is told that they have changed.
 */
#include "zavaro/jobs/host.h"

#include "lib/field/field_request.h"
#include "lib/frame/hooks.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "lib/speech/foreign_words.h"
#include "lib/text/work_files.h"
#include "zavaro/jobs/conversion.h"
#include "zavaro/jobs/editing_menu.h"
#include "zavaro/jobs/format_zone.h"
#include "zavaro/print/output.h"
#include "zavaro/print/print_job.h"
#include "zavaro/store/loading.h"

namespace zelto::zavaro {
namespace {

void CopiaAppunti(std::string_view testo)
{
    EseguiProgramma(programma::corvant, codice::corvant::copiaAppunti, testo);
}

// The job ends in silence, and the menu that follows is the one that came before.
void StampaEAvvisa(TipoStampa tipo)
{
    if (ZavaroTesto(tipo))
        Messaggio("Stàmpa effettuàta."_it);
}

// The answer is the same whether or not the print succeeded; only the message differs.
void Stampa()
{
    StampaEAvvisa(TipoStampa::Testo);
    consegna.codiceConsegna = codice::mussardi::menuUso;
}

// The file name is handed over only with a finished preview, since the argument goes with
// aggiungiAnteprima.
void Anteprima()
{
    const bool pronta = ZavaroTesto(TipoStampa::Anteprima);
    consegna.codiceConsegna = pronta ? codice::mussardi::aggiungiAnteprima : codice::mussardi::menuUso;
    if (pronta)
        consegna.argomentoConsegna = FileAnteprima();
}

struct Compito {
    int codice = 0;
    void (*svolgi)() = nullptr;
    bool lasciaIlSuoCodice = false; // the others hand back the list of loaded texts
};

// A job that sets its own code needs the true here, or Servi would overwrite its answer with
// testiCambiati.
constexpr Compito CODICI_ZAVARO[] = {
    {codice::zavaro::stampa, Stampa, true},
    {codice::zavaro::formattaZona, ZonaFormattazione},
    {codice::zavaro::menuConversione, MenuConversione},
    {codice::zavaro::proponiConversione, ChiediConversione},
    {codice::zavaro::opzioniEditazione, OpzioniEditazione},
    {codice::zavaro::stampaBlocco, [] { StampaEAvvisa(TipoStampa::Blocco); }},
    {codice::zavaro::converti, ConvertiRitorna, true},
    {codice::zavaro::anteprima, Anteprima, true},
    {codice::zavaro::convertiAnsi, ConvertiAnsi},
};

// Takes the code by value, as the jobs write their answer into the same field it came from.
void Servi(int codiceRicevuto)
{
    const auto* compito = std::ranges::find(CODICI_ZAVARO, codiceRicevuto, &Compito::codice);
    // An unknown code does no job but still gets the ordinary answer below.
    if (compito != std::end(CODICI_ZAVARO)) {
        compito->svolgi();
        if (compito->lasciaIlSuoCodice)
            return;
    }
    SalvaTesti();
    consegna.codiceConsegna = codice::ritorno::testiCambiati;
}

} // namespace

std::string PronunciaParola(std::string_view parola)
{
    return CercaPronuncia(parola, {pronuncia::directory,
                                   pronuncia::write,
                                   pronuncia::html,
                                   pronuncia::internet,
                                   {"executive", "exècutiv"_it}});
}

// The start-up comes first, with the functions that the shared library calls back. If the current
// text cannot be opened no job runs, and the caller is sent to its menu. The last call must not
// return, as this function is declared noreturn.
void PrincipaleZavaro()
{
    AvviaProgramma(programma::zavaro,
                   {.nucleo = {.PronunciaParola = PronunciaParola, .AttributiZavaro = AttributiZavaro},
                    .dialoghi = {.CopiaAppunti = CopiaAppunti, .ChiediCampo = ChiediCampoACorvant}});
    if (ApriTestoCorrente())
        Servi(consegna.codiceConsegna);
    else
        consegna.codiceConsegna = codice::mussardi::menuUso;
    TornaAlChiamante();
}

} // namespace zelto::zavaro
