#include "players/squillo/pulse_timer.h"

#include "players/squillo/sample_player.h"

namespace zelto::squillo {

std::optional<std::uint8_t> ScattoCampione(StatoCampione& stato)
{
    if (!stato.inCorso) {
        ScattoRiposo(stato);
        return std::nullopt;
    }
    // A sample that lacks its end mark ends where its bytes do.
    const std::uint8_t larghezza =
        stato.posizione < stato.campione.size() ? stato.campione[stato.posizione] : fineCampione;
    if (larghezza == fineCampione) {
        FineCampione(stato);
        return std::nullopt;
    }
    stato.secondaMeta = !stato.secondaMeta;
    if (!stato.secondaMeta) {
        ++stato.posizione;
        ++stato.suonati;
    }
    return larghezza;
}

void FineCampione(StatoCampione& stato)
{
    stato.suonati = 0;
    stato.divisore = divisoreNormale;
    stato.inCorso = false;
}

void ScattoRiposo(StatoCampione& stato)
{
    // The time of day needs no tick from here: the host's clock never stood still.
    if (!stato.scattoVisto) {
        stato.divisore = divisoreNormale;
        stato.scattoVisto = true;
    }
}

} // namespace zelto::squillo
