// What outlives the programs: the shared mapping, and the keys and clicks that nobody has read yet.
#pragma once

#include "launcher/console/console.h"
#include "launcher/input/keyboard.h"
#include "launcher/options.h"
#include "platform/host/handle.h"
#include "platform/link/shared.h"

#include <deque>

namespace zelto::launcher {

class Hardware {
public:
    // Maps the drives and ports and sets the clock; `faults` is as in platform/link/faults.h. Throws
    // WrongUse.
    Hardware(const Options& options, std::string_view faults);
    Hardware(const Hardware&) = delete;
    Hardware& operator=(const Hardware&) = delete;
    ~Hardware();

    platform::link::Shared& State() { return *shared_; }
    int Mapping() const { return mapping_.Get(); }
    platform::Instant Now() const { return shared_->clock.Now(); }
    Picture Screen() const;

    // Its rows in UTF-8, without the blanks that end them.
    std::vector<std::string> ScreenText() const;

    void MapDrive(char letter, const std::filesystem::path& folder);

    void Feed(const KeyEvent& event, std::string_view name = {});
    void Feed(const platform::MouseState& mouse);
    bool InputPending() const { return keyboard_.Pending() || !clicks_.empty(); }

    // For the running program's requests; PublishInput then shows it their effect.
    Keyboard& Keys() { return keyboard_; }
    void PollMouse();
    void PublishInput();

private:
    platform::host::Handle mapping_;
    platform::link::Shared* shared_ = nullptr;
    Keyboard keyboard_;
    std::deque<platform::MouseState> clicks_;
    bool buttonDown_ = false;
};

} // namespace zelto::launcher
