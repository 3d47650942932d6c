// Every item of every menu is chosen once. No list of them is kept here: the explorer asks each dialog what
// it is and what it offers, as a user would, and takes each road on a fresh drive. It prints what it hears.

#include "tests/scenarios/newcomer.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <limits>
#include <set>

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// A road starts a dozen programs, and with the sanitizers each start takes a third of a second.
#ifdef __SANITIZE_ADDRESS__
constexpr int mostRoads = 6;
#else
constexpr int mostRoads = std::numeric_limits<int>::max();
#endif

// The explorer's work is shared out: a walk stops at the menu where another one begins.
struct Walk {
    std::string name;
    std::string menu;
    std::string keys;
};

const std::string loadAText = "Enter Down Enter End b e n v e n u t . t x t Enter";
const std::string chooseNames = "i Enter Down Enter Down Enter n o m i . t x t Enter";

const Walk walks[] = {
    {"MainMenu", "menù principàle", "PgUp"},
    {"ChoiceOfTexts", "tipo di scèlta del testo", "Enter"},
    {"Disks", "scèlta del disco", "Enter Enter"},
    {"Folders", "disco", "Enter Enter Enter"},
    {"UseOfAText", "Impiego del testo", loadAText},
    {"Adjusting", "aggiustaménto", loadAText + " 6 Enter"},
    {"Printing", "stàmpa del testo", loadAText + " 1 1 Enter"},
    {"Preview", "anteprìma di stàmpa del testo", loadAText + " 1 2 Enter"},
    {"PrintSettings", "Configuraziòne stampa, del testo", loadAText + " 1 1 Enter Enter"},
    {"TypesOfFile", "tipi di fàil per", loadAText + " 1 4 Enter"},
    {"ListOfTexts", "manutenzione lista dei testi", loadAText + " 1 5 Enter Enter s Esc m Enter"},
    {"ReadingSettings", "Configuraziòne lettùra", loadAText + " 1 7 Enter"},
    {"Import", "Importaziòne dati rubrìca", "i Enter"},
    {"NamesToImport", "Dati da importare nella rubrica", chooseNames},
    {"Export", "Dati della rubrìca da esportàre", chooseNames + " Enter e Enter Enter Enter Enter"},
    {"Streets", "Stradàrio di Roma", "s Enter Enter A p p i a Enter v i a Enter Enter Enter s"},
    {"GeneralHelp", "guida generàle", "g Enter"},
    {"Modem", "Configuraziòne mòdem", "m Enter"},
    {"FieldFunctions", "funziòni ", "Ctrl+F4 z o r b o Shift+F3"},
    {"Spelling", "soluziòni paròla sospètta", "Ctrl+F4 q u e d t o Ctrl+O"},
};

constexpr std::string_view globalCommands[] = {
    "F2",           "F3",      "Shift+F1", "Ctrl+F1",       "Ctrl+F2",       "Ctrl+F3",
    "Ctrl+F4",      "Ctrl+F5", "Ctrl+F6",  "Ctrl+F7",       "Ctrl+F8",       "Ctrl+F10",
    "Ctrl+F11",     "Alt+F7",  "Alt+F8",   "Ctrl+Shift+F3", "Ctrl+Shift+F4", "Ctrl+Shift+F5",
    "Ctrl+Shift+F6"};

std::string Between(std::string_view text, std::string_view opening, std::string_view closing)
{
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start + opening.size());
    return std::string(text.substr(0, text.find(closing)));
}

// What follows the first sign names a file, a folder or a value, and makes no new menu or item.
std::string Stem(std::string_view text)
{
    return std::string(text.substr(0, text.find_first_of(":;")));
}

struct Dialog {
    enum class Kind { Menu, Question, Field, Other };

    Kind kind = Kind::Other;
    std::string title;
    std::vector<std::string> items;

    bool operator==(const Dialog&) const = default;
};

// Each item is said after its number. The current one comes again at the end.
std::vector<std::string> Items(const Transcript& reading)
{
    std::vector<std::string> items;
    for (const std::string& stretch : reading.Lines("say")) {
        const std::size_t afterNumber = stretch.find_first_not_of(" 0123456789");
        if (afterNumber > 1 && afterNumber != std::string::npos && stretch[afterNumber] == ',')
            items.push_back(stretch.substr(afterNumber + 1));
    }
    if (!items.empty())
        items.pop_back();
    return items;
}

Dialog Recognise(const std::string& whereAmI, const Transcript& reading)
{
    if (const std::string title = Between(whereAmI, "un menù intitolato: ", ". Contiene"); !title.empty())
        return {Dialog::Kind::Menu, title, Items(reading)};
    if (const std::string label = Between(whereAmI, "di questo campo è: ", ". Questo campo"); !label.empty())
        return {Dialog::Kind::Field, label};
    if (const std::string question = Between(whereAmI, "Domànda: ", " Rispòndere"); !question.empty())
        return {Dialog::Kind::Question, question};
    return {};
}

struct Road {
    std::string keys;
    Dialog from; // where the last choice was made
};

// Its items are data, and the first stands for all.
bool IsListing(const Road& road, const Dialog& menu)
{
    return menu.title.starts_with("fàil") || menu.title.starts_with("Guide contenenti") ||
           road.from.title == "tipi di caràtteri";
}

// What was heard at the end of a road.
struct Visit {
    Transcript run;
    Transcript choice;
    Transcript whereAmI;
    Transcript reading;
    Transcript leaving;
};

Visit Travel(const Road& road)
{
    Newcomer machine;
    machine.Write("C:\\TESTI\\GITA.HTM", tripPage);
    machine.Write("C:\\NOMI.TXT", namesText);
    Visit visit{machine.Start("key " + road.keys + " F1 F7 Shift+Esc")};

    auto line = visit.run.lines.rbegin();
    for (Transcript* part : {&visit.leaving, &visit.reading, &visit.whereAmI, &visit.choice}) {
        for (; line != visit.run.lines.rend() && !line->starts_with("key "); ++line)
            part->lines.insert(part->lines.begin(), *line);
        line += line != visit.run.lines.rend() ? 1 : 0;
    }
    return visit;
}

// The first thing said that is not the echo of the choice.
std::string Answer(const Transcript& choice)
{
    for (const std::string& stretch : choice.Lines("say"))
        if (!stretch.starts_with("Hai scèlto: ") && stretch != "si." && stretch != "no.")
            return stretch;
    return {};
}

class Explorer {
public:
    explicit Explorer(std::string_view ownMenu = {}) : ownMenu_(ownMenu) {}

    void Explore(std::string_view keys)
    {
        for (roads_ = {{std::string(keys)}}; !roads_.empty() && taken_ < mostRoads; roads_.pop_front()) {
            Take(roads_.front());
            ++taken_;
        }
    }

    bool FoundOwnMenu() const { return chosen_.contains({std::string(ownMenu_), "Shift+F2"}); }

private:
    void Take(const Road& road)
    {
        SCOPED_TRACE("key " + road.keys);
        const Visit visit = Travel(road);
        if (road.from.title == "Vuoi uscire dal programma?" && road.keys.ends_with('s')) {
            EXPECT_THAT(visit.run.Said(), testing::EndsWith("Arrivederci."));
            return;
        }
        ASSERT_TRUE(visit.run.Ok() && visit.run.lines.back() == "waiting") << visit.run;
        std::cout << road.keys << "\n    " << visit.choice.Said() << std::endl;
        // The one choice whose job is silence.
        if (visit.choice.Said() == "Hai scèlto: Schermo.")
            return;

        const Dialog dialog = Recognise(visit.whereAmI.Said(), visit.reading);
        Judge(road, visit, dialog);
        if (dialog != road.from && IsOurs(dialog))
            Branch(road, dialog);
    }

    void Judge(const Road& road, const Visit& visit, const Dialog& dialog) const
    {
        const std::string answer = Answer(visit.choice);
        // A field that has been edited is read only on request.
        const bool backInAField =
            dialog.kind == Dialog::Kind::Field && chosen_.contains({Stem(dialog.title), "Enter"});
        EXPECT_TRUE(backInAField || !answer.empty()) << "silence";
        EXPECT_THAT(visit.choice.Said(), Not(HasSubstr("≡"))) << "a speech mark reaches the voice";
        EXPECT_NE(visit.whereAmI.Said(), "") << "F1 is silent";
        if (dialog.kind == Dialog::Kind::Menu) {
            EXPECT_FALSE(dialog.items.empty()) << visit.reading;
            EXPECT_FALSE(dialog == road.from && answer.starts_with("Ti trovi in")) << "nothing happens";
        }

        // A question takes Shift+Esc for Esc, and leaving may ask one.
        if (dialog.kind != Dialog::Kind::Question) {
            EXPECT_THAT(visit.leaving.Said(),
                        AnyOf(HasSubstr("Testi."), HasSubstr("menù principàle"), HasSubstr("Domànda:")));
        }
    }

    bool IsOurs(const Dialog& dialog) const
    {
        const auto* walk = std::ranges::find(walks, Stem(dialog.title), &Walk::menu);
        return walk == std::end(walks) || walk->menu == ownMenu_;
    }

    void Branch(const Road& road, const Dialog& dialog)
    {
        const auto offer = [&](const std::string& choice, const std::string& itsKeys) {
            if (chosen_.emplace(Stem(dialog.title), Stem(choice)).second)
                roads_.push_back({road.keys + ' ' + itsKeys, dialog});
        };
        const auto offerKeys = [&](std::initializer_list<std::string> choices) {
            for (const std::string& choice : choices)
                offer(choice, choice);
        };

        if (dialog.kind == Dialog::Kind::Question)
            offerKeys({"s", "n"});
        else if (dialog.kind == Dialog::Kind::Field)
            offerKeys({"Enter", "Ctrl+Y 2 Enter", "Shift+F2"});
        if (dialog.kind != Dialog::Kind::Menu)
            return;

        std::string moves = "PgUp";
        for (const std::string& item : dialog.items) {
            offer(IsListing(road, dialog) ? "first" : item, moves + " Enter");
            moves += " Down";
        }
        offerKeys({"Shift+F2"});
    }

    std::string_view ownMenu_;
    int taken_ = 0;
    std::deque<Road> roads_;
    std::set<std::pair<std::string, std::string>> chosen_;
};

using EveryItem = testing::TestWithParam<Walk>;

TEST_P(EveryItem, DoesItsJobOrSaysWhyNot)
{
    Explorer explorer(GetParam().menu);
    explorer.Explore(GetParam().keys);
    EXPECT_TRUE(explorer.FoundOwnMenu());
}

INSTANTIATE_TEST_SUITE_P(, EveryItem, testing::ValuesIn(walks),
                         [](const auto& walk) { return std::string(walk.param.name); });

TEST(EveryGlobalCommand, DoesItsJobOrSaysWhyNot)
{
    Explorer explorer;
    for (const std::string_view keys : globalCommands)
        explorer.Explore(keys);
}

} // namespace
} // namespace zelto::test
