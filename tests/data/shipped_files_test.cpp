// Every menu and help file that the sources or the data name must be shipped. Names are found by the way they
// are written, so a new program is covered as it arrives. One that is put together at run time is not.

#include "lib/input/key_code.h"
#include "lib/menu/item.h"
#include "lib/speech/names.h"
#include "lib/text/strings.h"
#include "tests/support/host.h"

#include <map>
#include <regex>

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

namespace fs = std::filesystem;
using testing::IsSupersetOf;
using testing::Key;

// Each catches a whole name: one that is followed by "+" is only a beginning.
const std::string literal = R"re("([A-Z0-9]+)"(?:_it)?\s*[,)}])re";

// The list leaves out the tests folder, so a name that is written only in a test does not have to
// be shipped.
std::vector<fs::path> ProductFiles()
{
    std::vector<fs::path> files;
    for (const char* folder : {"lib", "vuvoved", "corvant", "farmoldi", "mussardi", "zavaro", "tolverna",
                               "redazi", "rezadiva", "standins", "data"}) {
        // With an error_code the iterator of a folder that cannot be opened is simply the end, so
        // the loop passes over it instead of throwing.
        std::error_code absent;
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(ZELTO_SOURCE_DIR) / folder, absent)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    return files;
}

// Every name that a pattern catches, with a file that holds it. The pattern is tried only where its cue is.
std::map<std::string, fs::path> Named(const std::vector<std::pair<std::string, std::string>>& patterns)
{
    // The key is the caught name and emplace keeps the first entry, so a name that is used in many
    // places is reported once, with the first file in which it was found.
    std::map<std::string, fs::path> names;
    for (const auto& [cue, rest] : patterns) {
        const std::regex pattern(rest);
        for (const fs::path& file : ProductFiles()) {
            const std::string text = ReadHostFile(file);
            for (auto at = text.find(cue); at != std::string::npos; at = text.find(cue, at + 1)) {
                // The pattern sees at most 100 bytes after the cue, so a name that is written
                // further on in a long call is not caught.
                const std::string after = text.substr(at + cue.size(), 100);
                std::smatch match;
                // match_continuous ties the match to the first character after the cue. After the
                // cue MenuDaFile, the text ("GUIDA") gives GUIDA, while a longer function name
                // that merely begins with the cue gives nothing, because a parenthesis must come
                // first.
                if (std::regex_search(after, match, pattern, std::regex_constants::match_continuous))
                    names.emplace(match[1], file);
            }
        }
    }
    return names;
}

std::string Shipped(const std::string& path)
{
    return ReadHostFile(ShippedFolder() / "ZELTO" / path);
}

TEST(ShippedFiles, HoldEveryMenuThatIsNamed)
{
    const std::string argument = R"(\(\s*)" + literal;
    // Three patterns share the cue MenuDaFile because a call may choose between two names. In
    // MenuDaFile(full ? "AB" : "CD") the second pattern catches AB and the third CD; the first
    // catches a name that stands directly after the parenthesis. The last cue holds two
    // backslashes, as a path is written in an ordinary string literal.
    const auto names = Named({{"MenuDaFile", argument},
                              {"MenuDaFile", R"re(\([^,"]*\?\s*"([A-Z0-9]+)"\s*:)re"},
                              {"MenuDaFile", R"(\([^,]*:\s*)" + literal},
                              {"VociDelMenu", argument},
                              {"ApriFileMenu", argument},
                              {"MenuMultiplo", argument},
                              {"MenuFunzioni", argument},
                              {"MENU\\\\", R"(([A-Z0-9]+)\.MNU)"}});
    // Without this check, patterns that no longer catch anything would leave the loop below with
    // nothing to test, and the test would pass.
    EXPECT_THAT(names, IsSupersetOf({Key("TASTFIX"), Key("TASTCAM3"), Key("GUIDA")}));
    for (const auto& [name, file] : names)
        EXPECT_NE(Shipped("MENU/" + name + ".MNU"), "") << name << ", named in " << file;
}

TEST(ShippedFiles, HoldEveryHelpThatIsNamed)
{
    const std::string argument = R"(\(\s*)" + literal;
    // PilaContesto is matched as a declaration, with a space and a variable name before the
    // parenthesis. The last pattern takes a name that directly follows its mark and needs one of
    // the listed endings, so a name that is cut off or continued does not count.
    auto names = Named({{"ImpostaContesto", argument},
                        {"PilaContesto", R"( \w+)" + argument},
                        {"FileGuida", argument},
                        {"PercorsoAiuto", argument},
                        {"GUIDA\\\\", R"(([A-Z0-9]+)\.HLP)"},
                        {"␃", R"re(([A-Z0-9]+)(?:\n|␄|␅|␆|"_it\s*[,;)}]))re"}});
    EXPECT_THAT(names,
                IsSupersetOf({Key("NOTE"), Key("OP0"), Key("MACRO"), Key("LUNGLET2"), Key("MENUPRIN")}));
    // These 255 names, ASCII1 to ASCII255 without leading zeros, are added by hand after the
    // search, so that each of them must be shipped too.
    for (int code = 1; code <= 255; ++code)
        names.emplace("ASCII" + std::to_string(code), "the character table");
    for (const auto& [name, file] : names)
        EXPECT_NE(Shipped("GUIDA/" + name + ".HLP"), "") << name << ", named in " << file;
}

TEST(ShippedFiles, NameOnlyRealKeysInTheKeyLists)
{
    for (const char* list :
         {"MENU/TASTFIX.MNU", "MENU/SELEXTMN.MNU", "MENU/TASTMEN2.MNU", "MENU/TASTMEN3.MNU",
          "MENU/TASTCAMP.MNU", "MENU/TASTCAM3.MNU", "GUIDA/LUNGLET2.HLP"}) {
        for (const std::string& line : Dividi(Shipped(list), '\n')) {
            const VoceMenu item = ScomponiVoce(PrimaDi(line, '\r'));
            // Lines that begin with a bar or a zero byte are passed over, and so are items of
            // another type. An item that gives no type counts as a key, so it is checked.
            if (line.starts_with('|') || line.starts_with('\0') ||
                item.tipo.value_or(TipoLista::Tasti) != TipoLista::Tasti)
                continue;
            const Tasto key = item.tasto.value_or(Tasto{});
            // A confirmed key is accepted only if it equals the one named "00". Otherwise codes
            // below Invio pass as they are, and from there on the last two digits must have a
            // name: 345 is looked up as 45.
            const bool real =
                key.Confermato()
                    ? key == CodiceDaNomeTasto("00")
                    : key.codice < CodiceTasto::Invio ||
                          !NomeTasto({static_cast<CodiceTasto>(Numero(key.codice) % 100)}).empty();
            EXPECT_TRUE(real) << list << ": " << platform::ToUtf8(line);
        }
    }
}

// A table that names the lines of a menu file by the texts they begin with must follow the file line for
// line, so that a line added to the file and not to the table is caught here and not by a user who chose it.
TEST(ShippedFiles, FollowEachMenuFileInTheTableThatNamesItsLines)
{
    // One table may serve several menus, as zone does, and then each of them must match the same
    // rows.
    struct Table {
        const char* source;
        const char* name;
        std::vector<const char*> menus;
    };
    const std::vector<Table> tables = {
        {"corvant/spelling/word_dialog.cpp", "soluzioni", {"PAROSOSP"}},
        {"lib/field/word_commands.cpp", "trasformazioni", {"TRASFTIP"}},
        {"lib/field/recall.cpp", "vociAppunti", {"CAMPOAPP"}},
        {"lib/text/zone.cpp", "zone", {"SELZONA", "SELPARAG"}},
        {"mussardi/use/use_menu.cpp", "vociImpiego", {"MUSSARDI"}},
        {"mussardi/use/file_jobs.cpp", "formati", {"TIPOFILE"}},
        {"vuvoved/help.cpp", "guide", {"SELGUIDA"}},
        {"vuvoved/help.cpp", "voci", {"GUIDAGEN"}},
        {"zavaro/store/edit_options.cpp", "allineamenti", {"MODPARAG"}},
        {"zavaro/store/edit_options.cpp", "rientri", {"RIENPAR"}},
    };
    const std::regex row(R"re(\{\s*"([^"]*)"(?:_it)?\s*,)re");
    for (const Table& table : tables) {
        const std::string text = ReadHostFile(fs::path(ZELTO_SOURCE_DIR) / table.source);
        // The table is found by the end of its type and its opening brace, as in "> zone{". The
        // assertion has to come before substr, which throws when it is given npos.
        const auto start = text.find("> " + std::string(table.name) + "{");
        ASSERT_NE(start, std::string::npos) << table.name << " in " << table.source;
        // The body ends at the first "};" after the name, so a row that contained these two
        // characters would cut the table short.
        const std::string body = text.substr(start, text.find("};", start) - start);
        std::vector<std::string> rows;
        for (std::sregex_iterator at(body.begin(), body.end(), row), end; at != end; ++at)
            rows.push_back((*at)[1]);

        for (const char* menu : table.menus) {
            std::vector<std::string> lines;
            for (const std::string& line : Dividi(Shipped("MENU/" + std::string(menu) + ".MNU"), '\n')) {
                if (!line.empty() && !line.starts_with('\0'))
                    lines.push_back(platform::ToUtf8(PrimaDi(line, '\r')));
            }
            // Equal counts are required before the loop, which uses the index of a line for rows
            // as well. A failure here ends the whole test, so the tables after it are not looked
            // at.
            ASSERT_EQ(lines.size(), rows.size()) << menu << " and " << table.name << " in " << table.source;
            for (std::size_t line = 0; line < lines.size(); ++line)
                EXPECT_TRUE(lines[line].starts_with(rows[line]))
                    << menu << ", line " << line + 1 << ": " << lines[line] << ", named " << rows[line];
        }
    }
}

} // namespace
} // namespace zelto::test
