#include "corvant/spelling/suggestions.h"

#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/words.h"
#include "lib/field/word_commands.h"
#include "lib/input/keyboard.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <map>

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
    for (const std::string& alternativa : Dividi(RiduciSpazi(alternative), ' ')) {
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

    std::string Cerca(std::string_view parola)
    {
        constexpr int prefissoMinimo = 4;
        int piuLungo = 0;
        for (int taglio = Lunghezza(parola) - 1; taglio >= 1 && !TastoPremuto(); --taglio) {
            const std::string_view prima = parola.substr(0, taglio);
            const std::string_view resto = parola.substr(taglio);
            if (!Parte(prima))
                continue;
            piuLungo = std::max(piuLungo, taglio);
            const std::string_view seconda = Parte(resto) ? resto : Divisa(resto);
            if (!seconda.empty())
                return Unite(prima, seconda);
        }

        // A long word at the start is worth cutting off, whatever follows it.
        if (piuLungo < prefissoMinimo || 3 * piuLungo <= Lunghezza(parola))
            return {};
        return Unite(parola.substr(0, piuLungo), parola.substr(piuLungo));
    }

    const FileParole& dizionario_;
    std::map<std::size_t, std::string> divise_;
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
