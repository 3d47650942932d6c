// The dictionary editor's questions on nouns and adjectives.

#include "corvant/editor/interview.h"
#include "lib/speech/speak.h"

namespace zelto::corvant {
namespace {

// Turns a word and a few menu answers into a stem and a paradigm, for common nouns, proper nouns
// and adjectives. For a common noun the gender comes first; then the ending settles the declension
// if it leaves no doubt, and otherwise a menu of possible singulars does. Both routes fill a Nome,
// from which the stem is cut and the paradigm computed. Adjectives go by their ending and need a
// question only when it is e or i without a ch or gh before it. Esc in a menu gives an empty list.
enum class SceltaGenere { Maschile, Femminile, Entrambi };

// In the order of their paradigms, which is the same for both genders.
enum class Declinazione { Invariabile, InA, InO, InE, InIa };

// The answers of the two menus of the singular.
enum class SingolareNome { InA, InO, InIo, InE, InIa, Indeclinabile };
enum class SingolareAggettivo { InA, InIo, InO, InE };

// parola may still be the plural that the user typed, since the stem is the same: "libri" with InO
// gives "libr", as "libro" does.
struct Nome {
    std::string parola;
    bool femminile = false;
    Declinazione declinazione = Declinazione::Invariabile;
};

VoceMenu VoceSe(bool presente, const std::string& testo)
{
    return presente ? testo : VoceMenu();
}

std::optional<SceltaGenere> ChiediGenere(const std::string& parola)
{
    // Words like "artista" open on both genders. The length test leaves out "ista" itself. The
    // proposal is just the item the menu opens on, and the user may choose another.
    const bool comeArtista = parola.size() > 4 && TemaIn(parola, {"ist"});
    SceltaGenere probabile = SceltaGenere::Maschile;
    if (comeArtista)
        probabile = SceltaGenere::Entrambi;
    else if (FinisceIn(parola, {"a", "à"_it, "zione", "sione"}))
        probabile = SceltaGenere::Femminile;

    return Scegli<SceltaGenere>(
        "genere del nome: " + parola,
        {{"Maschile", SceltaGenere::Maschile},
         {"Femminile", SceltaGenere::Femminile},
         {VoceSe(comeArtista, Tronca(parola, 1) + "a, sia maschile che femminile"), SceltaGenere::Entrambi}},
        probabile);
}

// Nothing when the word may be a plural.
std::optional<Declinazione> DeclinazioneEvidente(const Nome& nome)
{
    const std::string& parola = nome.parola;
    if (parola.ends_with('a'))
        return Declinazione::InA;
    if (parola.ends_with('o'))
        return Declinazione::InO;
    // After this test the word ends in e or i; "città" and "bar" have gone as invariable.
    if (!FinisceIn(parola, {"e", "i"}))
        return Declinazione::Invariabile;
    // A masculine in e counts as a singular, like "sole", and so does "stazione". Other feminines
    // in e, such as "case", may be plurals and get the menu.
    if (parola.ends_with('e') && (!nome.femminile || FinisceIn(parola, {"zione", "sione"})))
        return Declinazione::InE;
    return std::nullopt;
}

TabellaMenu<SingolareNome> Singolari(const Nome& nome)
{
    const auto& [parola, femminile, declinazione] = nome;
    const std::string tema = Tronca(parola, 1);
    // With the h dropped, "laghi" offers "lago" and "amiche" offers "amica".
    const bool conAcca = FinisceIn(parola, {"hi", "he"});
    // "piogge" offers "pioggia" as its singular in a, which needs the i that the plural has lost.
    const bool comePiogge = femminile && FinisceIn(parola, {"cce", "gge"});
    using enum SingolareNome;
    return {
        {conAcca ? VoceSe(femminile && parola.ends_with('e'), Tronca(parola, 2) + 'a')
                 : tema + (comePiogge ? "ia" : "a"),
         InA},
        {conAcca ? VoceSe(!femminile && parola.ends_with('i'), Tronca(parola, 2) + 'o')
                 : VoceSe(!parola.ends_with('e'), tema + 'o'),
         InO},
        {VoceSe(!femminile && FinisceIn(parola, {"ci", "gi", "li", "ri", "zi", "chi", "ghi"}), parola + 'o'),
         InIo},
        {tema + 'e', InE},
        {VoceSe(femminile && FinisceIn(parola, {"ce", "ge"}), tema + "ia"), InIa},
        {parola + ", indeclinabile", Indeclinabile},
    };
}

// The h of a plural has no place in the singular.
Nome AlSingolare(Nome nome, Declinazione declinazione, char finale)
{
    // "laghi" with o becomes "lago"; a word without that h, such as "libri", passes unchanged and
    // keeps its plural ending.
    if (TemaIn(nome.parola, {"h"}) && !nome.parola.ends_with(finale))
        nome.parola = Tronca(nome.parola, 2) + finale;
    nome.declinazione = declinazione;
    return nome;
}

std::optional<Nome> ChiediSingolare(const Nome& nome)
{
    Parla("Singolare:");
    const std::optional<SingolareNome> singolare = Scegli("Singolare di: " + nome.parola, Singolari(nome));
    if (!singolare)
        return std::nullopt;

    switch (*singolare) {
    case SingolareNome::InA:
        return AlSingolare(nome, Declinazione::InA, 'a');
    case SingolareNome::InO:
        return AlSingolare(nome, Declinazione::InO, 'o');
    case SingolareNome::InIo:
        // The plural already has the i of the stem, so "negozi" becomes "negozio" and is later cut
        // back to "negozi".
        return Nome{nome.parola + 'o', nome.femminile, Declinazione::InO};
    case SingolareNome::InE:
        return AlSingolare(nome, Declinazione::InE, 'e');
    case SingolareNome::InIa:
        return Nome{nome.parola, nome.femminile, Declinazione::InIa};
    case SingolareNome::Indeclinabile:
        break;
    }
    return Nome{nome.parola, nome.femminile, Declinazione::Invariabile};
}

RecordParola VoceDelNome(const Nome& nome)
{
    const std::string& parola = nome.parola;
    const auto voce = [&](int tolte, Declinazione declinazione) {
        // The paradigm is the invariable one of the gender plus the place in Declinazione, so a
        // feminine InE is FemminileInvariabile + 3. The two enums have to keep the same order.
        const auto primo = nome.femminile ? Paradigma::FemminileInvariabile : Paradigma::MaschileInvariabile;
        return RecordParola{Tronca(parola, tolte),
                            static_cast<Paradigma>(static_cast<int>(primo) + static_cast<int>(declinazione))};
    };

    // Comes first because the cuts below would take letters off a word that must stay whole, such
    // as "città".
    if (nome.declinazione == Declinazione::Invariabile)
        return voce(0, nome.declinazione);
    if (TemaIn(parola, {"ch", "gh"}))
        return voce(2, nome.declinazione);
    if (nome.femminile && nome.declinazione == Declinazione::InA) {
        // "camicia" becomes "camic" with InIa. "camicie" ends in e and keeps its i, as "camici"
        // with InA, and so does "biologia", as "biologi".
        if (TemaIn(parola, {"ci", "gi"}) && !parola.ends_with('e') && !TemaIn(parola, {"ologi"}))
            return voce(2, Declinazione::InIa);
        // "piogge" loses one letter here and "pioggia" two above, and both give "piogg".
        if (FinisceIn(parola, {"cce", "gge"}))
            return voce(1, Declinazione::InIa);
    }
    return voce(1, nome.declinazione);
}

Voci ChiediSingolareMaschile(const std::string& parola)
{
    const std::string tema = Tronca(parola, 1);
    const bool comeOttimista = tema.ends_with("ist");
    const auto probabile =
        !comeOttimista && parola.ends_with('e') ? SingolareAggettivo::InE : SingolareAggettivo::InA;

    Parla("Singolare maschile:");
    using enum SingolareAggettivo;
    const std::optional<SingolareAggettivo> singolare =
        Scegli<SingolareAggettivo>("singolare maschile dell'aggettivo: " + parola,
                                   {{VoceSe(comeOttimista, tema + 'a'), InA},
                                    {VoceSe(FinisceIn(tema, {"c", "g"}), tema + "io"), InIo},
                                    {tema + 'o', InO},
                                    {tema + 'e', InE}},
                                   probabile);
    if (!singolare)
        return {};

    switch (*singolare) {
    case SingolareAggettivo::InA:
        return {{tema, Paradigma::ComuneInA}};
    case SingolareAggettivo::InIo:
        // The i belongs to the stem: "grigi" is cut to "grig" and stored as "grigi", for "grigio".
        return {{tema + 'i', Paradigma::AggettivoInO}};
    case SingolareAggettivo::InO:
        return {{tema, Paradigma::AggettivoInO}};
    case SingolareAggettivo::InE:
        break;
    }
    return {{tema, Paradigma::AggettivoInE}};
}

} // namespace

Voci ChiediNomeComune(std::string parola)
{
    const std::optional<SceltaGenere> genere = ChiediGenere(parola);
    if (!genere)
        return {};
    // "artista" and "artisti" both give "artist", and no other question is asked.
    if (genere == SceltaGenere::Entrambi)
        return {{Tronca(parola, 1), Paradigma::ComuneInA}};

    Nome nome{std::move(parola), genere == SceltaGenere::Femminile};
    if (const std::optional<Declinazione> declinazione = DeclinazioneEvidente(nome)) {
        nome.declinazione = *declinazione;
        return {VoceDelNome(nome)};
    }
    const std::optional<Nome> singolare = ChiediSingolare(nome);
    return singolare ? Voci{VoceDelNome(*singolare)} : Voci();
}

Voci ChiediNomeProprio(const std::string& parola)
{
    // A proper noun is stored whole, so its ending serves just to choose the proposed gender.
    const auto probabile =
        FinisceIn(parola, {"a", "à"_it, "zione"}) ? SceltaGenere::Femminile : SceltaGenere::Maschile;
    const std::optional<SceltaGenere> genere = Scegli<SceltaGenere>(
        "genere del nome proprio " + parola,
        {{"Maschile", SceltaGenere::Maschile}, {"Femminile", SceltaGenere::Femminile}}, probabile);
    if (!genere)
        return {};
    const bool femminile = genere == SceltaGenere::Femminile;
    return {{parola, femminile ? Paradigma::ProprioFemminile : Paradigma::ProprioMaschile}};
}

Voci ChiediAggettivo(const std::string& parola)
{
    // Tested before the endings in e and i, so "bianche" gives "bianc" without a question.
    if (TemaIn(parola, {"ch", "gh"}))
        return {{Tronca(parola, 2), Paradigma::AggettivoInO}};
    if (FinisceIn(parola, {"a", "o"}))
        return {
            {Tronca(parola, 1), parola.ends_with("ista") ? Paradigma::ComuneInA : Paradigma::AggettivoInO}};
    if (FinisceIn(parola, {"e", "i"}))
        return ChiediSingolareMaschile(parola);
    // What is left, such as "blu", has no ending to cut and is stored whole.
    return {{parola, Paradigma::AggettivoInvariabile}};
}

} // namespace zelto::corvant
