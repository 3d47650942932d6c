// The window console. The screen is stretched over the whole window, so enlarging one enlarges the other.

#include "launcher/bell.h"
#include "launcher/console/raster.h"
#include "launcher/console/window_keys.h"
#include "platform/code_page.h"

#include <array>
#include <stdexcept>

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace zelto::launcher {

namespace {

// The keyboard is taken, so the title names the ways out.
constexpr const char* title = "ZELTO (Ctrl+Alt+Inizio: riduci a icona; Ctrl+Alt+Fine: chiudi)";

// Whole multiples of the dots of every screen size.
constexpr int fullWidth = 1280;
constexpr int fullHeight = 800;

constexpr int blinkMilliseconds = 500;

[[noreturn]] void FailToOpen(const std::string& reason)
{
    throw std::runtime_error("impossibile aprire la finestra: " + reason);
}

void StartVideo()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"); // screen magnifiers need the compositor
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailToOpen(SDL_GetError());

    // SDL falls back on these, where nothing could be seen or typed.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        FailToOpen("nessuno schermo grafico");
    if (driver == "x11") // where plain copying spares loading OpenGL
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Undoes StartVideo, however far that came, and frees what SDL keeps for this thread.
struct VideoCleanup {
    ~VideoCleanup()
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_TLSCleanup();
    }
};

// The descriptor that the window's events arrive on, or -1 where the host gives none.
int ConnectionOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
#if defined(SDL_VIDEO_DRIVER_X11)
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

// The text that a key press has typed comes right behind it.
std::string TakeTypedText()
{
    SDL_Event next{};
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return {};
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return next.text.text;
}

class Window : public Display {
public:
    Window();
    ~Window() override { SDL_DestroyWindow(window_); }

    void Draw(Frame frame) override;
    std::vector<ConsoleEvent> Wait() override;
    void Wake() override;

private:
    void Paint();
    bool Sleep(SDL_Event& event);
    void Handle(const SDL_Event& event, std::vector<ConsoleEvent>& events);
    void HandleKey(const SDL_KeyboardEvent& key, std::vector<ConsoleEvent>& events);
    void HandleText(std::string_view text, std::vector<ConsoleEvent>& events);
    platform::MouseState MouseOf(const SDL_MouseButtonEvent& button) const;

    VideoCleanup cleanup_;
    SDL_Window* window_ = nullptr;
    Frame frame_;
    bool blinks_ = false;
    bool blinkedOff_ = false;
    bool stale_ = true;
    HostKeyboard keyboard_;
    int connection_ = -1;
    Bell woken_;
};

Window::Window()
{
    StartVideo();
    SDL_Rect room{.w = fullWidth, .h = fullHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::min(room.w, fullWidth),
                         std::min(room.h, fullHeight), SDL_WINDOW_RESIZABLE);
    if (!window_)
        FailToOpen(SDL_GetError());
    SDL_StartTextInput();
    connection_ = ConnectionOf(window_);
}

void Window::Draw(Frame frame)
{
    stale_ |= frame.size != frame_.size || frame.cells != frame_.cells || frame.cursor != frame_.cursor;
    frame_ = std::move(frame);
    blinks_ = std::ranges::any_of(frame_.cells, [](platform::Cell cell) { return Look(cell).blinking; });
    SDL_ShowCursor(frame_.mouseVisible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Paint()
{
    stale_ = false;
    Raster raster = Rasterise(frame_, blinkedOff_);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(raster.dots.data(), raster.width, raster.height,
                                                             32, raster.width * 4, SDL_PIXELFORMAT_RGB888);
    if (SDL_BlitScaled(source, nullptr, SDL_GetWindowSurface(window_), nullptr) == 0)
        SDL_UpdateWindowSurface(window_);
    SDL_FreeSurface(source);
}

std::vector<ConsoleEvent> Window::Wait()
{
    // Keys come before painting.
    SDL_Event event{};
    if (SDL_PollEvent(&event) == 0) {
        if (stale_)
            Paint();
        if (!Sleep(event)) {
            blinkedOff_ = !blinkedOff_;
            stale_ = true;
            return {};
        }
    }
    std::vector<ConsoleEvent> events;
    Handle(event, events);
    return events;
}

// False when the blinking's turn came first. SDL wakes a waiting thread by sending its window a message,
// which fails the whole run when the window is closed before the display has it; so where the connection can
// be watched, a wake never goes through the display.
bool Window::Sleep(SDL_Event& event)
{
    const int limit = blinks_ ? blinkMilliseconds : -1;
    if (connection_ < 0)
        return SDL_WaitEventTimeout(&event, limit) == 1;

    // Painting may have read events off the connection, where poll would not see them.
    if (SDL_PollEvent(&event) == 1)
        return true;
    std::array<pollfd, 2> sources{{{connection_, POLLIN}, {woken_.Descriptor(), POLLIN}}};
    if (poll(sources.data(), sources.size(), limit) == 0)
        return false;
    woken_.Silence();
    if (SDL_PollEvent(&event) == 0)
        event = {.type = SDL_USEREVENT};
    return true;
}

void Window::Wake()
{
    if (connection_ >= 0) {
        woken_.Ring();
        return;
    }
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void Window::Handle(const SDL_Event& event, std::vector<ConsoleEvent>& events)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key, events);
        break;
    case SDL_TEXTINPUT:
        HandleText(event.text.text, events);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        events.emplace_back(MouseOf(event.button));
        break;
    case SDL_WINDOWEVENT:
        stale_ = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
            keyboard_.MatchLocks(LocksOf(SDL_GetModState()), events);
        }
        break;
    case SDL_QUIT:
        events.emplace_back(QuitRequest{});
        break;
    default:
        break;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& key, std::vector<ConsoleEvent>& events)
{
    const auto stroke = StrokeOf(key, key.state == SDL_PRESSED ? TakeTypedText() : "");
    if (!stroke)
        return;
    const bool leaving = stroke->place == KeyPlace::Home && stroke->held.ctrl && stroke->held.alt;
    if (leaving && stroke->motion == Motion::Press) {
        SDL_SetWindowKeyboardGrab(window_, SDL_FALSE);
        SDL_MinimizeWindow(window_);
    } else {
        keyboard_.Report(*stroke, events);
    }
}

// Text without a key of its own, from a dead accent or an input method.
void Window::HandleText(std::string_view text, std::vector<ConsoleEvent>& events)
{
    const Held held{.shift = (SDL_GetModState() & KMOD_SHIFT) != 0};
    while (!text.empty()) {
        if (const auto character = platform::ToByte(platform::TakeCharacter(text)))
            keyboard_.Report({.character = character, .held = held}, events);
    }
}

platform::MouseState Window::MouseOf(const SDL_MouseButtonEvent& button) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return frame_.Mouse(button.state == SDL_PRESSED, button.y * frame_.size.rows / height,
                        button.x * frame_.size.columns / width);
}

} // namespace

std::unique_ptr<Console> OpenWindow()
{
    return ConsoleOn([] { return std::make_unique<Window>(); });
}

} // namespace zelto::launcher
