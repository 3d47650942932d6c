// The one suggestion of the spelling checker beside hunspell's first, on the slips that Italians really make,
// class by class: how often it is the word that was meant, and how often it is another word, which Enter
// would accept. The words are those of Italian prose that no other benchmark reads, as often as the prose has
// them.
//
//   bench_slips            the figures
//   bench_slips --misses   and every slip that we do not put right, with what each of us offered
#include "bench/corvant/italian.h"
#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/spelling_files.h"
#include "corvant/spelling/suggestions.h"
#include "corvant/spelling/tokenizer.h"
#include "lib/frame/start_up.h"
#include "lib/text/accents.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iomanip>
#include <iostream>
#include <random>
#include <set>
#include <tuple>

namespace {

using namespace zelto;
using namespace zelto::corvant;
using bench::Words;

constexpr int slipCount = 300;       // of each class; hunspell takes its time over each suggestion
constexpr double leadOnTheSeen = 10; // points

// Plain text, and the text of HTML pages without their tags and entities.
std::string Prose()
{
    std::string text;
    for (const char* path : {"/usr/share/doc/maint-guide-it/maint-guide.it.txt.gz",
                             "/usr/share/developers-reference/it/developers-reference.txt.gz"})
        text += bench::Output({"gzip", "--decompress", "--stdout", path});
    const std::string page =
        bench::Output({"cat", "/usr/share/doc/debian-edu-doc-it/debian-edu-bookworm-manual.html"});
    for (bool inTag = false, inEntity = false; const char byte : page) {
        inTag = byte == '<' || (inTag && byte != '>');
        inEntity = byte == '&' || (inEntity && byte != ';' && byte != ' ');
        text += inTag || inEntity || byte == '>' || byte == ';' ? ' ' : byte;
    }
    return text;
}

bool Plain(const std::string& word)
{
    return word.find_first_not_of("abcdefghijklmnopqrstuvwxyz" + "àèéìòù"_it) == std::string::npos;
}

bool Vowel(char letter)
{
    return Contiene("aeiou", letter) || SenzaAccento(letter);
}

bool Consonant(char letter)
{
    return LetteraAscii(letter) && !Vowel(letter);
}

// One way of getting a word wrong, and the words that it can turn this one into.
struct Kind {
    std::string_view name;
    std::function<Words(const std::string&)> slips;
    std::string_view joint; // the kind works on two words in a row, with this between them
    bool elided = false;    // on words with an apostrophe
};

std::string Replaced(std::string word, std::size_t place, std::size_t length, std::string_view by)
{
    return word.replace(place, length, by);
}

// Every place where the word holds `from`, given `to` there.
void EachPlace(Words& slips, const std::string& word, std::string_view from, std::string_view to,
               std::function<bool(std::size_t)> where = nullptr)
{
    for (std::size_t place = word.find(from); place != std::string::npos;
         place = word.find(from, place + 1)) {
        if (!where || where(place))
            slips.push_back(Replaced(word, place, from.size(), to));
    }
}

Words WithoutBlank(const std::string& pair)
{
    return {PrimaDi(pair, ' ') + Dopo(pair, ' ')};
}

std::vector<Kind> Kinds()
{
    constexpr std::string_view stressed = "àèéìòù"_it;
    return {
        {"missing final accent",
         [=](const std::string& word) {
             const std::optional<char> plain = SenzaAccento(word.back());
             return plain && word.size() > 1 ? Words{word.substr(0, word.size() - 1) + *plain} : Words{};
         }},
        {"wrong final accent",
         [=](const std::string& word) {
             constexpr std::string_view other = "áéèíóú"_it;
             const std::size_t accent = stressed.find(word.back());
             return accent == std::string_view::npos || word.size() < 2
                        ? Words{}
                        : Words{word.substr(0, word.size() - 1) + other[accent]};
         }},
        {"single or double consonant",
         [](const std::string& word) {
             Words slips;
             for (std::size_t place = 1; place + 1 < word.size(); ++place) {
                 const char letter = word[place];
                 if (!Consonant(letter) || letter == 'h' || letter == 'q')
                     continue;
                 if (word[place + 1] == letter)
                     slips.push_back(Replaced(word, place, 2, {&letter, 1}));
                 else if (Vowel(word[place - 1]) && Vowel(word[place + 1]))
                     slips.push_back(Replaced(word, place, 1, std::string(2, letter)));
             }
             return slips;
         }},
        {"qu and cu",
         [](const std::string& word) {
             Words slips;
             EachPlace(slips, word, "cqu", "qu");
             EachPlace(slips, word, "qqu", "qu");
             const auto alone = [&](std::size_t place) {
                 return place == 0 || !Contiene("cq", word[place - 1]);
             };
             EachPlace(slips, word, "qu", "q", alone);
             EachPlace(slips, word, "qu", "cu", alone);
             EachPlace(slips, word, "cu", "qu",
                       [&](std::size_t place) { return place + 2 < word.size() && Vowel(word[place + 2]); });
             return slips;
         }},
        {"h dropped or added",
         [](const std::string& word) {
             Words slips;
             EachPlace(slips, word, "h", "");
             if (Vowel(word.front()))
                 slips.push_back('h' + word);
             return slips;
         }},
        {"omitted inner letter",
         [](const std::string& word) {
             Words slips;
             for (std::size_t place = 1; place + 1 < word.size(); ++place)
                 slips.push_back(Replaced(word, place, 1, ""));
             return slips;
         }},
        {"swapped neighbours",
         [](const std::string& word) {
             Words slips;
             for (std::size_t place = 0; place + 1 < word.size(); ++place) {
                 std::string slip = word;
                 std::swap(slip[place], slip[place + 1]);
                 if (slip != word)
                     slips.push_back(slip);
             }
             return slips;
         }},
        {"neighbouring key",
         [](const std::string& word) {
             Words slips;
             for (std::size_t place = 0; place < word.size(); ++place) {
                 for (const char key : bench::Neighbours(word[place])) {
                     if (key != word[place])
                         slips.push_back(Replaced(word, place, 1, {&key, 1}));
                 }
             }
             return slips;
         }},
        {"extra letter",
         [](const std::string& word) {
             Words slips;
             for (std::size_t place = 0; place < word.size(); ++place) {
                 for (const char key : bench::Neighbours(word[place]) + word[place]) {
                     slips.push_back(Replaced(word, place, 0, {&key, 1}));
                     slips.push_back(Replaced(word, place + 1, 0, {&key, 1}));
                 }
             }
             return slips;
         }},
        {"apostrophe left out",
         [](const std::string& word) {
             std::string slip = word;
             std::erase(slip, '\'');
             return Words{slip};
         },
         {},
         true},
        {"two words run together", WithoutBlank, " "},
        {"no blank after a full stop", WithoutBlank, ". "},
    };
}

// What the slip was, and what each of us offered for it.
struct Slip {
    std::string meant;
    std::string typed;
    std::string ours;
    std::string theirs;
};

// The words are sifted beforehand, so every word and every pair has a slip of the easy kinds.
class Typist {
public:
    explicit Typist(Words words) : words_(std::move(words)) {}

    // Slips of one kind on words drawn as often as the prose has them, each slipped once. Most kinds fall on
    // words of four letters or more; the accents fall on any word.
    Words Meant(const Kind& kind, Words& typed)
    {
        Words meant;
        for (int draw = 0; std::ssize(meant) < slipCount && draw < 1000 * slipCount; ++draw) {
            const std::size_t place = random_() % (words_.size() - 1);
            const bool pair = !kind.joint.empty();
            std::string word = words_[place];
            if (pair) {
                const std::string& next = words_[place + 1];
                if (!Plain(next) || next.size() < 2)
                    continue;
                word +=
                    kind.joint + (kind.joint == " " ? next : Maiuscole(next.substr(0, 1)) + next.substr(1));
            }
            std::string letters = words_[place];
            std::erase(letters, '\'');
            if (!Plain(letters) || kind.elided != (letters != words_[place]) ||
                (!kind.name.ends_with("accent") && !kind.elided && word.size() < 4))
                continue;
            const Words slips = kind.slips(word);
            if (slips.empty())
                continue;
            meant.push_back(word);
            typed.push_back(slips[random_() % slips.size()]);
        }
        return meant;
    }

private:
    Words words_;
    std::mt19937 random_{1};
};

// The search that took the first word that an edit made, and a split when there was none, as the checker
// had it before it chose among the words that one slip makes.
std::string EarlierProposal(const FileOrtografia& files, std::string_view word)
{
    if (const std::optional<char> plain = SenzaAccento(word.back())) {
        const std::string withoutAccent = word.substr(0, word.size() - 1) + *plain;
        if (ParolaNota(files.dizionario, withoutAccent))
            return withoutAccent;
    }
    const std::string proposal = ProponiDaPosizione(files.dizionario, files.tabella, word);
    return proposal.empty() ? DividiParole(files.dizionario, word) : proposal;
}

// The checker's proposal for the first word of the text that it does not know, empty when it knows them all.
std::string Proposal(const FileOrtografia& files, std::string_view text, bool earlier = false)
{
    for (int position = 1;
         const std::optional<Parola> word = RaccoltaParola(text, position).ProssimaParola();) {
        position = word->dopo;
        const std::string& written = word->testo;
        if (ParolaScritta(files.dizionario, SenzaAccenti(written) + (word->conPunto ? "." : "")))
            continue;
        if (written.size() == 1)
            return {};
        return earlier ? EarlierProposal(files, written) : ScegliProposta(files.PerProposte(), written, true);
    }
    return {};
}

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Of one suggestion, over every slip; the fastest of a few rounds, as the machine may be busy with others.
double Mean(const FileOrtografia& files, const Words& slips, bool earlier)
{
    constexpr int rounds = 3;
    Milliseconds fastest = Milliseconds::max();
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (const std::string& slip : slips)
            std::ignore = Proposal(files, slip, earlier); // only the time counts
        fastest = std::min<Milliseconds>(fastest, Clock::now() - start);
    }
    return fastest.count() / static_cast<double>(std::max<std::size_t>(slips.size(), 1));
}

struct Shares {
    double right = 0;
    double other = 0;
};

Shares Count(const std::vector<Slip>& slips, const std::string Slip::*offered)
{
    Shares shares;
    for (const Slip& slip : slips) {
        const std::string& word = slip.*offered;
        const bool right = Minuscole(word) == Minuscole(slip.meant);
        shares.right += right;
        shares.other += !right && !word.empty();
    }
    const auto total = static_cast<double>(std::max<std::size_t>(slips.size(), 1));
    return {100 * shares.right / total, 100 * shares.other / total};
}

const char* Verdict(bool met)
{
    return met ? ", met" : ", MISSED";
}

// With the target that the share of right suggestions must reach beside the reference's.
void Report(std::string_view name, const std::vector<Slip>& slips, double lead)
{
    const Shares ours = Count(slips, &Slip::ours);
    const Shares theirs = Count(slips, &Slip::theirs);
    std::cout << name << ", " << slips.size() << " slips: right " << ours.right << " %, reference "
              << theirs.right << " %" << Verdict(ours.right >= theirs.right + lead) << "; another word "
              << ours.other << " %, reference " << theirs.other << " %" << std::endl;
}

// A proposal of several words must hold none that the checker would reject in its turn.
bool OfWords(const FileOrtografia& files, const std::string& proposal)
{
    std::string words = proposal;
    std::ranges::replace(words, '\'', ' ');
    return std::ranges::all_of(Dividi(RiduciSpazi(words), ' '), [&](const std::string& word) {
        return word.empty() || ParolaScritta(files.dizionario, word) ||
               ParolaScritta(files.dizionario, word + '\'');
    });
}

void Compare(bool misses)
{
    const bench::Reference reference;
    test::Machine machine;
    machine.Attach();
    AvviaProgramma("PROVA");
    const FileOrtografia& files = ApriFileOrtografia(TipoTabella::Tastiera, {});

    const Words prose = bench::ProseWords(Prose());
    const std::set<std::string> distinct(prose.begin(), prose.end());
    const Words known = reference.Sift(Words(distinct.begin(), distinct.end()), true);
    const std::set<std::string> accepted(known.begin(), known.end());
    Words words = prose;
    std::erase_if(words, [&](const std::string& word) { return !accepted.contains(word); });

    Typist typist(words);
    std::vector<Kind> kinds = Kinds();
    std::vector<Words> meant;
    Words typed;
    for (const Kind& kind : kinds)
        meant.push_back(typist.Meant(kind, typed));
    const Clock::time_point referenceStart = Clock::now();
    const auto suggestions = reference.Suggest(typed);
    const Milliseconds referenceTime = Clock::now() - referenceStart;

    std::cout << std::fixed << std::setprecision(1);
    std::vector<Slip> all;
    std::vector<Slip> seen; // those that the reference rejects
    auto typing = typed.begin();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        std::vector<Slip> slips;
        for (const std::string& word : meant[kind]) {
            const std::string& slip = *typing++;
            // A slip that makes another word, or that hunspell lets by, is no slip to it; but hunspell takes
            // a full stop for the end of a word, and does not see a missing blank at all.
            const bool rejected = suggestions.contains(slip);
            if (!rejected && kinds[kind].joint != ". ")
                continue;
            slips.push_back({word, slip, Proposal(files, slip), rejected ? suggestions.at(slip) : ""});
            if (rejected)
                seen.push_back(slips.back());
            if (misses && Minuscole(slips.back().ours) != Minuscole(word)) {
                std::cout << kinds[kind].name << ": " << platform::ToUtf8(slip) << " -> "
                          << platform::ToUtf8(slips.back().ours) << " (" << platform::ToUtf8(word)
                          << "), reference " << platform::ToUtf8(slips.back().theirs) << '\n';
            }
        }
        Report(kinds[kind].name, slips, 0);
        all.insert(all.end(), slips.begin(), slips.end());
    }

    Report("every slip that the reference sees", seen, leadOnTheSeen);
    Report("every slip", all, 0);
    const Shares ours = Count(seen, &Slip::ours);
    const Shares theirs = Count(seen, &Slip::theirs);
    std::cout << "on the slips that the reference sees, another word no more often than the reference"
              << Verdict(ours.other <= theirs.other) << std::endl;
    const auto broken =
        std::ranges::count_if(all, [&](const Slip& slip) { return !OfWords(files, slip.ours); });
    std::cout << "proposals with a piece that is no word: " << broken << Verdict(broken == 0) << std::endl;

    // hunspell's time is that of one run over every slip, its start included, as a user would meet it.
    Words timed;
    for (const Slip& slip : all)
        timed.push_back(slip.typed);
    const double ourShare = Mean(files, timed, false);
    const double earlierShare = Mean(files, timed, true);
    const double referenceShare =
        referenceTime.count() / static_cast<double>(std::max<std::size_t>(typed.size(), 1));
    std::cout << "a suggestion: " << std::setprecision(3) << ourShare << " ms, the earlier search "
              << earlierShare << " ms, reference " << referenceShare << " ms; " << std::setprecision(2)
              << ourShare / earlierShare << " times the earlier search's, at most 2"
              << Verdict(ourShare <= 2 * earlierShare) << "; " << std::setprecision(4)
              << ourShare / referenceShare << " times the reference's, at most 0.1"
              << Verdict(ourShare <= referenceShare / 10) << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Compare(argc > 1 && std::string_view(argv[1]) == "--misses");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
