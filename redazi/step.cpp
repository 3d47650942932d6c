/*
 * Runs one step of a lesson table: SvolgiPasso looks the step up by number, and std::visit picks
 * the overload of Svolgimento for its kind. Only a Bivio can name the next step; the other kinds
 * give back just a key.
 */
#include "redazi/step.h"

#include <algorithm>

namespace zelto::redazi {
namespace {

struct Svolgimento {
    Ascolto ascolto;

    EsitoPasso operator()(const Lezione& lezione) const { return {ParlaLezione(lezione, ascolto)}; }

    EsitoPasso operator()(const ProvaTasto& prova) const
    {
        ParlaRighe(prova.righe);
        return {EsercizioTasto({prova.atteso, prova.invito, TastiFine::F1}).tasto};
    }

    EsitoPasso operator()(const Pratica& pratica) const
    {
        ParlaRighe(pratica.righe);
        return {pratica.esercizio()};
    }

    EsitoPasso operator()(const MenuGuidato& guidato) const { return {guidato.menu(guidato.copione)}; }
    EsitoPasso operator()(Bivio bivio) const { return bivio(); }
};

} // namespace

EsitoPasso SvolgiPasso(std::span<const Passo> passi, int numero, const Tasto& precedente)
{
    const Svolgimento svolgi{precedente.Annullato() ? Ascolto::Interrompibile : Ascolto::Completo};
    // The result of find is dereferenced unchecked, so numero must be in passi; among duplicates
    // the first is taken.
    return std::visit(svolgi, std::ranges::find(passi, numero, &Passo::numero)->contenuto);
}

} // namespace zelto::redazi
