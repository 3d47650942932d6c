#include "lib/field/field_request.h"

#include "lib/files/file_helpers.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"

namespace zelto {
namespace {

constexpr int baseTastoRipetuto = -10'000; // a key to be replayed is written as this less its code
constexpr int ogniTasto = -1;              // in place of the number of local functions

std::string FileCampo()
{
    return FileTemporaneo("CAMPO.TMP");
}

bool Salva(const ScrittoreRighe& righe)
{
    return SalvaDati(FileCampo(), righe.Contenuto());
}

bool ScriviRichiesta(const Campo& campo)
{
    ScrittoreRighe righe;
    righe.Riga(campo.descrittore.Testo());
    righe.Numero(campo.primoTasto ? baseTastoRipetuto - Numero(campo.primoTasto->codice) : 0);
    if (campo.funzioniLocali.ogniTasto) {
        righe.Numero(ogniTasto);
    } else {
        righe.Numero(static_cast<int>(campo.funzioniLocali.voci.size()));
        for (const FunzioneLocale& voce : campo.funzioniLocali.voci)
            righe.Riga(voce.Testo());
    }
    return Salva(righe.Riga(campo.storico));
}

} // namespace

EsitoCampo ChiediCampoACorvant(const Campo& campo)
{
    EsitoCampo annullato{.tasto = {CodiceTasto::Esc}, .valore = campo.valore};
    if (!ScriviRichiesta(campo))
        return annullato;
    const EsitoFiglio figlio = EseguiProgramma(programma::corvant, codice::corvant::campo, campo.valore);

    auto righe = LettoreRighe::DaFile(FileCampo());
    const EsitoCampo esito{.tasto = {static_cast<CodiceTasto>(righe.Numero()), righe.Riga()},
                           .valore = figlio.risultatoConsegna,
                           .modificato = righe.Numero() != 0};
    // A request that was left unanswered has more lines than an answer.
    return figlio.eseguito && righe.Finito() && !righe.Incompleto() ? esito : annullato;
}

std::optional<Campo> LeggiRichiestaCampo()
{
    auto righe = LettoreRighe::DaFile(FileCampo());
    Campo campo{.descrittore = DescrittoreCampo::DaTesto(righe.Riga()), .valore = consegna.argomentoConsegna};
    if (const int tasto = righe.Numero(); tasto < 0)
        campo.primoTasto = Tasto{static_cast<CodiceTasto>(baseTastoRipetuto - tasto)};

    const std::optional<FunzioniLocali> funzioni = LeggiFunzioniLocali(righe);
    campo.storico = righe.Riga();
    if (!funzioni || righe.Incompleto())
        return std::nullopt;
    campo.funzioniLocali = *funzioni;
    return campo;
}

std::optional<FunzioniLocali> LeggiFunzioniLocali(LettoreRighe& righe)
{
    const int quante = righe.Numero();
    FunzioniLocali funzioni{.ogniTasto = quante == ogniTasto};
    for (int i = 0; i < quante && !righe.Incompleto(); ++i)
        funzioni.voci.emplace_back(righe.Riga());
    return quante < ogniTasto || righe.Incompleto() ? std::nullopt : std::optional(funzioni);
}

void ScriviRispostaCampo(const EsitoCampo& esito)
{
    consegna.argomentoConsegna = esito.valore;
    Salva(
        ScrittoreRighe().Numero(Numero(esito.tasto.codice)).Riga(esito.tasto.testo).Numero(esito.modificato));
}

} // namespace zelto
