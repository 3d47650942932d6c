#include "lib/input/time_signals.h"

#include "lib/frame/hand_over.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/frame/timing.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "platform/speaker.h"

#include <tuple>

namespace zelto {
namespace {

constexpr int squilliDiSeguito = 5;
constexpr int minutiInUnOra = 60;
constexpr int secondiInUnMinuto = 60;
constexpr int oreInUnGiorno = 24;
constexpr int ultimaOraDelPomeriggio = 20;
constexpr int minutiInUnGiorno = oreInUnGiorno * minutiInUnOra;
constexpr int secondiInUnGiorno = minutiInUnGiorno * secondiInUnMinuto;

// Whether a key answered.
bool Squilla()
{
    platform::Beep();
    for (int volta = 0; volta < 3; ++volta) {
        Clic();
        platform::Beep();
    }
    platform::WaitForTones();
    if (TastoPronto())
        return true;
    DiciOra(true);
    return TastoPronto().has_value();
}

void SuonaSveglia()
{
    const ValoreTemporaneo udibile(config.effettiSonori, true);
    for (int squilli = 1; !Squilla(); ++squilli) {
        if (squilli % squilliDiSeguito == 0)
            AttendiTasto();
    }
}

// Whether the clock has reached the alarm. Only an hour and a minute are kept, so the launcher remembers when
// this run last looked: the alarm is due once the clock has passed it since then, counted round the day. With
// no such memory, what is earlier today counts as past only for half a day: set at 23:50 for 00:10 it waits
// for midnight to pass, and at 10:20 for 23:05 it waits for the evening, while one set a little earlier than
// now rings at once.
bool SvegliaDovuta()
{
    if (config.oraSveglia.empty())
        return false;
    const int minutoSveglia = MinutoDelGiorno(ScomponiOra(config.oraSveglia));
    const platform::DateTime adesso = platform::LocalTime();
    const int minutoAdesso = MinutoDelGiorno({adesso.hour, adesso.minute});

    if (const auto guardata = platform::LookAtAlarm(minutoSveglia)) {
        const auto dopo = [&](int minuto) {
            return (minuto - *guardata + minutiInUnGiorno) % minutiInUnGiorno;
        };
        return dopo(minutoSveglia) <= dopo(minutoAdesso);
    }
    const int trascorsi = (minutoAdesso - minutoSveglia) * secondiInUnMinuto + adesso.second;
    return trascorsi >= 0 && trascorsi < secondiInUnGiorno / 2;
}

bool AnnuncioDovuto()
{
    // Late in the evening, a time just after midnight is tomorrow's.
    const bool domani =
        platform::LocalTime().hour > ultimaOraDelPomeriggio && consegna.prossimoAnnuncioOra.starts_with("00");
    return config.intervalloOra != 0 && !domani && OraCorrente() >= consegna.prossimoAnnuncioOra;
}

} // namespace

void DiciOra(bool conserva)
{
    const platform::DateTime adesso = platform::LocalTime();
    const std::string ore = adesso.hour == 1 ? "una" : std::to_string(adesso.hour);

    const unsigned lettiPrima = TastiLetti();
    FinestraParlata("Ore: " + ore + ", e " + std::to_string(adesso.minute) + ".", Tono::Avviso);

    // A key that interrupts speech is put back anyway, but the box keeps an Esc for itself.
    if (conserva && TastiLetti() != lettiPrima && tastiInAttesa.empty())
        platform::GiveBackKey();
}

void ProssimoAnnuncio()
{
    if (config.intervalloOra == 0)
        return;

    const platform::DateTime adesso = platform::LocalTime();
    Orario prossimo{adesso.hour, (adesso.minute / config.intervalloOra + 1) * config.intervalloOra};
    if (prossimo.minuti >= minutiInUnOra)
        prossimo = {(prossimo.ore + 1) % oreInUnGiorno, prossimo.minuti - minutiInUnOra};
    consegna.prossimoAnnuncioOra = DueCifre(prossimo.ore) + ":" + DueCifre(prossimo.minuti) + ":00";

    // At worst the next program tells the time once more.
    std::ignore = SalvaVariabili();
}

void ControllaOrario()
{
    // Both signals use up keys, so they let a typist finish first; and the alarm is looked at only when it
    // may ring, or the look would count it as passed unheard.
    if (!IngressoInAttesa() && SvegliaDovuta()) {
        SuonaSveglia();
        config.oraSveglia.clear();
        platform::ForgetAlarm();
        SalvaConfig();
    }
    if (AnnuncioDovuto() && !IngressoInAttesa()) {
        SegnaleErrore();
        ProssimoAnnuncio();
        DiciOra(true);
    }
}

std::optional<platform::Instant> ProssimoControllo()
{
    if (config.oraSveglia.empty() && config.intervalloOra == 0)
        return std::nullopt;
    return platform::Now() + platform::Seconds(secondiInUnMinuto - platform::LocalTime().second);
}

} // namespace zelto
