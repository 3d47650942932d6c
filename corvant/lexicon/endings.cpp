/*
 * Decides whether an ending is valid for a stem of a given paradigm, and which class the resulting
 * word has. ClasseDellaForma picks the rule by paradigm; the noun and adjective rules here are
 * mostly tables for ScegliForma, where the first permitted row with exactly that ending wins. Verb
 * paradigms in the range from Are to IreDifettivo go to the verb rules instead. An ending that no
 * rule accepts yields Sconosciuta.
 */
#include "corvant/lexicon/endings.h"

#include "corvant/lexicon/forms.h"
#include "corvant/lexicon/verbs.h"
#include "lib/text/strings.h"

namespace zelto::corvant {
namespace {

using enum Classe;

char Penultima(std::string_view radice)
{
    return CarattereA(radice, Lunghezza(radice) - 1);
}

// Lets feminine nouns share the masculine rules. It suits only the results of NomeInO and NomeInE,
// since whatever is neither unknown nor a masculine singular becomes a feminine plural.
Classe AlFemminile(Classe maschile)
{
    if (maschile == Sconosciuta)
        return Sconosciuta;
    return maschile == MaschileSingolare ? FemminileSingolare : FemminilePlurale;
}

Classe NomeInO(std::string_view radice, std::string_view desinenza)
{
    // Fung has n before the g and takes funghi. Amic, with i before the c, skips this block and
    // gets amici from the plain rule.
    if (Velare(radice) && !Contiene("aeiu", Penultima(radice))) {
        // Biolog, whose text before the g ends in olo, may take biologi as well as biologhi; fuoc
        // takes only fuochi.
        const bool comeBiologo = radice.substr(0, radice.size() - 1).ends_with("olo");
        return ScegliForma(
            desinenza,
            {{"o", MaschileSingolare}, {"hi", MaschilePlurale}, {"i", MaschilePlurale, comeBiologo}});
    }
    // A stem in -i is already its own plural: figli + o is the singular, figli with no ending the
    // plural.
    return ScegliForma(desinenza,
                       {{"o", MaschileSingolare}, {radice.ends_with('i') ? "" : "i", MaschilePlurale}});
}

Classe NomeInE(std::string_view radice, std::string_view desinenza)
{
    return ScegliForma(
        desinenza,
        {{"e", MaschileSingolare}, {"i", MaschilePlurale}, {"", MaschilePlurale, radice.ends_with('i')}});
}

// Also used to check the part of a superlative before -ssimo. Lung takes only hi, while simpatic
// also takes i because a vowel precedes the c. A stem in -i needs no ending, unless it is as short
// as pi, whose plural is pii.
bool PluraleMaschile(std::string_view radice, std::string_view desinenza)
{
    if (Velare(radice))
        return desinenza == "hi" || (desinenza == "i" && Contiene("aeiou", Penultima(radice)));
    return desinenza == "i" || (desinenza.empty() && radice.ends_with('i') && radice.size() > 2);
}

// Admits utilità from util, but refuses the same ending after lent or piacevol.
bool AstrattoInIta(std::string_view radice)
{
    return !radice.ends_with('t') && !radice.ends_with("vol");
}

Classe AggettivoInO(std::string_view radice, std::string_view desinenza)
{
    if (PluraleMaschile(radice, desinenza))
        return AggettivoMaschilePlurale;
    // A superlative is the masculine plural plus ssimo: ric + hissimo splits into hi and ssimo,
    // and hi passes as a plural. Vecchi + ssimo leaves an empty part, which passes because the
    // stem ends in i.
    if (const std::size_t grado = desinenza.find("ssim");
        grado != std::string_view::npos && PluraleMaschile(radice, desinenza.substr(0, grado))) {
        return ScegliForma(desinenza.substr(grado), {{"ssimo", AggettivoMaschile},
                                                     {"ssimi", AggettivoMaschilePlurale},
                                                     {"ssima", AggettivoFemminile},
                                                     {"ssime", AggettivoFemminilePlurale}});
    }

    const bool inI = radice.ends_with('i');
    // The last two rows exclude each other through inI. Seri takes età for serietà, since a stem
    // in -i cannot take ità.
    return ScegliForma(desinenza, {{"o", AggettivoMaschile},
                                   {"a", AggettivoFemminile},
                                   {Velare(radice) ? "he" : "e", AggettivoFemminilePlurale},
                                   {"amente", Altra},
                                   {"ità"_it, FemminileInvariabile, !inI && AstrattoInIta(radice)},
                                   {radice.ends_with("ri") ? "età"_it : "tà"_it, FemminileInvariabile, inI}});
}

Classe AggettivoInE(std::string_view radice, std::string_view desinenza)
{
    return ScegliForma(desinenza, {{"e", ComuneSingolare},
                                   {"i", ComunePlurale},
                                   {"emente", Altra},
                                   {"mente", Altra},
                                   {"issimo", AggettivoMaschile},
                                   {"issimi", AggettivoMaschilePlurale},
                                   {"issima", AggettivoFemminileDaE},
                                   {"issime", AggettivoFemminile},
                                   {"ità"_it, FemminileInvariabile, AstrattoInIta(radice)}});
}

// The paradigms whose stem is the whole word.
Classe ParolaIntera(Paradigma paradigma)
{
    switch (paradigma) {
    case Paradigma::MaschileInvariabile:
        return MaschileInvariabile;
    case Paradigma::FemminileInvariabile:
        return FemminileInvariabile;
    case Paradigma::AggettivoInvariabile:
        return ComuneSingolare;
    case Paradigma::ProprioMaschile:
        return ProprioMaschile;
    case Paradigma::ProprioFemminile:
        return ProprioFemminile;
    default:
        // These codes have the same number in both enums, from 80 to 87 as well as 20 and 99, so
        // the cast is valid only while the two stay aligned. MaiIntera, 90, falls outside and
        // gives Sconosciuta.
        const bool stessoCodice = paradigma == Paradigma::FormaVerbale ||
                                  paradigma == Paradigma::InizioLocuzione ||
                                  (paradigma >= Paradigma::Altro && paradigma <= Paradigma::UltimaParticella);
        return stessoCodice ? static_cast<Classe>(paradigma) : Sconosciuta;
    }
}

} // namespace

Classe ClasseDellaForma(std::string_view radice, Paradigma paradigma, std::string_view desinenza)
{
    switch (paradigma) {
    case Paradigma::MaschileInA:
        return ScegliForma(desinenza,
                           {{"a", MaschileSingolare}, {Velare(radice) ? "hi" : "i", MaschilePlurale}});
    case Paradigma::MaschileInO:
        return NomeInO(radice, desinenza);
    case Paradigma::MaschileInE:
        return NomeInE(radice, desinenza);
    case Paradigma::FemminileInA:
        return ScegliForma(desinenza,
                           {{"a", FemminileSingolare}, {Velare(radice) ? "he" : "e", FemminilePlurale}});
    case Paradigma::FemminileInO:
        return AlFemminile(NomeInO(radice, desinenza));
    case Paradigma::FemminileInE:
        return AlFemminile(NomeInE(radice, desinenza));
    case Paradigma::FemminileInIa:
        return ScegliForma(desinenza, {{"ia", FemminileSingolare}, {"e", FemminilePlurale}});
    case Paradigma::AggettivoInO:
    case Paradigma::Participio:
        return AggettivoInO(radice, desinenza);
    case Paradigma::AggettivoInE:
        return AggettivoInE(radice, desinenza);
    case Paradigma::ComuneInA:
        return ScegliForma(
            desinenza, {{"a", ComuneSingolare}, {"i", AggettivoMaschilePlurale}, {"e", AggettivoFemminile}});
    default:
        // Depends on the order of Paradigma: a new verb paradigm must lie within this range.
        // FormaVerbale comes just before it and is treated as a whole word.
        if (paradigma >= Paradigma::Are && paradigma <= Paradigma::IreDifettivo)
            return FormaVerbale(radice, paradigma, desinenza);
        return desinenza.empty() ? ParolaIntera(paradigma) : Sconosciuta;
    }
}

} // namespace zelto::corvant
