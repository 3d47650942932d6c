#include "corvant/spelling/suggestions.h"

#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/words.h"
#include "lib/field/word_commands.h"
#include "lib/input/keyboard.h"
#include "lib/text/accents.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_set>

namespace zelto::corvant {
namespace {

constexpr int tentativiMassimi = 100;
constexpr std::string_view alfabeto = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view vocaliAccentate = "àèéìòóù"_it;

bool TastoPremuto()
{
    if (!tastiInAttesa.empty())
        return true;
    const std::optional<TastoGrezzo> tasto = TastoDuranteLavoro();
    if (tasto)
        AccodaTasti(*tasto);
    return tasto.has_value();
}

std::string Sostituito(std::string_view parola, Limiti tratto, std::string_view nuovo)
{
    return Tratto(parola, 1, tratto.inizio - 1) + nuovo + parola.substr(tratto.fine);
}

// The words that a list of alternatives for that stretch makes.
void AggiungiCandidati(std::vector<std::string>& candidati, std::string_view parola, Limiti tratto,
                       std::string_view alternative)
{
    const bool inFondo = tratto.fine == Lunghezza(parola);
    while (!alternative.empty()) {
        const std::size_t spazio = std::min(alternative.find(' '), alternative.size());
        const std::string_view alternativa = alternative.substr(0, spazio);
        alternative.remove_prefix(std::min(spazio + 1, alternative.size()));
        if (alternativa.empty())
            continue;
        if (alternativa == ogniLettera) {
            const Limiti ultimo{tratto.fine, tratto.fine};
            for (const char lettera : alfabeto + (inFondo ? vocaliAccentate : ""))
                candidati.push_back(Sostituito(parola, ultimo, {&lettera, 1}));
            candidati.push_back(Sostituito(parola, ultimo, {}));
        } else if (inFondo || alternativa.size() > 1 || !Contiene(vocaliAccentate, alternativa)) {
            candidati.push_back(Sostituito(parola, tratto, alternativa == nessunaLettera ? "" : alternativa));
        }
    }
}

// One search, whose levels share the count of tries. A level goes on from a position beyond its caller's, and
// none lies past the width of a stem, so there are few of them.
class Ricerca {
public:
    Ricerca(const FileParole& dizionario, const TabellaCorrezioni& tabella)
        : dizionario_(dizionario), tabella_(tabella)
    {
    }

    const std::string& Proposta() const { return proposta_; }

    // From where the word goes wrong to its end, then backwards.
    void Esplora(std::string_view parola, int da)
    {
        const int sospetta = PosizioneSospetta(parola, da);
        const int partenza = std::max(sospetta, da);
        Livello livello{.parola = parola, .conMigliore = sospetta > 1};
        for (int posizione = partenza; posizione <= Lunghezza(parola) && !Finita(); ++posizione)
            ProvaPosizione(livello, posizione);
        for (int posizione = partenza - 1; posizione >= da && !Finita(); --posizione)
            ProvaPosizione(livello, posizione);
    }

private:
    struct Livello {
        std::string_view parola;
        bool conMigliore = false;
        std::string migliore; // the unknown candidate that looks most like a stem
        int accordo = 0;
    };

    bool Finita() const { return !proposta_.empty() || tentativi_ >= tentativiMassimi || interrotta_; }

    // 0 when there is no hint.
    int PosizioneSospetta(std::string_view parola, int da) const
    {
        constexpr int lunghezzaMinima = 4;
        const bool minuscole = Codice(CarattereA(parola, da)) > 'Z';
        for (int posizione = da + 1; posizione <= Lunghezza(parola); ++posizione) {
            const char carattere = CarattereA(parola, posizione);
            if (carattere == (minuscole ? Maiuscola(carattere) : Minuscola(carattere)))
                return posizione;
        }
        const int divergenza =
            Lunghezza(parola) < lunghezzaMinima ? 0 : PrefissoComune(dizionario_, parola).divergenza;
        return divergenza == 0 ? 0 : std::max(divergenza, da);
    }

    void ProvaPosizione(Livello& livello, int posizione)
    {
        const std::string_view parola = livello.parola;
        std::vector<std::string> candidati;
        AggiungiCandidati(candidati, parola, {posizione, posizione},
                          tabella_.CercaCarattere(CarattereA(parola, posizione)));
        if (posizione > 1) {
            AggiungiCandidati(candidati, parola, {posizione - 1, posizione},
                              tabella_.CercaCoppia(Tratto(parola, posizione - 1, posizione)));
        }

        for (const std::string& candidato : candidati) {
            if (!candidato.empty() && !Finita())
                Prova(livello, candidato);
        }
        if (livello.accordo > posizione && !Finita())
            Esplora(livello.migliore, livello.accordo);
    }

    void Prova(Livello& livello, const std::string& candidato)
    {
        interrotta_ = TastoPremuto();
        if (interrotta_)
            return;
        if (!ParolaImplausibile(candidato)) {
            if (ParolaScritta(dizionario_, candidato)) {
                proposta_ = candidato;
                return;
            }
            ++tentativi_;
        }

        const int accordo = livello.conMigliore ? PrefissoComune(dizionario_, candidato).divergenza : 0;
        if (accordo > livello.accordo) {
            livello.migliore = candidato;
            livello.accordo = accordo;
        }
    }

    const FileParole& dizionario_;
    const TabellaCorrezioni& tabella_;
    std::string proposta_;
    int tentativi_ = 0;
    bool interrotta_ = false;
};

// The last resort: one edit where the word parts from the stem that is most like it.
std::string ImitaVicina(const FileParole& dizionario, std::string_view parola)
{
    constexpr int divergenzaMinima = 5;
    const auto [dove, record] = PrefissoComune(dizionario, parola);
    if (dove < divergenzaMinima || dove > RecordParola::larghezzaRadice)
        return {};

    const std::string_view lettera = Tratto(dizionario.Radice(record), dove, dove);
    for (const std::string& candidato :
         {Sostituito(parola, {dove, dove}, lettera), Sostituito(parola, {dove, dove}, {}),
          Sostituito(parola, {dove, dove - 1}, lettera)}) {
        if (ParolaScritta(dizionario, candidato))
            return candidato;
    }
    return {};
}

class Divisore {
public:
    explicit Divisore(const FileParole& dizionario) : dizionario_(dizionario) {}

    // Every text that it is asked about is a tail of one word, so its length tells it apart.
    const std::string& Divisa(std::string_view coda)
    {
        if (!divise_.contains(coda.size()))
            divise_.emplace(coda.size(), Cerca(coda));
        return divise_.at(coda.size());
    }

private:
    // The dictionary knows the letters by themselves, but any word at all could be split into those.
    bool Parte(std::string_view testo) const
    {
        const bool solaLettera =
            testo.size() == 1 && LetteraAscii(testo.front()) && !Contiene("aeio", Minuscola(testo.front()));
        return !solaLettera && ParolaScritta(dizionario_, testo);
    }

    static std::string Unite(std::string_view prima, std::string_view seconda)
    {
        // An elided word is written against the next one.
        if (prima.back() == '\'')
            return prima + seconda;
        if (!Contiene(".!?", prima.back()))
            return prima + ' ' + seconda;
        const std::string_view iniziale = seconda.substr(0, 1);
        const bool sola = PrimaDi(seconda, ' ') == iniziale;
        return prima + ' ' + (sola ? TrasformaParola(iniziale) : Maiuscole(iniziale)) + seconda.substr(1);
    }

    // A piece that the checker would reject, which Enter would write into the text, is no help.
    std::string Cerca(std::string_view parola)
    {
        for (int taglio = Lunghezza(parola) - 1; taglio >= 1 && !TastoPremuto(); --taglio) {
            const std::string_view prima = parola.substr(0, taglio);
            const std::string_view resto = parola.substr(taglio);
            if (!Parte(prima))
                continue;
            const std::string_view seconda = Parte(resto) ? resto : Divisa(resto);
            if (!seconda.empty())
                return Unite(prima, seconda);
        }
        return {};
    }

    const FileParole& dizionario_;
    std::map<std::size_t, std::string> divise_;
};

// The likely slips of a word, and the words that they would have been made of. A slip costs about as much as
// it is rare: a doubled or a lost accent little, a letter of no likeness to its neighbours more. One unit of
// cost weighs as much as a word being that many times rarer.
class Scelta {
    struct Candidato {
        std::size_t inizio = 0; // in testi_
        std::size_t lunghezza = 0;
        double costo = 0;
    };

public:
    Scelta(const Lessico& lessico, std::string_view parola)
        : lessico_(lessico), parola_(parola), premioMassimo_(std::log1p(lessico.frequenze.Massimo()))
    {
    }

    const std::string& Migliore() const { return migliore_; }
    bool Interrotta() const { return interrotta_; }

    // The candidates are looked up from the one that could score best: how common a word is costs less to
    // learn than whether it is one, and a slip is seldom a common word. The first known word of one piece
    // wins outright, and those of several must beat it.
    void ProvaTutte(bool conDivisione)
    {
        // A split is weighed before them: it takes few lookups, and those candidates that could not beat it
        // are never looked up. Its score and a word's cannot be equal, the cost of a blank being none of a
        // slip's.
        if (conDivisione) {
            const std::string divisa = DividiParole(lessico_.dizionario, parola_);
            Valuta(divisa, costoSpazio * static_cast<double>(std::ranges::count(divisa, ' ')));
            interrotta_ = interrotta_ || !tastiInAttesa.empty();
        }
        const std::size_t previsti = alfabeto.size() * (parola_.size() + 2) * 2;
        candidati_.reserve(previsti);
        testi_.reserve(previsti * (parola_.size() + 1));
        ProvaAccenti();
        ProvaMaiuscola();
        ProvaApostrofi();
        ProvaScambi();
        ProvaLettere();
        ProvaTabella();
        // By estimate, and of equal ones in the order made; of a candidate that several slips make, the
        // cheapest comes first.
        std::vector<std::pair<double, std::size_t>> ordine;
        ordine.reserve(candidati_.size());
        for (std::size_t indice = 0; indice < candidati_.size(); ++indice)
            ordine.emplace_back(Stima(Testo(candidati_[indice]), candidati_[indice].costo), indice);
        // Most are never reached, so they are taken off a heap rather than sorted.
        std::ranges::make_heap(ordine, std::ranges::greater{});
        for (auto fine = ordine.end(); fine != ordine.begin(); --fine) {
            std::ranges::pop_heap(ordine.begin(), fine, std::ranges::greater{});
            const auto [stima, indice] = *(fine - 1);
            if (interrotta_ || stima >= punteggio_)
                break;
            const std::string_view candidato = Testo(candidati_[indice]);
            if (provati_.insert(candidato).second)
                Valuta(candidato, candidati_[indice].costo);
        }
    }

private:
    static constexpr double pesoUnita = 3;
    static constexpr double costoAccento = 0.5; // put or turned: who wrote one, or none, meant one
    static constexpr double costoSenzaAccento = 1.75;
    static constexpr double costoSenzaAccentoLunga = 2.5; // from a word of several syllables
    static constexpr double costoApostrofo = 1;
    static constexpr double costoScambio = 1;
    static constexpr double costoDoppia = 1;
    static constexpr double costoDoppiaTolta = 1.25;
    static constexpr double costoAcca = 1.5;
    static constexpr double costoMaiuscola = 1.5;
    static constexpr double costoCoppia = 1.5;
    static constexpr double costoLettera = 2;
    static constexpr double costoTabella = 2;
    static constexpr double costoQualsiasi = 3;
    static constexpr double costoSpazio = 2.5;

    int Ultima() const { return Lunghezza(parola_); }

    static bool LetteraMaiuscola(char carattere) { return Minuscola(carattere) != carattere; }

    // The full stop of "casa.Bella" is no slip: a split puts it right.
    static bool Lettera(char carattere) { return LetteraAscii(carattere) || SenzaAccento(carattere); }

    static bool Vocale(char carattere)
    {
        return Contiene("aeiouAEIOU", carattere) || SenzaAccento(carattere);
    }

    // Put, turned and taken at the end, where Italian writes them. It writes one at the end of a longer word
    // only where the voice falls there, so who wrote "comè" meant it, and left out an apostrophe: an accent
    // too many is the slip of "quì" and "fà".
    void ProvaAccenti()
    {
        const char ultima = parola_.back();
        const std::optional<char> semplice = Contiene("aeiou", ultima) ? ultima : SenzaAccento(ultima);
        if (!semplice)
            return;
        const std::string_view radice = std::string_view(parola_).substr(0, parola_.size() - 1);
        const std::map<char, std::string_view> accentate{
            {'a', "à"_it}, {'e', "èé"_it}, {'i', "ì"_it}, {'o', "ò"_it}, {'u', "ù"_it}};
        for (const char& accentata : accentate.at(*semplice))
            Prova(radice, {&accentata, 1}, {}, costoAccento);
        const std::string_view primeSillabe = radice.substr(0, radice.find_last_not_of("aeiouAEIOU") + 1);
        Prova(radice, {&*semplice, 1}, {},
              std::ranges::any_of(primeSillabe, Vocale) ? costoSenzaAccentoLunga : costoSenzaAccento);
    }

    // "roma" and "milano" are names written small, which the checker takes only with their capital.
    void ProvaMaiuscola()
    {
        if (ClasseMaiuscole(parola_) == Capitali::Nessuna)
            Prova(MaiuscolaIniziale(parola_), costoMaiuscola);
    }

    // "cè", "dovè", "daccordo" and "lerrore" lack one; "pò" has an accent for one.
    void ProvaApostrofi()
    {
        constexpr int elisioneMassima = 6;
        if (parola_.find('\'') != std::string::npos) {
            std::string senza = parola_;
            std::erase(senza, '\'');
            Prova(senza, costoApostrofo);
            return;
        }
        // Who wrote "dovè" wrote the verb, and an accent before all else.
        const bool verbo = parola_.ends_with("è"_it) && Ultima() > 1;
        const std::string_view parola = parola_;
        for (int dopo = 1; dopo < std::min(Ultima(), elisioneMassima + 1); ++dopo) {
            const std::string_view prima = parola.substr(0, dopo);
            const std::string_view resto = parola.substr(dopo);
            // Of "qualè" and "unaltro", Italian writes the two words apart.
            const bool aParte =
                DavantiAVocale(resto) && ElisioneScorretta(lessico_.dizionario, prima + '\'', resto);
            Prova(prima, aParte ? " " : "'", resto,
                  verbo && dopo + 1 == Ultima() ? costoAccento : costoApostrofo);
        }
        if (const std::optional<char> semplice = SenzaAccento(parola_.back())) {
            const std::array<char, 2> troncata{*semplice, '\''};
            Prova(parola.substr(0, parola.size() - 1), {troncata.data(), troncata.size()}, {},
                  costoApostrofo);
        }
    }

    void ProvaScambi()
    {
        const std::string_view parola = parola_;
        for (std::size_t posto = 0; posto + 1 < parola.size(); ++posto) {
            const std::array<char, 2> scambiate{parola[posto + 1], parola[posto]};
            if (Lettera(parola[posto]) && Lettera(parola[posto + 1]))
                Prova(parola.substr(0, posto), {scambiate.data(), scambiate.size()}, parola.substr(posto + 2),
                      costoScambio);
        }
    }

    // A letter put back anywhere, or one too many taken out. Of a double, of an h, cheaply.
    void ProvaLettere()
    {
        const std::string_view parola = parola_;
        const bool maiuscole = ClasseMaiuscole(parola_) == Capitali::Tutte;
        const std::string lettere = maiuscole ? Maiuscole(alfabeto) : std::string(alfabeto);
        for (std::size_t posto = 0; posto <= parola_.size() && !interrotta_; ++posto) {
            const char prima = posto > 0 ? parola_[posto - 1] : '\0';
            const char dopo = posto < parola_.size() ? parola_[posto] : '\0';
            for (const char lettera : lettere) {
                const double costo = lettera == prima || lettera == dopo ? costoDoppia
                                     : Minuscola(lettera) == 'h'         ? costoAcca
                                                                         : costoLettera;
                Prova(parola.substr(0, posto), {&lettera, 1}, parola.substr(posto), costo);
            }
            if (posto < parola_.size() && Lettera(dopo)) {
                const double costo = dopo == prima || dopo == CarattereA(parola_, static_cast<int>(posto) + 2)
                                         ? costoDoppiaTolta
                                     : Minuscola(dopo) == 'h' ? costoAcca
                                                              : costoLettera;
                Prova(parola.substr(0, posto), {}, parola.substr(posto + 1), costo);
            }
        }
        for (const char& accentata : vocaliAccentate)
            Prova(parola, {&accentata, 1}, {}, costoLettera);
    }

    // What the table says of each character and pair: the keys beside it, and the slips of the device.
    void ProvaTabella()
    {
        for (int posizione = 1; posizione <= Ultima() && !interrotta_; ++posizione) {
            ProvaAlternative({posizione, posizione},
                             lessico_.tabella.CercaCarattere(CarattereA(parola_, posizione)), costoTabella);
            if (posizione > 1) {
                ProvaAlternative({posizione - 1, posizione},
                                 lessico_.tabella.CercaCoppia(Tratto(parola_, posizione - 1, posizione)),
                                 costoCoppia);
            }
        }
    }

    void ProvaAlternative(Limiti tratto, std::string_view alternative, double costo)
    {
        std::vector<std::string> candidati;
        AggiungiCandidati(candidati, parola_, tratto, alternative);
        const bool qualsiasi = Contiene(alternative, ogniLettera);
        for (const std::string& candidato : candidati)
            Prova(candidato, qualsiasi ? costoQualsiasi : costo);
    }

    // The score of a word of one piece; the best that one of several could have, were they the commonest.
    double Stima(std::string_view candidato, double costo) const
    {
        const bool unaParola = std::ranges::none_of(
            candidato, [](char carattere) { return carattere == ' ' || carattere == '\''; });
        return pesoUnita * costo - (unaParola ? std::log1p(Frequenza(candidato)) : premioMassimo_);
    }

    // Most candidates are already written as the dictionary spells them, and need no copy.
    int Frequenza(std::string_view parola) const
    {
        const bool normale = !parola.empty() && parola.back() != '\'' &&
                             !Contiene("ÀÈÉÌÒÙ"_it, parola.back()) &&
                             std::ranges::none_of(parola, LetteraMaiuscola);
        if (normale)
            return lessico_.frequenze.Conto(parola);
        return lessico_.frequenze.Conto(FormaNormale(parola));
    }

    // The candidate made of these pieces. One letter is too common a word to be taken for what a longer one
    // meant.
    void Prova(std::string_view prima, std::string_view nuovo, std::string_view dopo, double costo)
    {
        const std::size_t lunghezza = prima.size() + nuovo.size() + dopo.size();
        if (lunghezza <= 1 && parola_.size() != 1)
            return;
        const std::size_t inizio = testi_.size();
        testi_.append(prima).append(nuovo).append(dopo);
        if (std::string_view(testi_).substr(inizio) == parola_)
            testi_.resize(inizio);
        else
            candidati_.push_back({inizio, lunghezza, costo});
    }

    void Prova(std::string_view candidato, double costo) { Prova(candidato, {}, {}, costo); }

    std::string_view Testo(const Candidato& candidato) const
    {
        return std::string_view(testi_).substr(candidato.inizio, candidato.lunghezza);
    }

    void Valuta(std::string_view candidato, double costo)
    {
        constexpr int tastoOgni = 16;
        if (candidato.empty())
            return;
        if (++valutati_ % tastoOgni == 0 && TastoPremuto()) {
            interrotta_ = true;
            return;
        }
        const std::optional<int> conto = Conto(candidato);
        if (!conto)
            return;
        const double punteggio = pesoUnita * costo - std::log1p(*conto);
        if (punteggio < punteggio_) {
            punteggio_ = punteggio;
            migliore_ = std::string(candidato);
        }
    }

    // Nothing for a candidate that is not one or more words that the checker takes; else how often the
    // rarest of them is used.
    std::optional<int> Conto(std::string_view candidato) const
    {
        std::optional<int> conto;
        while (!candidato.empty()) {
            const std::size_t fine = std::min(candidato.find(' '), candidato.find('\''));
            const std::size_t lunghezza = fine == std::string_view::npos ? candidato.size() : fine + 1;
            const std::string_view parte = candidato.substr(0, lunghezza);
            candidato.remove_prefix(lunghezza);
            if (parte.ends_with('\'') && !candidato.empty() && !Elisione(parte, candidato))
                return std::nullopt;
            const std::string_view parola = parte.ends_with(' ') ? parte.substr(0, parte.size() - 1) : parte;
            // Looks are no judge here: "installato" and "password" would fail them.
            if (!ParolaScritta(lessico_.dizionario, parola))
                return std::nullopt;
            const int questo = Frequenza(parola);
            conto = std::min(conto.value_or(questo), questo);
        }
        return conto;
    }

    // An elided word before a vowel or an h, as in "l'altra"; not a truncation such as "po'", nor a stressed
    // vowel written with an apostrophe, nor an elision that Italian does not write, as in "un'altro".
    bool Elisione(std::string_view elisa, std::string_view seguito) const
    {
        const std::string forma = FormaNormale(elisa);
        return forma.ends_with('\'') && forma != "po'" && forma != "mo'" && DavantiAVocale(seguito) &&
               !ElisioneScorretta(lessico_.dizionario, elisa, seguito.substr(0, seguito.find_first_of(" '")));
    }

    static bool DavantiAVocale(std::string_view seguito)
    {
        const char iniziale = Minuscola(seguito.front());
        return Contiene("aeiouh", iniziale) || SenzaAccento(iniziale);
    }

    const Lessico& lessico_;
    std::string parola_;
    std::vector<Candidato> candidati_;
    std::string
        testi_; // the candidates' letters, one after the other, so that none needs a string of its own
    std::unordered_set<std::string_view> provati_; // of testi_, which no longer grows
    int valutati_ = 0;
    double premioMassimo_;
    std::string migliore_;
    double punteggio_ = std::numeric_limits<double>::infinity();
    bool interrotta_ = false;
};

bool NomeDelGenere(Classe classe, Genere genere)
{
    return classe != Classe::Sconosciuta && !Verbale(classe) &&
           (genere == Genere::Qualsiasi || GenereClasse(classe) == genere);
}

std::string ConFinale(std::string parola, char finale)
{
    parola.back() = finale;
    return parola;
}

// The vowel that a word of that class calls for in place of this one.
std::optional<char> FinaleConcorde(char finale, Classe precedente)
{
    using enum Classe;
    const auto tra = [precedente](std::initializer_list<Classe> classi) {
        return std::ranges::find(classi, precedente) != classi.end();
    };
    if (Contiene("ia", finale) && tra({MaschileSingolare, ArticoloMaschile, ArticoloEliso}))
        return 'o';
    if (finale == 'e' && tra({MaschilePlurale, AggettivoFemminilePlurale, ArticoloMaschilePlurale,
                              ArticoloFemminilePlurale, Numero}))
        return 'i';
    if (finale == 'o' && tra({AggettivoFemminile, ArticoloFemminile}))
        return 'a';
    return std::nullopt;
}

std::string_view FinoAllUltimaLettera(std::string_view parola)
{
    while (!parola.empty() && !LetteraAscii(parola.back()) && !Contiene(vocaliAccentate, parola.back()))
        parola.remove_suffix(1);
    return parola;
}

} // namespace

std::string ProponiDaPosizione(const FileParole& dizionario, const TabellaCorrezioni& tabella,
                               std::string_view parola, int posizione)
{
    Ricerca ricerca(dizionario, tabella);
    ricerca.Esplora(parola, posizione);
    if (!ricerca.Proposta().empty() || !tastiInAttesa.empty() || posizione > 1)
        return ricerca.Proposta();
    return ImitaVicina(dizionario, parola);
}

std::string ScegliProposta(const Lessico& lessico, std::string_view parola, bool conDivisione)
{
    if (parola.empty())
        return {};
    Scelta scelta(lessico, parola);
    scelta.ProvaTutte(conDivisione);
    if (!scelta.Migliore().empty() || scelta.Interrotta() || !tastiInAttesa.empty())
        return scelta.Migliore();
    return ProponiDaPosizione(lessico.dizionario, lessico.tabella, parola);
}

Somiglianza PrefissoComune(const FileParole& dizionario, std::string_view parola)
{
    const std::string minuscola = Minuscole(parola);
    const int posto = dizionario.CercaParola(minuscola).Record();
    Somiglianza migliore;
    for (int record = std::max(posto - 1, 1); record <= posto + 1 && record < dizionario.Tutti().fine;
         ++record) {
        const std::string_view radice = dizionario.Radice(record);
        const int divergenza =
            static_cast<int>(std::ranges::mismatch(minuscola, radice).in1 - minuscola.begin()) + 1;
        if (divergenza > migliore.divergenza)
            migliore = {divergenza, record};
    }
    if (migliore.divergenza > Lunghezza(parola))
        migliore.divergenza = 0;
    return migliore;
}

std::string DividiParole(const FileParole& dizionario, std::string_view parola)
{
    const std::string divisa = Divisore(dizionario).Divisa(parola);
    return tastiInAttesa.empty() ? divisa : std::string();
}

std::optional<std::string> FormaConcordante(const FileParole& dizionario, std::string parola, Genere genere)
{
    constexpr std::string_view giro = "aeoa"; // each vowel gives way to the next
    for (std::size_t tentativo = 1; tentativo < giro.size(); ++tentativo) {
        const Classe classe = AnalizzaParola(dizionario, parola);
        if (NomeDelGenere(classe, genere))
            return parola;

        const std::size_t vocale = giro.find(CarattereA(parola, Lunghezza(parola)));
        if (vocale == std::string_view::npos)
            break;
        if (classe != Classe::Sconosciuta && !parola.ends_with('a')) {
            const std::string inA = ConFinale(parola, 'a');
            const bool meglioInA = parola.ends_with('o') && genere != Genere::Qualsiasi &&
                                   NomeDelGenere(AnalizzaParola(dizionario, inA), genere);
            return meglioInA ? inA : parola;
        }
        parola.back() = giro[vocale + 1];
    }
    return std::nullopt;
}

std::string Concorda(const FileParole& dizionario, std::string_view proposta, std::string_view errata,
                     std::string_view precedente)
{
    const std::string lettere(FinoAllUltimaLettera(proposta));
    if (lettere.empty() || precedente.empty() || FinoAllUltimaLettera(errata).ends_with(lettere.back()))
        return std::string(proposta);

    const std::string articolo = Minuscole(precedente);
    std::optional<std::string> concorde;
    if (articolo == "l'" || articolo == "il") {
        concorde =
            FormaConcordante(dizionario, lettere, articolo == "il" ? Genere::Maschile : Genere::Qualsiasi);
    } else if (const auto finale = FinaleConcorde(lettere.back(), AnalizzaParola(dizionario, articolo));
               finale && ParolaNota(dizionario, ConFinale(lettere, *finale))) {
        concorde = ConFinale(lettere, *finale);
    }
    return concorde.value_or(lettere) + proposta.substr(lettere.size());
}

} // namespace zelto::corvant
