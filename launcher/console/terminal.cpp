// The terminal console. ncurses draws; the keys are read past it, since it knows nothing of releases.

#include "launcher/console/display.h"
#include "launcher/console/terminal_guard.h"
#include "launcher/console/terminal_input.h"
#include "platform/code_page.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <stdexcept>

#define NCURSES_NOMACROS
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>

namespace zelto::launcher {

namespace {

// Mouse clicks, and the kitty keyboard protocol with releases, modifier keys and typed text. A terminal
// ignores what it does not offer.
constexpr std::string_view startReports = "\x1B[?1000h\x1B[?1006h\x1B[>27u";
constexpr std::string_view stopReports = "\x1B[<u\x1B[?1006l\x1B[?1000l";

// The bytes of one sequence come closer together than this.
constexpr int pauseMilliseconds = 25;

std::string Capability(const char* name)
{
    const char* bytes = tigetstr(name);
    return bytes ? bytes : "";
}

// A terminal has red and blue the other way round.
short TerminalColour(int colour)
{
    // Bits 1 and 3 stay, bits 0 and 2 change places: 1 becomes 4, and 6 becomes 3.
    return static_cast<short>((colour & 0b1010) | (colour & 1) << 2 | (colour >> 2 & 1));
}

class Terminal : public Display {
public:
    Terminal();
    ~Terminal() override;

    void Draw(Frame frame) override;
    std::vector<ConsoleEvent> Wait() override;
    void Wake() override { bell_.Ring(); }
    bool NeedsSubstitutes() const override { return input_.NeedsSubstitutes(); }

private:
    void DefineColours();
    short Pair(int foreground, int background) const;
    cchar_t Styled(platform::Cell cell) const;
    void Paint();
    void FollowResize();
    bool Read();

    Bell bell_;
    // Built from bell_, which must therefore be declared first.
    TerminalGuard guard_{bell_};
    SCREEN* screen_ = nullptr;
    int foregrounds_ = 0; // 16, 8 with bold for brightness, or none
    Frame frame_;

    TerminalInput input_;
    bool awaitingPause_ = false;
    bool hungUp_ = false;
};

Terminal::Terminal()
{
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)
        throw std::runtime_error("l'ingresso e l'uscita non sono un terminale");
    // ncurses encodes wide characters by this locale, whatever the user's own is.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_)
        throw std::runtime_error("tipo di terminale sconosciuto: controllare la variabile TERM");
    // Undoes the reports, attributes, cursor and screen, in that order. The reports go first
    // because the keyboard mode belongs to the alternate screen, which rmcup leaves.
    guard_.SetFarewell(stopReports + Capability("sgr0") + Capability("cnorm") + Capability("rmcup"));

    // Ctrl+C and its like arrive as bytes, not as signals.
    raw();
    noecho();
    // Keeps Enter a carriage return, which the key table expects, rather than a newline.
    nonl();
    // ncurses would otherwise put off drawing while input waits, and here it does not read that
    // input.
    typeahead(-1);
    DefineColours();
    Paint();
    // Only now, because the keyboard mode belongs to the alternate screen that the first painting enters.
    SendToTerminal(startReports);
}

Terminal::~Terminal()
{
    SendToTerminal(stopReports);
    endwin();
    delscreen(screen_);
}

void Terminal::DefineColours()
{
    // Without 64 pairs there are no colours at all: foregrounds_ stays 0 and Styled falls back on
    // bold and reverse.
    if (!has_colors() || start_color() == ERR || COLOR_PAIRS < 8 * 8)
        return;
    foregrounds_ = COLORS >= 16 && COLOR_PAIRS >= 16 * 8 ? 16 : 8;
    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < foregrounds_; ++foreground) {
            if (const short pair = Pair(foreground, background); pair != 0)
                init_pair(pair, TerminalColour(foreground), TerminalColour(background));
        }
    }
}

// Grey on black is pair 0, which ncurses fixes.
short Terminal::Pair(int foreground, int background) const
{
    // The xor gives grey, 7, the offset 0. Red, 4, on blue, 1, has offset 3: pair 11 with 8
    // foregrounds, 19 with 16. With 8, the modulo folds a bright colour onto its dark one, and
    // bold tells them apart.
    return static_cast<short>(
        foregrounds_ == 0 ? 0 : background * foregrounds_ + (foreground ^ 7) % foregrounds_);
}

cchar_t Terminal::Styled(platform::Cell cell) const
{
    const Look look(cell);
    attr_t attributes = look.blinking ? A_BLINK : A_NORMAL;
    if (look.foreground >= 8 && foregrounds_ < 16)
        attributes |= A_BOLD;
    if (look.background != 0 && foregrounds_ == 0)
        attributes |= A_REVERSE;

    // The second element stays zero and ends the string for setcchar.
    const std::array<wchar_t, 2> glyph{static_cast<wchar_t>(platform::Glyph(cell.character))};
    cchar_t styled{};
    setcchar(&styled, glyph.data(), attributes, Pair(look.foreground, look.background), nullptr);
    return styled;
}

void Terminal::Draw(Frame frame)
{
    frame_ = std::move(frame);
    Paint();
}

void Terminal::Paint()
{
    werase(stdscr);
    std::vector<cchar_t> line(std::min(frame_.size.columns, COLS));
    for (int row = 0; row < std::min(frame_.size.rows, LINES); ++row) {
        for (int column = 0; column < std::ssize(line); ++column)
            line[column] = Styled(frame_.At(row, column));
        mvwadd_wchnstr(stdscr, row, 0, line.data(), static_cast<int>(line.size()));
    }

    enum : int { Hidden, Normal, Prominent };
    const platform::Cursor& cursor = frame_.cursor;
    // wmove fails outside the window, so a cursor beyond the edge of a small terminal is hidden.
    const bool inSight = wmove(stdscr, cursor.row, cursor.column) != ERR && cursor.visible;
    const bool tall = cursor.lastLine - cursor.firstLine >= 4;
    if (curs_set(!inSight ? Hidden : tall ? Prominent : Normal) == ERR && inSight)
        curs_set(Normal);
    wrefresh(stdscr);
}

void Terminal::FollowResize()
{
    winsize size{};
    // A ring for a new frame leads here too, so an unchanged size returns at once.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || !is_term_resized(size.ws_row, size.ws_col))
        return;
    resize_term(size.ws_row, size.ws_col);
    // Forces a full repaint, since resizing may have disturbed what ncurses believes is on the
    // screen.
    clearok(curscr, true);
    Paint();
}

std::vector<ConsoleEvent> Terminal::Wait()
{
    // poll ignores a descriptor of -1; a terminal that has hung up would otherwise be ready at
    // once, for ever.
    std::array<pollfd, 2> sources{{{hungUp_ ? -1 : STDIN_FILENO, POLLIN}, {bell_.Descriptor(), POLLIN}}};
    const bool paused = poll(sources.data(), sources.size(), awaitingPause_ ? pauseMilliseconds : -1) == 0;
    if (sources[1].revents != 0) {
        // Silenced first, so that a ring during the work below wakes the next poll.
        bell_.Silence();
        FollowResize();
    }
    if (sources[0].revents != 0 && !Read()) {
        hungUp_ = true;
        return {QuitRequest{}};
    }

    // After a silence of 25 ms no more bytes are expected, which tells the Esc key from the start
    // of a sequence.
    std::vector<ConsoleEvent> events = input_.Take(paused);
    for (ConsoleEvent& event : events) {
        if (auto* mouse = std::get_if<platform::MouseState>(&event))
            *mouse = frame_.Mouse(mouse->pressed, mouse->row, mouse->column);
    }
    // Not after a pause, or leftover bytes would wake this thread every 25 ms.
    awaitingPause_ = !paused && input_.Incomplete();
    return events;
}

// False once the terminal is gone.
bool Terminal::Read()
{
    std::array<char, 1024> bytes;
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    // Zero bytes mean the end of input; an interrupted or empty read is no loss.
    if (count <= 0)
        return count < 0 && (errno == EINTR || errno == EAGAIN);
    input_.Add({bytes.data(), static_cast<std::size_t>(count)});
    return true;
}

} // namespace

std::unique_ptr<Console> OpenTerminal()
{
    return ConsoleOn([] { return std::make_unique<Terminal>(); });
}

} // namespace zelto::launcher
