/*
 * Decides whether an ending fits a verb's stem by comparing it with models whose capitals are
 * filled in for that verb. VerboDi picks the conjugation and the letters for its capitals.
 * Coniugata tries the listed forms, then the gerund and infinitive with pronouns, then the
 * imperatives with theirs; Derivata comes last, with adjectives and nouns. They all rest on Resto,
 * which strips a model from the front of the ending and hands on what is left. The tables are
 * constants, and nothing is kept between calls.
 */
#include "corvant/lexicon/verbs.h"

#include "corvant/lexicon/forms.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::corvant {
namespace {

// In the endings below a capital stands for letters that depend on the verb.
struct Variabili {
    std::string_view d; // the i of -ciare and -giare
    std::string_view h; // keeps c and g hard
    std::string_view i;
    std::string_view e; // dropped by "vedrò"

    std::string_view Di(char maiuscola) const
    {
        return maiuscola == 'D' ? d : maiuscola == 'H' ? h : maiuscola == 'I' ? i : e;
    }
};

// The order is that of Coniugazione::imperativi, which Coniugata indexes with these values.
enum class Persona { Tu, Noi, Voi };

// The endings that follow the stem. Gerund, short infinitive and imperatives stand apart from the
// plain forms because pronouns can be attached to them.
struct Coniugazione {
    std::string_view forme; // each followed by a blank
    std::string_view gerundio;
    // The infinitive less its final -e, as a pronoun needs it: "parlar" in "parlarmi".
    std::string_view infinitoTronco;
    std::array<std::string_view, 3> imperativi; // by Persona
    std::string_view aggettivo;                 // before -e, -i, -mente and -ità
    std::string_view agente;                    // before -ore and -rice; may be none
};

// For "cerc" H is "h", so "Herò" gives "cercherò". For "mang" D is "i" and H is nothing, so "Do"
// gives "mangio" and "Herò" gives "mangerò". Lists with accents are marked _it, so that an
// accented letter is one char when Resto compares char by char.
constexpr Coniugazione inAre{
    "Do HI Da HIamo Date Dano Dai Dasti Dò Dammo Daste Darono Davo Davi Dava Davamo Davate Davano "
    "Herò Herai Herà Heremo Herete Heranno HIate HIno Herei Heresti Herebbe Heremmo Hereste Herebbero "
    "Dare Dassi Dasse Dassimo Dassero Dante Danti Dato Data Dati "_it,
    "Dando",
    "Dar",
    {"Da", "HIamo", "Date"},
    "Dabil",
    "Dat"};

// "o", "ono", "a" and "ano" are left to VerboDi, since a defective verb lacks them. With E empty,
// "ved" and "Erò" give "vedrò".
constexpr Coniugazione inEre{"I e Iamo ete ei esti é emmo este erono evo evi eva evamo evate evano "
                             "Erò Erai Erà Eremo Erete Eranno Erei Eresti Erebbe Eremmo Ereste Erebbero "
                             "ere essi esse essimo essero Iate ente enti "_it,
                             "endo",
                             "er",
                             {"I", "Iamo", "ete"},
                             "Ibil",
                             ""};

// The singular of the present comes from VerboDi, because "dormo" and "finisco" part ways there.
constexpr Coniugazione inIre{"iamo ite ii isti ì immo iste irono ivo ivi iva ivamo ivate ivano "
                             "irò irai irà iremo irete iranno irei iresti irebbe iremmo ireste irebbero "
                             "ire iate issi isse issimo issero ente enti ito ita iti "_it,
                             "endo",
                             "ir",
                             {"i", "iamo", "ite"},
                             "ibil",
                             "it"};

// The stem stops before the "a": "tr" gives "traggo", "trarrò" and "tratto".
constexpr Coniugazione inArre{"aggo ai ae aiamo aete aggono assi aesti asse aemmo aeste aerono assero "
                              "aevo aevi aeva aevamo aevate aevano arrò arrai arrà arremo arrete arranno "
                              "arrei arresti arrebbe arremmo arreste arrebbero arre agga aiate aggano "
                              "aessi aesse aessimo aessero aente aenti atto atta atti atte "_it,
                              "aendo",
                              "ar",
                              {"ai", "aiamo", "aete"},
                              "aibil",
                              "att"};

// The stem stops before the "o": "p" gives "pongo", "posi" and "posto".
constexpr Coniugazione inOrre{
    "ongo oni one oniamo onete ongono osi onesti ose onemmo oneste osero "
    "onevo onevi oneva onevamo onevate onevano orrò orrai orrà orremo orrete orranno "
    "orrei orresti orrebbe orremmo orreste orrebbero orre onga oniate ongano "
    "onessi onesse onessimo onessero onente onenti osto osta osti oste "_it,
    "onendo",
    "or",
    {"oni", "oniamo", "onete"},
    "onibil",
    ""};

// The stem stops before the "u": "cond" gives "conduco", "condussi" and "condotto", and through
// "utt" the noun "conduttore".
constexpr Coniugazione inUrre{
    "uco uci uce uciamo ucete ucono ussi ucesti usse ucemmo uceste ussero "
    "ucevo ucevi uceva ucevamo ucevate ucevano urrò urrai urrà urremo urrete urranno "
    "urrei urresti urrebbe urremmo urreste urrebbero urre uca uciate ucano "
    "ucessi ucesse ucessimo ucessero ucente ucenti otto otta otti otte "_it,
    "ucendo",
    "ur",
    {"uci", "uciamo", "ucete"},
    "ucibil",
    "utt"};

constexpr Coniugazione comeVenire{
    "engo ieni iene eniamo enIte engono enni enIsti enne enImmo enIste ennero "
    "enIvo enIvi enIva enIvamo enIvate enIvano errò errai errà erremo errete erranno "
    "errei erresti errebbe erremmo erreste errebbero enIre enga eniate engano "
    "enIssi enIsse enIssimo enIssero enente enenti enuto enuta enuti enute "_it,
    "enendo",
    "enIr",
    {"ieni", "eniamo", "enIte"},
    "enibil",
    "enit"};

// Refers to one of the constant tables above, which outlive it, so returning it by value copies no
// table.
struct Verbo {
    const Coniugazione& coniugazione;
    Variabili variabili;
    std::string_view formeProprie; // those that not every verb of the conjugation has
};

Verbo VerboDi(std::string_view radice, Paradigma paradigma)
{
    // A stem's own i is not doubled: "HIamo" gives "parliamo" from "parl" and "studiamo" from
    // "studi".
    const std::string_view i = radice.ends_with('i') ? "" : "i";
    switch (paradigma) {
    case Paradigma::Are:
        return {inAre, {.h = Velare(radice) ? "h" : "", .i = i}};
    case Paradigma::CiareGiare:
        return {inAre, {.d = "i", .i = "i"}};
    case Paradigma::Ere:
        return {inEre, {.i = i, .e = "e"}, "o ono a ano "};
    case Paradigma::EreContratto:
        return {inEre, {.i = i}, "o ono a ano "};
    case Paradigma::EreDifettivo:
        return {inEre, {.i = i, .e = "e"}};
    case Paradigma::Ire:
        // "cuc" needs the i in "cucio" to keep its sound, while "fugg" gives "fuggo" without one.
        return {inIre, {.i = Velare(radice) && !radice.ends_with("gg") ? "i" : ""}, "Io i e Iono Ia Iano "};
    case Paradigma::IreConIsco:
        return {inIre, {}, "isco isci isce iscono isca iscano "};
    case Paradigma::IreDifettivo:
        return {inIre, {}, "i e "};
    case Paradigma::Arre:
        return {inArre};
    case Paradigma::Orre:
        return {inOrre};
    case Paradigma::Urre:
        return {inUrre};
    case Paradigma::Venire:
        return {comeVenire, {.i = "i"}, "enii enì enirono "_it};
    // A paradigm not named above is conjugated like "tenere", so a new one that differs needs its
    // own case. PassatoRemoto does not come here, as FormaVerbale answers for it first.
    default:
        return {comeVenire, {.i = "e"}};
    }
}

// What is left of an ending that begins as the model does.
std::optional<std::string_view> Resto(std::string_view desinenza, std::string_view modello,
                                      const Variabili& variabili)
{
    // With D as "i", the ending "iandomi" less the model "Dando" leaves "mi".
    for (const char& lettera : modello) {
        const auto attese =
            lettera == Minuscola(lettera) ? std::string_view(&lettera, 1) : variabili.Di(lettera);
        // When the ending is too short, substr yields fewer letters and the comparison fails, so
        // remove_prefix below stays within the ending.
        if (!std::ranges::equal(desinenza.substr(0, attese.size()), attese))
            return std::nullopt;
        desinenza.remove_prefix(attese.size());
    }
    // Empty when model and ending are the same, which callers must tell apart from nullopt, no
    // match.
    return desinenza;
}

// A suggestion asks about hundreds of words that are none, so a model that begins with a letter of its own
// other than the ending's is passed over at once.
bool Elencata(std::string_view desinenza, std::string_view elenco, const Variabili& variabili = {})
{
    // The blank begins no model, so for an empty ending only models that open with a capital are
    // tried. That is how "HI", which comes to nothing after "studi", makes the bare stem a form.
    const char iniziale = desinenza.empty() ? ' ' : desinenza.front();
    while (!elenco.empty()) {
        const std::size_t spazio = std::ranges::find(elenco, ' ') - elenco.begin();
        const std::string_view modello = elenco.substr(0, spazio);
        const bool propria = !modello.empty() && modello.front() == Minuscola(modello.front());
        if ((!propria || modello.front() == iniziale) && Resto(desinenza, modello, variabili) == "")
            return true;
        // If the last model has no blank after it, spazio is already the list's length, and one
        // more would pass its end.
        elenco.remove_prefix(std::min(spazio + 1, elenco.size()));
    }
    return false;
}

// After a gerund or an infinitive: one pronoun, or two that stand together, as in "tene" and "glielo".
// Nothing may come between the two, or "avertezne" would be a word.
bool PronomiLiberi(std::string_view resto)
{
    constexpr std::array<std::string_view, 6> primi{"me", "te", "glie", "ce", "ve", "se"};
    // With nothing left it is the bare gerund, or a short infinitive such as "parlar".
    if (resto.empty() || Elencata(resto, "lo li la le ne mi ti gli ci vi si "))
        return true;
    // These first pronouns need a second one: "parlarmelo" holds, "parlarme" does not.
    return std::ranges::any_of(primi, [&](std::string_view primo) {
        return resto.starts_with(primo) && Elencata(resto.substr(primo.size()), "lo li la le ne ");
    });
}

// The pronoun must suit the person: "lavati", "laviamoci" and "lavatevi" hold, "laviamomi" does
// not. An empty rest is refused, so a bare imperative counts only where the lists of forms have
// it.
bool PronomiDiImperativo(std::string_view resto, Persona persona)
{
    struct Pronome {
        std::string_view solo;
        std::string_view combinato;
        bool ammesso = true;
    };
    // "gli" and "ci" are in the common list too; they stand here for "glie" and "ce", which go
    // before a second pronoun.
    const std::array<Pronome, 5> pronomi{{{"mi", "me", persona != Persona::Noi},
                                          {"ti", "te", persona == Persona::Tu},
                                          {"vi", "ve", persona == Persona::Voi},
                                          {"gli", "glie"},
                                          {"ci", "ce"}}};
    constexpr std::string_view perTutti = "gli la lo ci li le ne ";
    return Elencata(resto, perTutti) || std::ranges::any_of(pronomi, [&](const Pronome& pronome) {
               // In "mandamelo" the imperative leaves "melo"; "me" is stripped and "lo" is then
               // looked for in the common list.
               const auto secondo = Resto(resto, pronome.combinato, {});
               return pronome.ammesso && (resto == pronome.solo || (secondo && Elencata(*secondo, perTutti)));
           });
}

bool Coniugata(std::string_view desinenza, const Verbo& verbo)
{
    const auto& [coniugazione, variabili, formeProprie] = verbo;
    if (Elencata(desinenza, formeProprie, variabili) || Elencata(desinenza, coniugazione.forme, variabili))
        return true;
    // Pronouns are looked at only after the whole model has matched, so "parlandolo" leaves "lo".
    for (const std::string_view modo : {coniugazione.gerundio, coniugazione.infinitoTronco}) {
        if (const auto resto = Resto(desinenza, modo, variabili); resto && PronomiLiberi(*resto))
            return true;
    }
    for (const Persona persona : {Persona::Tu, Persona::Noi, Persona::Voi}) {
        const auto resto = Resto(desinenza, coniugazione.imperativi[static_cast<int>(persona)], variabili);
        if (resto && PronomiDiImperativo(*resto, persona))
            return true;
    }
    return false;
}

Classe Derivata(std::string_view desinenza, const Verbo& verbo)
{
    using enum Classe;
    // For "am" the model "Dabil" leaves "e" of "amabile" or "mente" of "amabilmente". An ending
    // that begins so is settled here, and the nouns below are not tried.
    if (const auto resto = Resto(desinenza, verbo.coniugazione.aggettivo, verbo.variabili)) {
        return ScegliForma(*resto, {{"e", ComuneSingolare},
                                    {"i", ComunePlurale},
                                    {"mente", Altra},
                                    {"ità"_it, FemminileInvariabile}});
    }
    const auto resto = Resto(desinenza, verbo.coniugazione.agente, verbo.variabili);
    // An empty model strips nothing and still matches, so without the second test "vend" and "ore"
    // would make a noun.
    if (!resto || verbo.coniugazione.agente.empty())
        return Sconosciuta;
    return ScegliForma(*resto, {{"ore", MaschileSingolare},
                                {"ori", MaschilePlurale},
                                {"rice", FemminileSingolare},
                                {"rici", FemminilePlurale}});
}

} // namespace

Classe FormaVerbale(std::string_view radice, Paradigma paradigma, std::string_view desinenza)
{
    // A conjugated form has the number of its paradigm as its class, so the two enumerations must
    // agree for verbs.
    const auto classe = static_cast<Classe>(paradigma);
    // Such a stem has three forms and no pronouns: "pres" gives "presi", "prese" and "presero".
    if (paradigma == Paradigma::PassatoRemoto)
        return Elencata(desinenza, "i e ero ") ? classe : Classe::Sconosciuta;

    const Verbo verbo = VerboDi(radice, paradigma);
    return Coniugata(desinenza, verbo) ? classe : Derivata(desinenza, verbo);
}

} // namespace zelto::corvant
