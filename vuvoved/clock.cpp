#include "vuvoved/clock.h"

#include "lib/field/field.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/help_context.h"
#include "lib/input/time_signals.h"
#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "vuvoved/whole_number.h"

#include <array>

namespace zelto::vuvoved {
namespace {

constexpr int oreDelGiorno = 24;
constexpr int minutiDellOra = 60;
constexpr int minutiDelGiorno = oreDelGiorno * minutiDellOra;

struct CampoOrario {
    std::string_view etichetta;
    int massimo;
    std::string_view errore;
    std::string valore;
};

using ModuloOrario = std::array<CampoOrario, 2>;

void Compila(ModuloOrario& modulo, Orario orario)
{
    modulo[0].valore = std::to_string(orario.ore);
    modulo[1].valore = std::to_string(orario.minuti);
}

// Until the value is right or the user gives up. Gives the key that ended the field.
Tasto ChiediParte(CampoOrario& campo)
{
    for (;;) {
        const EsitoCampo esito = EditaCampo(
            {.descrittore = {2, tipoCampo::numero, std::string(campo.etichetta)},
             .valore = campo.valore,
             .funzioniLocali = {{{CodiceTasto::F9,
                                  "Dopo un nùmero di minùti da indicàre, a partìre da adesso"_it}}},
             .opzione = OpzioneCampo::InModuloEsteso});
        if (esito.tasto.Annullato())
            return esito.tasto;

        campo.valore = esito.valore;
        if (const auto numero = NumeroIntero(esito.valore, 0, campo.massimo)) {
            if (!campo.valore.empty())
                campo.valore = std::to_string(*numero);
            return esito.tasto;
        }
        MessaggioErrore(campo.errore);
    }
}

std::optional<OraImmessa> TraMinuti()
{
    for (;;) {
        const EsitoCampo esito =
            EditaCampo({.descrittore = {3, tipoCampo::numero, "Tra minuti"}, .storico = "DOPOMIN"});
        if (!esito.tasto.Confermato())
            return std::nullopt;
        if (Valore(esito.valore) >= 0) {
            const platform::DateTime adesso = platform::LocalTime();
            const Orario partenza{adesso.hour, adesso.minute};
            const int minuti = MinutoDelGiorno(partenza) + ValoreNumerico(esito.valore);
            return OraImmessa{{minuti / minutiDellOra % oreDelGiorno, minuti % minutiDellOra}, partenza};
        }
        MessaggioErrore("Minuto errato");
    }
}

std::optional<OraImmessa> ChiediOrario(ModuloOrario& modulo)
{
    for (std::size_t aperto = 0;;) {
        const Tasto tasto = ChiediParte(modulo[aperto]);
        if (tasto.Annullato())
            return std::nullopt;
        if (tasto.Confermato() && aperto == 1)
            return OraImmessa{{ValoreNumerico(modulo[0].valore), ValoreNumerico(modulo[1].valore)}};

        if (tasto == CodiceTasto::F9) {
            if (const auto orario = TraMinuti())
                return orario;
        } else if (tasto.Confermato() ||
                   (tasto.codice >= CodiceTasto::Inizio && tasto.codice <= CodiceTasto::PaginaSotto)) {
            aperto = 1 - aperto;
        }
    }
}

Tasto ChiediConvalida(Orario orario)
{
    std::string testo = "Ora impostata: " + std::to_string(orario.ore);
    if (orario.minuti != 0)
        testo += ", e " + std::to_string(orario.minuti) + ".";
    testo += "\rPrèmere invio, per convalidàrla."_it;

    for (;;) {
        Tasto tasto = FinestraParlata(testo, Tono::Invariato, ModoFinestra::AttendeTasto);
        if (tasto != CodiceTasto::F2)
            return tasto;
        SceltaMenu({.titolo = "Tasti convàlida ora impostata"_it,
                    .voci = {"Esc: abbandono impostazione ora", "F 1: rilegge l'ora impostata",
                             "Invio: convalida l'ora impostata e prosegue il programma",
                             "Altro tasto: ripete impostazione ora"},
                    .modo = ModoMenu::Lista,
                    .tipo = TipoLista::Etichette});
    }
}

// Whether the clock went from one time to the other by turning back less than half a day.
bool Indietro(Orario prima, Orario dopo)
{
    const int minuti = (MinutoDelGiorno(prima) - MinutoDelGiorno(dopo) + minutiDelGiorno) % minutiDelGiorno;
    return minuti > 0 && minuti < minutiDelGiorno / 2;
}

// A clock put back has not passed what lay ahead of it. The alarm is counted from the new time, or the turn
// back would pass for most of a day gone by and it would ring at once; the spoken time is scheduled afresh,
// or it would keep silent until the time it was due at before. Put forward past them, the clock has passed.
void ContaDaCapo(Orario adesso)
{
    if (!config.oraSveglia.empty())
        platform::CountAlarmFrom(MinutoDelGiorno(ScomponiOra(config.oraSveglia)), MinutoDelGiorno(adesso));
    ProssimoAnnuncio();
}

} // namespace

std::optional<OraImmessa> ImmettiOra(std::optional<Orario> proposta)
{
    ModuloOrario modulo{
        {{"Ora", oreDelGiorno - 1, "Ora errata"}, {"Minuto", minutiDellOra - 1, "Minuto errato"}}};
    if (proposta)
        Compila(modulo, *proposta);

    while (const auto immessa = ChiediOrario(modulo)) {
        const Tasto tasto = ChiediConvalida(immessa->orario);
        if (tasto.Confermato())
            return immessa;
        if (tasto.Annullato())
            break;
        Compila(modulo, immessa->orario);
    }
    return std::nullopt;
}

void ImpostaOrologio()
{
    const Orario adesso = ScomponiOra(OraCorrente());
    Parla("Ore " + std::to_string(adesso.ore) + ", e " + std::to_string(adesso.minuti) + ".");
    Parla("Regolazione orologio.");
    if (const auto immessa = ImmettiOra(adesso)) {
        const platform::DateTime oggi = platform::LocalTime();
        platform::SetLocalTime(
            {oggi.year, oggi.month, oggi.day, immessa->orario.ore, immessa->orario.minuti});
        if (Indietro({oggi.hour, oggi.minute}, immessa->orario))
            ContaDaCapo(immessa->orario);
    }
}

void ImpostaOraAvviso()
{
    const ComandoInUso inUso(CodiceTasto::CtrlF8);
    const PilaContesto contesto("AVVISORA");
    DiciOra();
    Parla("Avvertimento a:");

    const auto attuale =
        config.oraSveglia.empty() ? std::nullopt : std::optional(ScomponiOra(config.oraSveglia));
    if (const auto immessa = ImmettiOra(attuale)) {
        config.oraSveglia = DueCifre(immessa->orario.ore) + ":" + DueCifre(immessa->orario.minuti);
        // Some minutes from now lie ahead, even when they come round to a time earlier than now.
        if (immessa->partenza)
            platform::CountAlarmFrom(MinutoDelGiorno(immessa->orario), MinutoDelGiorno(*immessa->partenza));
        SalvaConfig();
    }
}

} // namespace zelto::vuvoved
