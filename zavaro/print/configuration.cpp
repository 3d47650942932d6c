#include "zavaro/print/configuration.h"

#include "lib/frame/chain.h"
#include "lib/frame/ports.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"
#include "zavaro/print/choice.h"
#include "zavaro/store/number_field.h"

#include <algorithm>

namespace zelto::zavaro {
namespace {

bool ChiediCopie(int& copie)
{
    const auto numero =
        ChiediNumero({3, "Nùmero di copie"_it, "COPIESTA", std::to_string(copie)}, MaggioreDiZero);
    if (numero)
        copie = Arrotonda(*numero);
    return numero.has_value();
}

bool ScegliNumerazione(ImpostazioniZavaro& impostazioni)
{
    const Menu menu{.titolo = ConTitolo("Numeraziòne delle pàgine, nella stampa, del testo: "_it),
                    .voci = {"Nessùna␁numeraziòne delle pàgine"_it, "In alto, a dèstra"_it,
                             "In alto, al cèntro"_it, "In alto, a sinìstra"_it, "In basso, a dèstra"_it,
                             "In basso, al cèntro"_it, "In basso, a sinìstra"_it}};
    if (!Scegli(menu, impostazioni.numerazione, Numerazione::Nessuna))
        return false;
    if (impostazioni.numerazione == Numerazione::Nessuna)
        return true;

    const auto numero = ChiediNumero({7, "Nùmero della pàgina iniziàle"_it, "NUMPGINI",
                                      std::to_string(std::max(impostazioni.paginaIniziale, 1))});
    if (numero)
        impostazioni.paginaIniziale = Arrotonda(*numero);
    return numero.has_value();
}

MarcheMenu StiliAssenti(Carattere tipo)
{
    using enum Marca;
    switch (tipo) {
    case Carattere::LetterGothic:
        return {Libera, Libera, Libera, Assente};
    case Carattere::Albertus:
        return {Libera, Assente, Libera, Assente};
    case Carattere::Coronet:
        return {Assente, Libera, Assente, Assente};
    default:
        return {};
    }
}

bool ScegliTipoEStile(ImpostazioniZavaro& impostazioni)
{
    Parla("Tipo:");
    const Menu tipi{.titolo = ConTitolo("Tipo di carattere, nella stampa, del testo: "),
                    .voci = {"Courier", "Létter Gòthic"_it, "Albertus", "Antìck Olìv"_it, "Coronet",
                             "CG Tàims"_it, "Iùnivers"_it}};
    if (!Scegli(tipi, impostazioni.tipoCarattere, Carattere::Courier))
        return false;

    Parla("Stile:");
    Menu stili{.titolo = ConTitolo("Stile carattere, nella stampa, del testo: "),
               .voci = {"Normale", "Corsivo", "Grassetto", "Grassetto e corsivo"},
               .marche = StiliAssenti(impostazioni.tipoCarattere)};
    if (impostazioni.tipoCarattere == Carattere::Univers) {
        stili.voci.insert(stili.voci.end(), {"Condensato", "Condensato e corsivo", "Condensato e grassetto",
                                             "Condensato, grassetto e corsivo"});
    }
    return Scegli(stili, impostazioni.stileCarattere, Stile::Normale);
}

bool ScegliAlimentazione(Alimentazione& alimentazione)
{
    Parla("Alimentaziòne carta:"_it);
    return Scegli(
        {.titolo = ConTitolo("Alimentaziòne carta, nella stampa, del testo: "_it),
         .voci = {"Automatica␂I fogli vengono presi automaticamente, da quelli contenuti nel cassetto "
                  "della stampante"_it,
                  "Manuale␂I fogli vengono inseriti manualmente, uno alla volta, nella apposita fessura "
                  "della stampante"_it}},
        alimentazione, Alimentazione::Automatica);
}

// The job reads the port when it opens the printer.
bool ScegliPorta()
{
    const std::string dispositivo = std::to_string(static_cast<int>(Dispositivo::Stampante));
    return EseguiProgramma(programma::vuvoved, codice::vuvoved::porte, dispositivo).eseguito;
}

} // namespace

void ConfiguraZavaro(ImpostazioniZavaro& impostazioni, bool anteprima)
{
    const auto soloStampante = [&](std::string_view voce) { return VoceMenu(anteprima ? "" : voce); };
    const auto pagina = [&] {
        ImpostaPagina(impostazioni);
        return true;
    };
    MenuImpostazioni(ConTitolo("Configuraziòne stampa, del testo: "_it), [&]() -> std::vector<Impostazione> {
        return {
            {soloStampante("Nùmero còpie␂"_it + NumeroConSegno(impostazioni.copieZavaro)),
             [&] { return ChiediCopie(impostazioni.copieZavaro); }},
            {"Numeraziòne pàgine"_it, [&] { return ScegliNumerazione(impostazioni); }},
            {"Impostaziòne pàgina"_it, pagina},
            {"Caràttere"_it, [&] { return ScegliTipoEStile(impostazioni); }},
            {},
            {soloStampante("Alimentaziòne carta"_it),
             [&] { return ScegliAlimentazione(impostazioni.alimentazione); }},
            {soloStampante("Pòrta stampànte"_it), ScegliPorta},
        };
    });
    SalvaConfigZavaro(impostazioni);
}

void ConfiguraBollo(ImpostazioniZavaro& impostazioni)
{
    Parla("Scègli il modo di inserimènto del fòglio uso bollo:"_it);
    const Menu menu{.titolo = "modo di inserimento del foglio uso bollo",
                    .voci = {"Pàgine sempre dritte"_it, "Pàgine pari capovòlte"_it}};
    if (Scegli(menu, impostazioni.modoBollo, ModoBollo::SempreDritte))
        SalvaConfigZavaro(impostazioni);
}

} // namespace zelto::zavaro
