/*
 * Shows the directory through the library's menu, as one long list or as the few lines of one
 * street. ElencoStrade passes just a count, VoceStrada supplies each text from its record, and the
 * choice stays in stradaCorrente.
 */
#include "rezadiva/street_list.h"

#include "lib/menu/menu_file.h"
#include "lib/text/strings.h"

namespace zelto::rezadiva {
namespace {

constexpr Literal titolo = "Consultazione stradàrio"_it;

} // namespace

bool ElencoStrade()
{
    const auto esito = SceltaMenu({.titolo = titolo,
                                   .numeroVoci = NumeroStrade(),
                                   .scelta = stradaCorrente,
                                   .tipo = TipoLista::DelProgramma,
                                   .misura = {.larghezza = 55, .ordinate = true}});
    if (esito.tasto.Annullato())
        return false;
    // The menu's item number is the street's position, both counted from 1. After Esc the old
    // value stands.
    stradaCorrente = esito.scelta;
    return true;
}

void ConsultazioneStrada(const RecordStrada& strada)
{
    const std::string quartiere = Rifila(strada.quartiere);
    const std::string cap = Rifila(strada.cap);
    // A missing district gives an empty item, while a missing CAP is shown as unknown.
    SceltaMenu({.titolo = titolo,
                .voci = {TipoENome(strada), quartiere.empty() ? "" : "Quartiere: " + quartiere,
                         "CAP: " + (cap.empty() ? "sconosciùto"_it : cap)},
                .modo = ModoMenu::Lista});
}

std::string TipoENome(const RecordStrada& strada)
{
    return Rifila(strada.tipo) + ' ' + Rifila(strada.nome);
}

VoceMenu VoceStrada(std::span<const VoceMenu> voci, int indice, TipoLista tipo)
{
    if (tipo != TipoLista::DelProgramma)
        return LeggiVoce(voci, indice, tipo);
    const RecordStrada strada = LeggiStrada(indice);
    // Name first, as ROMA.IN2 is ordered: "Appia, Via".
    return Rifila(strada.nome) + ", " + Rifila(strada.tipo) + "␂"_it + Rifila(strada.quartiere);
}

} // namespace zelto::rezadiva
