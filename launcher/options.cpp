/*
 * Turns the command line into an Options value, or throws WrongUse at the first thing it cannot
 * accept. ParseOptions walks the leading words that begin with a dash: SetFlag takes those that
 * stand alone, and for the others FindSetter supplies a function that stores the next word. That
 * word travels in a Value, whose readers check and convert it, so a setter only picks a reader and
 * a field. The first word without a dash ends the options and names the program, and what follows
 * belongs to that program.
 */
#include "launcher/options.h"

#include "launcher/errors.h"
#include "launcher/text.h"
#include "platform/code_page.h"
#include "platform/link/devices.h"

#include <cstdlib>
#include <ctime>

namespace zelto::launcher {

namespace {

namespace fs = std::filesystem;

// The value of one option, read as whatever that option needs.
class Value {
public:
    Value(std::string option, std::string text) : option_(std::move(option)), text_(std::move(text)) {}

    // Resolved against the current folder, with no look at the disk: the path need not exist.
    fs::path Path() const
    {
        if (text_.empty())
            Reject("un percorso");
        return fs::absolute(text_);
    }

    // Unlike Path, this insists that the folder is there already. The error code turns a failed
    // lookup into the same refusal instead of a filesystem_error.
    fs::path Folder() const
    {
        std::error_code error;
        if (!fs::is_directory(Path(), error))
            Reject("una cartella che esiste");
        return Path();
    }

    // A text such as '|lpr' is kept whole, bar included, as the mark of a command. A lone '|' is
    // too short for that and is read as a path.
    std::string PathOrCommand() const
    {
        return text_.size() > 1 && text_[0] == '|' ? text_ : Path().string();
    }

    int Code() const
    {
        const auto code = ParseNumber<std::int16_t>(text_);
        if (!code)
            Reject("un numero da -32768 a 32767");
        return *code;
    }

    // The result is in code page 850 and must not be converted again.
    std::string RecordLine() const
    {
        const auto line = platform::FromUtf8(text_);
        if (!line || line->find_first_of("\r\n") != std::string::npos)
            Reject("una sola riga, con i caratteri della tabella 850");
        return *line;
    }

    platform::DateTime Time() const
    {
        std::tm parts{};
        const char* end = strptime(text_.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
        const platform::DateTime time{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                                      parts.tm_hour,        parts.tm_min,     parts.tm_sec};
        // strptime lets 30 February and a leap second through, so the date is checked against the
        // calendar and the seconds against 59. For '1995-02-30 10:00:00' tm_mon is 1, which makes
        // month 2, and ok() refuses day 30. A null end means no match, and text left over after
        // the seconds fails on *end.
        const auto date = std::chrono::year(time.year) / time.month / time.day;
        if (!end || *end != '\0' || !date.ok() || time.year < 1980 || time.second > 59)
            Reject("'AAAA-MM-GG hh:mm:ss', dal 1980 in poi");
        return time;
    }

    // For "X=...": the X, and then what follows it.
    char Drive() const
    {
        const char letter = Slot();
        if (letter < 'A' || letter > 'Z' || letter == 'C')
            Reject("X=CARTELLA, con una lettera diversa da C");
        return letter;
    }

    int Port() const
    {
        // Without a slot this is 0 - 48, which is below 1 and so is refused like a wrong digit.
        const int number = Slot() - '0';
        if (number < 1 || number > platform::link::portCount)
            Reject("N=PERCORSO, con N da 1 a 9");
        return number;
    }

    // An assignment evaluates its right side first, so the setters call this before Drive or Port
    // has checked the slot. A text without a slot therefore comes back whole: for 'A', substr(2)
    // would throw out_of_range, while this way Drive gets to refuse it in its own words.
    Value Target() const { return {option_, Slot() != '\0' ? text_.substr(2) : text_}; }

private:
    // The character before '=', in upper case: 'd=/tmp' gives 'D'. Since something must follow the
    // sign, 'd=' gives '\0', as does a text of another form.
    char Slot() const { return text_.size() > 2 && text_[1] == '=' ? UpperCase(text_)[0] : '\0'; }

    [[noreturn]] void Reject(const std::string& wanted) const
    {
        throw WrongUse("l'opzione " + option_ + " vuole " + wanted);
    }

    std::string option_;
    std::string text_;
};

// Naming the same console twice is accepted; only a second, different one is refused.
void ChooseConsole(Options& options, ConsoleKind kind)
{
    if (options.console != ConsoleKind::Automatic && options.console != kind)
        throw WrongUse("si può dare una sola tra --window, --terminal e --script");
    options.console = kind;
}

// False means that the name is not a flag and that nothing has changed; ParseOptions then looks
// for a setter.
bool SetFlag(Options& options, std::string_view name)
{
    if (name == "--help")
        options.help = true;
    else if (name == "--version")
        options.version = true;
    else if (name == "--window")
        ChooseConsole(options, ConsoleKind::Window);
    else if (name == "--terminal")
        ChooseConsole(options, ConsoleKind::Terminal);
    else
        return false;
    return true;
}

using Setter = void (*)(Options&, const Value&);

Setter FindSetter(const std::string& name)
{
    static const std::map<std::string_view, Setter> setters = {
        {"--root", [](Options& o, const Value& v) { o.root = v.Path(); }},
        {"--drive", [](Options& o, const Value& v) { o.drives[v.Drive()] = v.Target().Path(); }},
        {"--com", [](Options& o, const Value& v) { o.serialPorts[v.Port()] = v.Target().Path(); }},
        {"--lpt", [](Options& o, const Value& v) { o.printers[v.Port()] = v.Target().PathOrCommand(); }},
        {"--cd", [](Options& o, const Value& v) { o.cd = v.Path(); }},
        {"--record", [](Options& o, const Value& v) { o.recording = v.Path(); }},
        {"--clock", [](Options& o, const Value& v) { o.clock = v.Time(); }},
        {"--programs", [](Options& o, const Value& v) { o.programFolders.push_back(v.Folder()); }},
        {"--code", [](Options& o, const Value& v) { o.code = v.Code(); }},
        {"--second-code", [](Options& o, const Value& v) { o.secondCode = v.Code(); }},
        {"--argument", [](Options& o, const Value& v) { o.argument = v.RecordLine(); }},
        {"--chain", [](Options& o, const Value& v) { o.chain = v.RecordLine(); }},
        {"--script",
         [](Options& o, const Value& v) {
             ChooseConsole(o, ConsoleKind::Script);
             o.script = v.Path();
         }},
    };
    const auto found = setters.find(name);
    if (found == setters.end())
        throw WrongUse("opzione sconosciuta: " + name + " (zelto --help le elenca)");
    return found->second;
}

// A variable that is empty or holds a relative path is passed over, since the paths in Options are
// absolute.
fs::path DefaultRoot()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "zelto";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local/share/zelto";
    throw WrongUse("HOME non è impostata: indicare la cartella dell'unità C: con --root");
}

} // namespace

Options ParseOptions(std::span<const std::string> words)
{
    Options options;
    auto word = words.begin();
    while (word != words.end() && word->starts_with('-')) {
        const std::string& name = *word++;
        if (SetFlag(options, name))
            continue;
        // Looked up before the value is fetched, so that an unknown option at the end of the line
        // is reported as unknown and not as lacking a value.
        const Setter set = FindSetter(name);
        // The value is taken as it comes, dash or not, which is what lets '--code -5' work.
        if (word == words.end())
            throw WrongUse("manca il valore dell'opzione " + name);
        set(options, Value(name, *word++));
    }

    if (word != words.end()) {
        options.program = *word;
        options.arguments.assign(word + 1, words.end());
    }
    // Help and version must work even where HOME is not set.
    if (options.root.empty() && !options.help && !options.version)
        options.root = DefaultRoot();
    return options;
}

// Nothing ties this text to the tables above: an option added to SetFlag or FindSetter has to be
// added here too.
std::string_view HelpText()
{
    return R"(Uso: zelto [opzioni] [PROGRAMMA [ARGOMENTO...]]
Avvia ZELTO, l'ambiente di lavoro parlante. Senza PROGRAMMA parte il corso, la prima
volta, e in seguito il menù principale.

  --root CARTELLA      la cartella che fa da unità C: (di norma $XDG_DATA_HOME/zelto)
  --drive X=CARTELLA   un'altra unità; A e B non sono pronte finché la cartella manca
  --com N=PERCORSO     una porta seriale: un tty o un pty
  --lpt N=PERCORSO     una stampante: un dispositivo, un file oppure '|comando'
  --cd PERCORSO        un lettore di CD, o un'immagine CUE
  --window             usa una finestra (la scelta normale dove c'è uno schermo grafico)
  --terminal           usa il terminale
  --script FILE        prende i tasti da un copione e scrive ciò che accade
  --record FILE.wav    manda tutti i suoni in questo file invece che alla scheda audio
  --clock 'AAAA-MM-GG hh:mm:ss'
                       la data e l'ora di partenza
  --programs CARTELLA  cerca i programmi prima in questa cartella; si può ripetere
  --code N, --second-code N, --argument TESTO, --chain TESTO
                       la consegna data a PROGRAMMA
  --help               mostra questo aiuto
  --version            mostra la versione
)";
}

} // namespace zelto::launcher
