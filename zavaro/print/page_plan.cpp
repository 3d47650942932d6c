#include "zavaro/print/page_plan.h"

#include "lib/text/loaded_texts.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::zavaro {
namespace {

constexpr int righeBollo = 25;

void PianificaRighe(PianoPagina& piano, int righeMassime)
{
    ImpostazioniZavaro& impostazioni = piano.impostazioni;
    int& superiore = impostazioni.margineSuperiore;
    superiore = std::max(superiore, margineSuperioreMinimo);
    if (piano.NumeroInAlto()) {
        // The number stands in the margin, so the whole lines of the margin become lines of the page.
        const int altezzaRiga = passiPerPollice / impostazioni.righePollice;
        const int righeDelMargine = (superiore - margineSuperioreMinimo) / altezzaRiga;
        superiore -= righeDelMargine * altezzaRiga;
        piano.righeVuote = std::max(righeDelMargine - 1, 0);
    }

    int& righe = impostazioni.righePagina;
    righe = std::min(RigheTraIMargini(impostazioni, superiore, impostazioni.margineInferiore), righeMassime);
    piano.righeFoglio = righe;
    if (piano.NumeroInBasso()) {
        piano.righeFoglio = RigheTraIMargini(impostazioni, superiore, bordo);
        righe = std::min(righe, piano.righeFoglio - 1);
        piano.righeVuote = piano.righeFoglio - righe - 1;
    }
}

void PianificaColonne(PianoPagina& piano, int larghezza)
{
    const int massime = piano.colonneMassime;
    int& sinistro = piano.impostazioni.margineSinistro;
    int& destro = piano.impostazioni.margineDestro;
    if (larghezza < 0) {
        destro = massime;
        piano.larghezzaTesto = maiACapo;
        return;
    }

    destro = std::min(destro, massime);
    if (larghezza == 0 || larghezza > massime)
        larghezza = massime;
    if (sinistro == 0 && destro == 0)
        sinistro = Arrotonda((massime - larghezza) / 2.0);
    if (destro <= sinistro)
        destro = std::min(sinistro + larghezza, massime);
    piano.larghezzaTesto = piano.Colonne();
}

std::string Comando(std::string_view gruppo, int valore, char nome)
{
    return "␛"_it + gruppo + std::to_string(valore) + nome;
}

constexpr Literal azzera = "␛E"_it;
// The symbol set of the bytes that the text holds: code page 850.
constexpr Literal caratteri850 = "␛(12U"_it;

// The top margin is counted in lines, so lines are first made one step high.
constexpr Literal righeDiUnPasso = "␛&l1C"_it;

std::string RigheDelBollo()
{
    return righeDiUnPasso + "␛&l48E␛&l19C"_it + Comando("&l", righeBollo, 'F') + caratteri850;
}

std::string Righe(const PianoPagina& piano)
{
    return righeDiUnPasso + Comando("&l", piano.impostazioni.margineSuperiore, 'E') +
           Comando("&l", piano.impostazioni.righePollice, 'D') + Comando("&l", piano.righeFoglio, 'F');
}

// The nearest pitch that the printer has, from the one that fits the text's lines between the margins.
std::string Passo(const PianoPagina& piano)
{
    constexpr int normale = 10;
    constexpr int compresso = 16;
    constexpr std::array passi{8, normale, 12, 15, compresso, 18, 20};

    const int occorrente = piano.bollo || piano.larghezzaTesto == maiACapo
                               ? normale
                               : (normale * piano.larghezzaTesto + piano.Colonne() - 1) / piano.Colonne();
    const int passo = *std::ranges::lower_bound(passi, std::min(occorrente, passi.back()));
    return passo == compresso ? "␛&k2S"_it : Comando("(s", passo, 'H');
}

std::string TipoEStile(const PianoPagina& piano)
{
    constexpr int tipi[] = {4099, 4102, 4362, 4168, 4116, 4101, 4148}; // by Carattere
    constexpr int posture[] = {0, 1, 0, 1, 4, 5, 4, 5};                // by Stile
    constexpr int pesi[] = {0, 0, 3, 3, 0, 0, 3, 3};

    const Carattere tipo = piano.impostazioni.tipoCarattere;
    const int stile = static_cast<int>(piano.impostazioni.stileCarattere) - 1;
    const bool proporzionale = tipo > Carattere::LetterGothic;
    return Comando("(s", proporzionale, 'P') + Comando("(s", tipi[static_cast<int>(tipo) - 1], 'T') +
           Comando("(s", posture[stile], 'S') + Comando("(s", pesi[stile], 'B') +
           (proporzionale ? "" : Passo(piano));
}

} // namespace

bool PianoPagina::NumeroInAlto() const
{
    return impostazioni.numerazione != Numerazione::Nessuna && !NumeroInBasso();
}

bool PianoPagina::NumeroInBasso() const
{
    return impostazioni.numerazione >= Numerazione::BassoDestra;
}

int RigheTraIMargini(const ImpostazioniZavaro& impostazioni, int superiore, double inferiore)
{
    const double libero =
        CalcolaPagina(impostazioni).lunghezzaPagina - superiore * pollice / passiPerPollice - inferiore;
    return Arrotonda(libero * impostazioni.righePollice / pollice);
}

std::optional<PianoPagina> PianificaPagina(const ImpostazioniZavaro& impostazioni, int larghezzaRiga)
{
    const Pagina pagina = CalcolaPagina(impostazioni);
    PianoPagina piano{.impostazioni = impostazioni, .colonneMassime = pagina.colonneMassime};
    PianificaRighe(piano, pagina.righeMassime);
    PianificaColonne(piano, larghezzaRiga);

    const int righeDiTesto =
        piano.impostazioni.righePagina - (piano.NumeroInAlto() ? 1 + piano.righeVuote : 0);
    return righeDiTesto > 0 && piano.Colonne() > 0 ? std::optional(piano) : std::nullopt;
}

PianoPagina PianificaBollo(ImpostazioniZavaro impostazioni)
{
    impostazioni = {.righePagina = righeBollo,
                    .alimentazione = Alimentazione::Manuale,
                    .formatoCarta = Carta::Legale,
                    .stileCarattere = impostazioni.stileCarattere,
                    .modoBollo = impostazioni.modoBollo,
                    .margineSinistro = 8,
                    .margineDestro = 60};
    return {.impostazioni = impostazioni,
            .bollo = true,
            .colonneMassime = CalcolaPagina(impostazioni).colonneMassime,
            .larghezzaTesto = impostazioni.margineDestro - impostazioni.margineSinistro,
            .righeFoglio = righeBollo};
}

std::string pcl::Intestazione(const PianoPagina& piano)
{
    constexpr int formati[] = {26, 2, 3, 1, 80, 81, 90, 91}; // by Carta

    const ImpostazioniZavaro& impostazioni = piano.impostazioni;
    return azzera + Comando("&l", impostazioni.copieZavaro, 'X') +
           Comando("&l", impostazioni.orientamento == Orientamento::Orizzontale, 'O') +
           Comando("&l", static_cast<int>(impostazioni.alimentazione), 'H') +
           Comando("&l", formati[static_cast<int>(impostazioni.formatoCarta) - 1], 'A') +
           (piano.bollo ? RigheDelBollo() : Righe(piano)) + caratteri850 + TipoEStile(piano) + Margini(piano);
}

std::string pcl::Margini(const PianoPagina& piano)
{
    return Comando("&a", piano.impostazioni.margineSinistro, 'L') +
           Comando("&a", piano.impostazioni.margineDestro, 'M');
}

std::string pcl::GiraFoglio(int numeroPagina)
{
    return azzera + "␛&l2H"_it + (numeroPagina % 2 != 0 ? "␛&l0O"_it : "␛&l2O"_it) + RigheDelBollo();
}

std::string pcl::CambioAttributi(Attributi prima, Attributi dopo)
{
    std::string comandi;
    const auto cambia = [&](Attributi attributo, std::string_view spegne, std::string_view accende) {
        if (((prima ^ dopo) & attributo) != 0)
            comandi += (dopo & attributo) != 0 ? accende : spegne;
    };
    cambia(attributo::grassetto, "␛(s0B"_it, "␛(s3B"_it);
    cambia(attributo::sottolineato, "␛&d@"_it, "␛&d0D"_it);
    cambia(attributo::corsivo, "␛(s0S"_it, "␛(s1S"_it);
    return comandi;
}

} // namespace zelto::zavaro
