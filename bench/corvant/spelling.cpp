// The spelling checker beside hunspell, on the Italian prose of the package debian-reference-it: what each
// accepts, how fast, and how often its suggestion is the word that was meant.
#include "bench/corvant/italian.h"
#include "bench/support/report.h"
#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/spelling_files.h"
#include "corvant/spelling/suggestions.h"
#include "corvant/spelling/tokenizer.h"
#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/text/accents.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <random>

namespace {

using namespace zelto;
using namespace zelto::corvant;
using bench::Reference;
using bench::Words;

constexpr const char* prosePath = "/usr/share/debian-reference/debian-reference.it.txt.gz";
constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";
constexpr int typoCount = 20'000;
constexpr int slipCount = 400; // hunspell takes its time over each suggestion

// The text goes through the checker's own tokenizer, so one of hunspell's words may be several
// here, and each must be known. A text in which the tokenizer finds no word is accepted.
bool Accepts(const FileParole& dictionary, std::string_view text)
{
    for (int position = 1; const auto word = RaccoltaParola(text, position).ProssimaParola();) {
        if (!ParolaNota(dictionary, SenzaAccenti(word->testo)))
            return false;
        position = word->dopo;
    }
    return true;
}

// A repeated word counts each time, so the share is that of running prose. The list must not be
// empty, as its size is the divisor.
double AcceptedShare(const FileParole& dictionary, const Words& words)
{
    const auto accepted =
        std::ranges::count_if(words, [&](const auto& word) { return Accepts(dictionary, word); });
    return 100.0 * static_cast<double>(accepted) / static_cast<double>(words.size());
}

enum class Slip { Neighbour, Extra, Omitted, Swapped, AnyLetter };

// The fixed seed makes a run repeatable on the same prose. All draws come from one generator, so
// adding or moving a call changes every slip drawn after it.
class Typist {
public:
    // Slips fall on the words of four or more plain lower-case letters, as often as the prose has them.
    explicit Typist(Words words) : words_(std::move(words))
    {
        // In code page 850 a letter is one byte, accented or not, so size() counts letters and
        // Mistype can edit single bytes.
        std::erase_if(words_, [](const std::string& word) {
            return word.size() < 4 || word.find_first_not_of(alphabet + "àèéìòù"_it) != std::string::npos;
        });
    }

    const std::string& NextWord() { return words_[random_() % words_.size()]; }

    std::string Mistype(std::string word, Slip slip)
    {
        // A swap needs a letter after the place, so the last one is left out: "casa" gives places
        // 0 to 2 for a swap, 0 to 3 otherwise.
        const std::size_t place = random_() % (word.size() - (slip == Slip::Swapped ? 1 : 0));
        switch (slip) {
        case Slip::Neighbour:
            return word.replace(place, 1, 1, Pick(bench::Neighbours(word[place])));
        case Slip::Extra:
            // The new letter goes before or after the one at the place, and may double it. At the
            // 's' of "casa", a 'd' gives "cadsa" or "casda".
            return word.insert(place + random_() % 2, 1, Pick(bench::Neighbours(word[place]) + word[place]));
        case Slip::Omitted:
            return word.erase(place, 1);
        case Slip::Swapped:
            std::swap(word[place], word[place + 1]);
            return word;
        case Slip::AnyLetter:
            break;
        }
        // The letter drawn may be the one already there, so the word can come back unchanged;
        // Compare sifts such typos out afterwards.
        return word.replace(place, 1, 1, Pick(alphabet));
    }

private:
    // The view may be of a temporary string, which lives until the caller's full expression ends;
    // only a copy of one letter leaves here. An empty view would divide by zero.
    char Pick(std::string_view letters) { return letters[random_() % letters.size()]; }

    Words words_;
    std::mt19937 random_{1};
};

void CompareSuggestions(const FileOrtografia& files, const Reference& reference, Typist& typist, Slip slip,
                        const std::string& name)
{
    // The two lists run in step: typed[i] is the slip made from meant[i].
    Words meant;
    Words typed;
    for (int i = 0; i < slipCount; ++i) {
        meant.push_back(typist.NextWord());
        typed.push_back(typist.Mistype(meant.back(), slip));
    }

    const auto suggestions = reference.Suggest(typed);
    double slips = 0;
    int ours = 0;
    int theirs = 0;
    for (int i = 0; i < slipCount; ++i) {
        // A slip that hunspell accepts, such as one that makes another real word, counts for
        // neither side.
        if (!suggestions.contains(typed[i]))
            continue;
        ++slips;
        theirs += suggestions.at(typed[i]) == meant[i];
        // The checker offers nothing for a word that it accepts, so a proposal counts only where
        // our dictionary rejects the slip.
        ours += !Accepts(files.dizionario, typed[i]) &&
                ScegliProposta(files.PerProposte(), typed[i], true) == meant[i];
    }

    std::cout << "right suggestion, " << name << ": " << 100 * ours / slips << " %, reference "
              << 100 * theirs / slips << " %";
    // Only this kind of slip has a target, and a tie misses it.
    if (slip == Slip::Neighbour)
        std::cout << ", target above the reference" << (ours > theirs ? ", met" : ", MISSED");
    std::cout << std::endl;
}

// Ours is all that a caller waits for: the hand-over, the start of CORVANT, its files and the check.
void CompareStart(const Reference& reference)
{
    constexpr int runs = 15;
    const auto check = [] {
        if (!EseguiProgramma(programma::corvant, codice::corvant::correggiTesto, "casa").eseguito)
            throw std::runtime_error("CORVANT does not run");
    };
    // Written before the timing starts, so that hunspell's time holds only its own run.
    reference.Give({"casa"});
    bench::ReportRatio("one word from process start", bench::Time(check, runs),
                       bench::Time([&] { reference.Run("-l"); }, runs), 0.2);
}

void Compare()
{
    const Reference reference;
    test::Machine machine;
    machine.Attach();
    AvviaProgramma("PROVA");
    CompareStart(reference);

    const FileOrtografia& files = ApriFileOrtografia(TipoTabella::Tastiera, {});

    const Words prose = bench::ProseWords(bench::Output({"gzip", "--decompress", "--stdout", prosePath}));
    // Repeats are kept, so common words weigh more, both in the share below and in what the typist
    // draws.
    const Words correct = reference.Sift(prose, true);
    bench::ReportLimit("rejected of the " + std::to_string(correct.size()) + " words that it accepts",
                       100 - AcceptedShare(files.dizionario, correct), 1, "%");

    Typist typist(correct);
    Words typos;
    for (int i = 0; i < typoCount; ++i) {
        constexpr std::array slips{Slip::AnyLetter, Slip::Neighbour, Slip::Extra, Slip::Omitted};
        // The kinds take turns, 5'000 typos of each; the swap is tried only in the suggestions
        // below.
        typos.push_back(typist.Mistype(typist.NextWord(), slips[i % slips.size()]));
    }
    // Some slips make another real word or leave the word as it was. Keeping only those that
    // hunspell rejects leaves typos that ought to be refused.
    typos = reference.Sift(typos, false);
    bench::ReportLimit("accepted of the " + std::to_string(typos.size()) + " typos that it rejects",
                       AcceptedShare(files.dizionario, typos), 3, "%");

    // The sifting above left the typos in hunspell's input file, so the prose must be written
    // again before the timed run.
    reference.Give(prose);
    // Our dictionary is loaded anew inside the timed call, because hunspell loads its own at each
    // start. The share itself is thrown away.
    bench::ReportRatio("load and check " + std::to_string(prose.size()) + " words",
                       bench::Time([&] { AcceptedShare(CaricaParole(FileDizionario()), prose); }),
                       bench::Time([&] { reference.Run("-l"); }), 0.2);

    std::cout << std::fixed << std::setprecision(1);
    CompareSuggestions(files, reference, typist, Slip::Neighbour, "neighbouring key");
    CompareSuggestions(files, reference, typist, Slip::Extra, "extra letter");
    CompareSuggestions(files, reference, typist, Slip::Omitted, "omitted letter");
    CompareSuggestions(files, reference, typist, Slip::Swapped, "swapped letters");
}

} // namespace

int main()
{
    // A failing host command or a CORVANT that does not run ends here with status 1, whereas a
    // MISSED from CompareSuggestions is only printed.
    try {
        Compare();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
