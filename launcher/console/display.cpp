/*
 * Runs a Display on a thread of its own behind the Console interface. Show leaves the newest frame
 * in undrawn_ and wakes the thread, whose loop in Serve waits, hands over the user's events and
 * draws. Events travel back through events_, with a Bell that makes the caller's poll return. The
 * mutex is held just for these exchanges, so Show does not wait for a draw.
 */
#include "launcher/console/display.h"

#include "launcher/bell.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace zelto::launcher {

namespace {

// Signals from outside are for the launcher's own thread; a crash must still reach its handler.
void BlockOutsideSignals()
{
    sigset_t signals;
    sigfillset(&signals);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTTOU})
        sigdelset(&signals, fault);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

class ThreadedConsole : public Console {
public:
    explicit ThreadedConsole(const DisplayOpener& open)
    {
        // The task carries an exception from the opener to the constructor's thread, where get()
        // throws it again. The references it captures last long enough because the constructor
        // waits there.
        std::packaged_task<void()> opening([&] {
            display_ = open();
            needsSubstitutes_ = display_->NeedsSubstitutes();
        });
        std::future<void> opened = opening.get_future();
        thread_ = std::jthread([this, opening = std::move(opening)]() mutable {
            BlockOutsideSignals();
            opening();
            if (display_)
                Serve();
        });
        opened.get();
    }

    ~ThreadedConsole() override
    {
        // Under the lock, because Serve destroys the display once it sees closing_, and Wake needs
        // it alive. The lock is gone before the member thread_ joins.
        const std::lock_guard lock(mutex_);
        closing_ = true;
        display_->Wake();
    }

    void Show(const Picture& picture) override
    {
        // latest_ belongs to the caller's thread and needs no lock.
        if (picture.size == latest_.size && picture.cursor == latest_.cursor &&
            picture.mouseVisible == latest_.mouseVisible && std::ranges::equal(picture.cells, latest_.cells))
            return;
        latest_ = {
            picture.size, {picture.cells.begin(), picture.cells.end()}, picture.cursor, picture.mouseVisible};

        const std::lock_guard lock(mutex_);
        // A frame still waiting is replaced and has had its wake-up already, so a slow display
        // skips frames.
        if (!std::exchange(undrawn_, latest_))
            display_->Wake();
    }

    int Descriptor() const override { return eventsWaiting_.Descriptor(); }

    std::vector<ConsoleEvent> TakeEvents() override
    {
        const std::lock_guard lock(mutex_);
        // Silenced under the same lock that Serve rings it under, so no event is left waiting
        // without a ring.
        eventsWaiting_.Silence();
        return std::exchange(events_, {});
    }

    bool NeedsSubstitutes() const override { return needsSubstitutes_; }

private:
    void Serve()
    {
        for (;;) {
            const std::vector<ConsoleEvent> events = display_->Wait();
            needsSubstitutes_ = display_->NeedsSubstitutes();

            std::unique_lock lock(mutex_);
            if (closing_)
                break;
            events_.insert(events_.end(), events.begin(), events.end());
            if (!events.empty())
                eventsWaiting_.Ring();
            std::optional<Frame> frame = std::exchange(undrawn_, std::nullopt);
            lock.unlock();

            if (frame)
                display_->Draw(std::move(*frame));
        }
        display_.reset();
    }

    std::unique_ptr<Display> display_;
    Frame latest_;
    Bell eventsWaiting_;
    std::atomic<bool> needsSubstitutes_ = false;

    std::mutex mutex_; // for the next three
    std::optional<Frame> undrawn_;
    std::vector<ConsoleEvent> events_;
    bool closing_ = false;

    std::jthread thread_; // last, so that it ends before the rest goes
};

} // namespace

std::unique_ptr<Console> ConsoleOn(const DisplayOpener& open)
{
    return std::make_unique<ThreadedConsole>(open);
}

} // namespace zelto::launcher
