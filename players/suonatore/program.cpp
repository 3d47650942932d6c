#include "players/suonatore/program.h"

#include "players/suonatore/command_line.h"
#include "players/suonatore/console.h"
#include "players/suonatore/driver_loader.h"
#include "players/suonatore/play_loop.h"

#include <cstdlib>
#include <utility>

namespace zelto::suonatore {
namespace {

// Either disk driver may refuse the CD; with neither there is no CD either.
bool CdRifiutato(Esecuzione& esecuzione, const DriverInstallati& driver)
{
    for (const std::string_view nome : {driverVoc, driverWav}) {
        if (auto* const sondato =
                CaricaDriver<DriverCampioni>(esecuzione, driver, nome, AvvisoMancanza::Taci))
            return !sondato->ConsenteCd();
    }
    return true;
}

std::unique_ptr<Riproduttore> CreaRiproduttore(TipoRiproduttore tipo, Esecuzione& esecuzione,
                                               const DriverInstallati& driver)
{
    switch (tipo) {
    case TipoRiproduttore::Wav:
        return CreaRiproduttoreWav(esecuzione, driver);
    case TipoRiproduttore::Voc:
        return CreaRiproduttoreVoc(esecuzione, driver);
    case TipoRiproduttore::Mid:
        return CreaRiproduttoreMidi(esecuzione, driver);
    case TipoRiproduttore::Cmf:
        return CreaRiproduttoreCmf(esecuzione, driver);
    case TipoRiproduttore::Cd:
        break;
    }
    return CreaRiproduttoreCd(esecuzione);
}

void PresentaBrano(Esecuzione& esecuzione, Riproduttore& riproduttore)
{
    const bool giaPreparato = std::exchange(esecuzione.schermoPreparato, true);
    if (esecuzione.opzioni.silenzioso)
        return;
    if (!giaPreparato)
        PreparaSchermo(esecuzione);
    riproduttore.AiutoTasti();
    riproduttore.RigaFormato();
}

// After an entry that did not start. False when it was the last.
bool SaltaBrano(Esecuzione& esecuzione)
{
    if (esecuzione.branoCorrente + 1 == esecuzione.NumeroBrani())
        return false;
    if (!esecuzione.opzioni.silenzioso) {
        for (const int riga : {rigaDegliErrori, rigaDegliErrori + 1}) {
            PosizionaCursore(riga);
            CancellaRiga();
        }
    }
    const int passo = std::exchange(esecuzione.tornaIndietro, false) ? -1 : +1;
    esecuzione.branoCorrente = std::max(esecuzione.branoCorrente + passo, 0);
    return true;
}

bool SuonaElenco(Esecuzione& esecuzione, Riproduttore& riproduttore)
{
    for (Seguito seguito = Seguito::ProssimoBrano; seguito != Seguito::FineElenco;) {
        const bool avviato = riproduttore.Suona();
        if (avviato) {
            PresentaBrano(esecuzione, riproduttore);
            seguito = CicloRiproduzione(esecuzione, riproduttore);
        }
        riproduttore.FineBrano();
        if (!avviato && !SaltaBrano(esecuzione))
            return false;
    }
    return true;
}

bool SuonaDisco(Esecuzione& esecuzione, Riproduttore& riproduttore)
{
    if (!riproduttore.Suona())
        return false;
    PresentaBrano(esecuzione, riproduttore);
    CicloRiproduzioneCd(esecuzione, riproduttore);
    return true;
}

} // namespace

DriverInstallati DriverIncorporati()
{
    return {.voc = CreaDriverVoc(), .wav = CreaDriverWav(), .midi = CreaDriverMidi(), .fm = CreaDriverFm()};
}

int PrincipaleRiproduttore(const std::vector<std::string>& argomenti, const DriverInstallati& driver)
{
    Esecuzione esecuzione;
    esecuzione.opzioni.cdRifiutato = CdRifiutato(esecuzione, driver);
    if (argomenti.empty()) {
        StampaUso(esecuzione);
        return EXIT_SUCCESS;
    }
    const auto tipo = LeggiRigaDiComando(esecuzione, argomenti);
    if (!tipo)
        return EXIT_FAILURE;

    const platform::ScreenSize schermo = SalvaSchermo();
    const auto riproduttore = CreaRiproduttore(*tipo, esecuzione, driver);
    const auto suona = tipo == TipoRiproduttore::Cd ? SuonaDisco : SuonaElenco;
    const bool riuscito = riproduttore->Inizializza() && suona(esecuzione, *riproduttore);

    riproduttore->Rilascia();
    if (esecuzione.schermoPreparato && !esecuzione.opzioni.silenzioso)
        RipristinaSchermo(schermo);
    return riuscito ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace zelto::suonatore
