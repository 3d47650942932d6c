/*
 * Asks for the print settings of the current text and saves them. Each dialog writes its choice
 * straight into the caller's settings and returns whether it was completed, which MenuImpostazioni
 * uses to move on or to stay on the same item. The general configuration is saved once, when its
 * menu closes, while the one for stamped paper is saved only after a confirmed choice.
 */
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

// The field starts from the present number, which stays in place when nothing valid comes back.
bool ChiediCopie(int& copie)
{
    const auto numero =
        ChiediNumero({3, "Nùmero di copie"_it, "COPIESTA", std::to_string(copie)}, MaggioreDiZero);
    if (numero)
        copie = Arrotonda(*numero);
    return numero.has_value();
}

// Two steps, the position and then the first page number; giving up either returns false.
bool ScegliNumerazione(ImpostazioniZavaro& impostazioni)
{
    using enum Numerazione;
    if (!Scegli<Numerazione>({.titolo = ConTitolo("Numeraziòne delle pàgine, nella stampa, del testo: "_it)},
                             {{"Nessùna␁numeraziòne delle pàgine"_it, Nessuna},
                              {"In alto, a dèstra"_it, AltoDestra},
                              {"In alto, al cèntro"_it, AltoCentro},
                              {"In alto, a sinìstra"_it, AltoSinistra},
                              {"In basso, a dèstra"_it, BassoDestra},
                              {"In basso, al cèntro"_it, BassoCentro},
                              {"In basso, a sinìstra"_it, BassoSinistra}},
                             impostazioni.numerazione))
        return false;
    // Without numbering there is no first page to ask for, and the setting counts as made.
    if (impostazioni.numerazione == Numerazione::Nessuna)
        return true;

    // A stored page below 1 is proposed as 1, so 0 opens the field on "1".
    const auto numero = ChiediNumero({7, "Nùmero della pàgina iniziàle"_it, "NUMPGINI",
                                      std::to_string(std::max(impostazioni.paginaIniziale, 1))});
    if (numero)
        impostazioni.paginaIniziale = Arrotonda(*numero);
    return numero.has_value();
}

// The styles that a type lacks.
std::vector<Stile> StiliMancanti(Carattere tipo)
{
    using enum Stile;
    // Coronet is left with Corsivo alone, and Albertus with Normale and Grassetto. A type that is
    // not listed has all four basic styles.
    switch (tipo) {
    case Carattere::LetterGothic:
        return {GrassettoCorsivo};
    case Carattere::Albertus:
        return {Corsivo, GrassettoCorsivo};
    case Carattere::Coronet:
        return {Normale, Grassetto, GrassettoCorsivo};
    default:
        return {};
    }
}

// The type must be settled first, since the list of styles and the absent ones among them depend
// on it.
bool ScegliTipoEStile(ImpostazioniZavaro& impostazioni)
{
    Parla("Tipo:");
    using enum Carattere;
    if (!Scegli<Carattere>({.titolo = ConTitolo("Tipo di carattere, nella stampa, del testo: ")},
                           {{"Courier", Courier},
                            {"Létter Gòthic"_it, LetterGothic},
                            {"Albertus", Albertus},
                            {"Antìck Olìv"_it, AntiqueOlive},
                            {"Coronet", Coronet},
                            {"CG Tàims"_it, CgTimes},
                            {"Iùnivers"_it, Univers}},
                           impostazioni.tipoCarattere))
        return false;

    Parla("Stile:");
    using enum Stile;
    TabellaMenu<Stile> stili{{"Normale", Normale},
                             {"Corsivo", Corsivo},
                             {"Grassetto", Grassetto},
                             {"Grassetto e corsivo", GrassettoCorsivo}};
    // The condensed styles are in the table for Univers alone. If one is still stored when another
    // type is chosen, it has no place in the table and the menu does not open on it.
    if (impostazioni.tipoCarattere == Univers) {
        stili.Aggiungi("Condensato", Condensato);
        stili.Aggiungi("Condensato e corsivo", CondensatoCorsivo);
        stili.Aggiungi("Condensato e grassetto", CondensatoGrassetto);
        stili.Aggiungi("Condensato, grassetto e corsivo", CondensatoGrassettoCorsivo);
    }
    Menu menu{.titolo = ConTitolo("Stile carattere, nella stampa, del testo: ")};
    // Missing styles are marked and not removed, so the others keep their places. Scegli sees
    // these marks too and does not open on a stored style that the type lacks.
    for (const Stile mancante : StiliMancanti(impostazioni.tipoCarattere))
        menu.marche.Imposta(stili.Posto(mancante), Marca::Assente);
    return Scegli(menu, stili, impostazioni.stileCarattere);
}

bool ScegliAlimentazione(Alimentazione& alimentazione)
{
    Parla("Alimentaziòne carta:"_it);
    return Scegli<Alimentazione>(
        {.titolo = ConTitolo("Alimentaziòne carta, nella stampa, del testo: "_it)},
        {{"Automatica␂I fogli vengono presi automaticamente, da quelli contenuti nel "
          "cassetto della stampante"_it,
          Alimentazione::Automatica},
         {"Manuale␂I fogli vengono inseriti manualmente, uno alla volta, nella "
          "apposita fessura della stampante"_it,
          Alimentazione::Manuale}},
        alimentazione);
}

// The job reads the port when it opens the printer.
bool ScegliPorta()
{
    // The program that is called takes its argument as text, so the device goes as the digits of
    // its enum value.
    const std::string dispositivo = std::to_string(static_cast<int>(Dispositivo::Stampante));
    return EseguiProgramma(programma::vuvoved, codice::vuvoved::porte, dispositivo).eseguito;
}

} // namespace

void ConfiguraZavaro(ImpostazioniZavaro& impostazioni, bool anteprima)
{
    // For a preview the items that concern only the printer become empty places. They keep their
    // positions, so the numbering of the items is the same in both cases.
    const auto soloStampante = [&](std::string_view voce) { return VoceMenu(anteprima ? "" : voce); };
    // Page setup reports no outcome, so it counts as made and the menu moves on to the next item.
    const auto pagina = [&] {
        ImpostaPagina(impostazioni);
        return true;
    };
    // The list is built anew on each pass, so the number of copies in the first item is the
    // current one. After the type of character, item 4, the menu skips the empty fifth place and
    // proposes the paper feed; in a preview items 6 and 7 are empty as well, and it lands on the
    // return item, the eighth.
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
    // Reached however the menu is left: Esc there ends the list but does not undo the settings
    // already made.
    SalvaConfigZavaro(impostazioni);
}

void ConfiguraBollo(ImpostazioniZavaro& impostazioni)
{
    Parla("Scègli il modo di inserimènto del fòglio uso bollo:"_it);
    if (Scegli<ModoBollo>({.titolo = "modo di inserimento del foglio uso bollo"},
                          {{"Pàgine sempre dritte"_it, ModoBollo::SempreDritte},
                           {"Pàgine pari capovòlte"_it, ModoBollo::PariCapovolte}},
                          impostazioni.modoBollo))
        SalvaConfigZavaro(impostazioni);
}

} // namespace zelto::zavaro
