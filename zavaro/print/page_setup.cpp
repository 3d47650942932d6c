// The page set-up menu: orientation, paper, margins and line spacing.
#include "lib/text/strings.h"
#include "zavaro/print/choice.h"
#include "zavaro/print/configuration.h"
#include "zavaro/print/page_plan.h"
#include "zavaro/store/number_field.h"

#include <algorithm>
#include <cmath>

namespace zelto::zavaro {
namespace {

bool ScegliOrientamento(ImpostazioniZavaro& impostazioni)
{
    const Orientamento prima = impostazioni.orientamento;
    const bool scelto = Scegli<Orientamento>(
        {.titolo = ConTitolo("Orientaménto della stampa, del testo: "_it)},
        {{"Verticàle␂Righe, del testo, parallèle al lato corto, del fòglio"_it, Orientamento::Verticale},
         {"Orizzontàle␂Righe, del testo, parallèle al lato lungo, del fòglio"_it, Orientamento::Orizzontale}},
        impostazioni.orientamento);
    if (impostazioni.orientamento != prima)
        impostazioni.righePagina = CalcolaPagina(impostazioni).righeMassime;
    return scelto;
}

bool ScegliCarta(Carta& carta)
{
    return Scegli<Carta>({.titolo = ConTitolo("Formàto carta, nella stampa, del testo: "_it)},
                         {{"A 4␂21 per 29,7 centimetri"_it, Carta::A4},
                          {"Lettera␂8 e mezzo per 11 pollici"_it, Carta::Lettera},
                          {"Legale␂8 e mezzo per 14 pollici"_it, Carta::Legale},
                          {"≡Executive␂7 e un quarto per 10 e mezzo pollici"_it, Carta::Executive},
                          {"Busta Monarch", Carta::Monarch},
                          {"Busta com-10␂4 e un ottavo per 9 e mezzo pollici"_it, Carta::Com10},
                          {"Busta DL", Carta::Dl},
                          {"Busta C5", Carta::C5}},
                         carta);
}

bool ScegliInterlinea(ImpostazioniZavaro& impostazioni)
{
    int righePollice = impostazioni.righePollice;
    if (!Scegli<int>({.titolo = ConTitolo("Interlìnea, nella stàmpa del tèsto: "_it)},
                     {{"Una riga per pòllice"_it, 1},
                      {"2 righe per pòllice"_it, 2},
                      {"3 righe per pòllice"_it, 3},
                      {"4 righe per pòllice"_it, 4},
                      {"6 righe per pòllice"_it, 6},
                      {"8 righe per pòllice"_it, 8},
                      {"12 righe per pollice", 12},
                      {"16 righe per pòllice"_it, 16},
                      {"24 righe per pòllice"_it, 24},
                      {"48 righe per pòllice"_it, 48}},
                     righePollice))
        return false;

    const bool cambiata = impostazioni.righePollice != righePollice;
    impostazioni.righePollice = righePollice;
    const int massime = CalcolaPagina(impostazioni).righeMassime;
    impostazioni.righePagina = cambiata ? massime : std::min(impostazioni.righePagina, massime);
    return true;
}

struct Margine {
    std::string_view etichetta;
    std::string_view storico;
    double proposta = 0;
    double massimo = 0;
    std::string troppoGrande;
    std::function<bool(double)> lasciaSpazio;
};

// In centimetres.
std::optional<double> ChiediMargine(const Margine& margine)
{
    const std::string proposta = Decimale(std::floor(std::max(margine.proposta, 0.0) * 10 + 0.5) / 10);
    return ChiediNumero({4, margine.etichetta, margine.storico, proposta}, [&](double valore) -> std::string {
        if (valore < 0 || valore > margine.massimo)
            return margine.troppoGrande;
        return margine.lasciaSpazio(valore) ? ""_it
                                            : "Erròre. Con questo màrgine non resta spàzio per il testo."_it;
    });
}

std::string OltreLaPagina(std::string_view margine, const Pagina& pagina)
{
    return "Erròre. Il màrgine "_it + margine + " deve èssere inferiòre a: "_it +
           Decimale(pagina.lunghezzaPagina) + '.';
}

bool ChiediMargineSuperiore(ImpostazioniZavaro& impostazioni, const Pagina& pagina)
{
    const auto inPassi = [](double valore) {
        return std::max(Arrotonda(valore * passiPerPollice / pollice), margineSuperioreMinimo);
    };
    const auto valore = ChiediMargine({
        .etichetta = "Màrgine superiòre, centìmetri"_it,
        .storico = "MARGSUP",
        .proposta = impostazioni.margineSuperiore * pollice / passiPerPollice,
        .massimo = pagina.lunghezzaPagina,
        .troppoGrande = OltreLaPagina("superiòre"_it, pagina),
        .lasciaSpazio = [&](double cm) { return RigheTraIMargini(impostazioni, inPassi(cm), bordo) > 0; },
    });
    if (valore)
        impostazioni.margineSuperiore = inPassi(*valore);
    return valore.has_value();
}

bool ChiediMargineInferiore(ImpostazioniZavaro& impostazioni, const Pagina& pagina)
{
    float& inferiore = impostazioni.margineInferiore;
    inferiore = std::max<float>(inferiore, bordo);
    const auto valore = ChiediMargine({
        .etichetta = "Màrgine inferiòre, centìmetri"_it,
        .storico = "MARGINF",
        .proposta = inferiore,
        .massimo = pagina.lunghezzaPagina,
        .troppoGrande = OltreLaPagina("inferiòre"_it, pagina),
        .lasciaSpazio =
            [&](double cm) { return RigheTraIMargini(impostazioni, impostazioni.margineSuperiore, cm) > 0; },
    });
    if (valore)
        inferiore = static_cast<float>(std::max(*valore, bordo));
    return valore.has_value();
}

bool ChiediMargineSinistro(int& sinistro, const Pagina& pagina, int larghezza)
{
    const auto inColonne = [](double valore) {
        return std::max(Arrotonda((valore - bordo) / larghezzaColonna), 0);
    };
    const double perCentrare =
        larghezza == maiACapo ? 0 : (pagina.larghezzaPagina - larghezza * larghezzaColonna) / 2;
    const auto valore = ChiediMargine({
        .etichetta = "Màrgine sinìstro, centìmetri"_it,
        .storico = "MARGSX",
        .proposta = sinistro != 0 ? sinistro * larghezzaColonna + bordo : perCentrare,
        .massimo = 128,
        .troppoGrande = "Errore. Il màrgine sinìstro deve èssere inferiòre a: 128."_it,
        .lasciaSpazio = [&](double cm) { return inColonne(cm) < pagina.colonneMassime; },
    });
    if (valore)
        sinistro = inColonne(*valore);
    return valore.has_value();
}

bool ChiediMargineDestro(ImpostazioniZavaro& impostazioni, const Pagina& pagina, int larghezza)
{
    const double stampabile = pagina.larghezzaPagina - bordo;
    const auto inColonne = [&](double valore) { return Arrotonda((stampabile - valore) / larghezzaColonna); };
    int& destro = impostazioni.margineDestro;
    if (larghezza != maiACapo)
        destro = std::min(impostazioni.margineSinistro + larghezza, pagina.colonneMassime);

    const auto valore = ChiediMargine({
        .etichetta = "Màrgine dèstro, centìmetri"_it,
        .storico = "MARGDX",
        .proposta = larghezza == maiACapo ? 0 : stampabile - destro * larghezzaColonna,
        .massimo = 1.0 * pagina.colonneMassime,
        .troppoGrande = "Erròre. Il margine dèstro deve èssere inferiòre a:"_it +
                        NumeroConSegno(pagina.colonneMassime + 1) + '.',
        .lasciaSpazio = [&](double cm) { return inColonne(cm) > impostazioni.margineSinistro; },
    });
    if (valore)
        destro = inColonne(*valore);
    return valore.has_value();
}

bool ChiediMargini(ImpostazioniZavaro& impostazioni)
{
    const Pagina pagina = CalcolaPagina(impostazioni);
    const int larghezza = testi.Corrente().larghezzaRiga;
    return ChiediMargineSuperiore(impostazioni, pagina) && ChiediMargineInferiore(impostazioni, pagina) &&
           ChiediMargineSinistro(impostazioni.margineSinistro, pagina, larghezza) &&
           ChiediMargineDestro(impostazioni, pagina, larghezza);
}

} // namespace

void ImpostaPagina(ImpostazioniZavaro& impostazioni)
{
    MenuImpostazioni(ConTitolo("Impostaziòne pàgina di stàmpa, del tèsto: "_it),
                     [&]() -> std::vector<Impostazione> {
                         return {
                             {"Orientaménto"_it, [&] { return ScegliOrientamento(impostazioni); }},
                             {"Formàto carta"_it, [&] { return ScegliCarta(impostazioni.formatoCarta); }},
                             {"Màrgini"_it, [&] { return ChiediMargini(impostazioni); }},
                             {"Interlìnea"_it, [&] { return ScegliInterlinea(impostazioni); }},
                             {},
                         };
                     });
}

} // namespace zelto::zavaro
