#include "lib/menu/marks.h"

#include "lib/screen/messages.h"

#include <algorithm>

namespace zelto {

char Marca(const MarcheMenu& marche, int indice)
{
    return indice >= 1 && indice <= Lunghezza(marche) ? marche[indice - 1] : marca::libera;
}

void ImpostaMarca(MarcheMenu& marche, int indice, char valore)
{
    if (indice < 1)
        return;
    if (indice > Lunghezza(marche))
        marche.resize(indice, marca::libera);
    marche[indice - 1] = valore;
}

int ContaVisibili(int numeroVoci, const MarcheMenu& marche, char esclusa)
{
    return numeroVoci - static_cast<int>(std::ranges::count(Tratto(marche, 1, numeroVoci), esclusa));
}

int VoceVisibile(const MarcheMenu& marche, int posto)
{
    int indice = 0;
    while (posto > 0) {
        if (Marca(marche, ++indice) != marca::assente)
            --posto;
    }
    return indice;
}

int UltimaVisibile(int numeroVoci, const MarcheMenu& marche)
{
    while (Marca(marche, numeroVoci) == marca::assente)
        --numeroVoci;
    return numeroVoci;
}

MarcheMenu MarcheValide(std::string_view marche)
{
    const auto valida = [](char m) {
        return m == marca::libera || m == marca::scelta || m == marca::assente;
    };
    return std::ranges::all_of(marche, valida) ? MarcheMenu(marche) : MarcheMenu();
}

void SelezionaVoci(const Selezione& selezione, MarcheMenu& marche)
{
    const int prima = selezione.dallaCorrente ? selezione.corrente : 1;
    const char vecchia = selezione.seleziona ? marca::libera : marca::scelta;
    const char nuova = selezione.seleziona ? marca::scelta : marca::libera;

    int cambiate = 0;
    for (int indice = prima; indice <= Lunghezza(marche); ++indice) {
        if (Marca(marche, indice) == vecchia) {
            ImpostaMarca(marche, indice, nuova);
            ++cambiate;
        }
    }
    const std::string quante = prima == 1 ? " tutte le voci" : NumeroConSegno(cambiate) + " voci";
    Messaggio((selezione.seleziona ? "Selezionate" : "Deselezionate") + quante);
}

std::string TestiScelti(std::span<const VoceMenu> voci, const MarcheMenu& marche, TipoLista tipo,
                        std::string_view separatore)
{
    std::string testi;
    for (int indice = 1; indice <= Lunghezza(marche); ++indice) {
        if (Marca(marche, indice) != marca::scelta)
            continue;
        if (!testi.empty())
            testi += separatore;
        testi += CampiVoce(voci, indice, tipo).testo;
    }
    return testi;
}

} // namespace zelto
