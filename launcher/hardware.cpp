/*
 * Keeps the state of the devices in a block of memory that can be shared through its descriptor.
 * The constructor fills in drives, ports, faults and clock from the options. Keys and clicks wait
 * in queues on this side: Feed adds to them and flags them in the block, PollMouse moves one click
 * across and PublishInput renews the whole summary. The screen is read back from the same block.
 */
#include "launcher/hardware.h"

#include "launcher/errors.h"
#include "platform/code_page.h"

#include <sys/mman.h>
#include <unistd.h>

namespace zelto::launcher {

using namespace platform::link;

namespace {

void Store(HostPath& slot, const std::string& path)
{
    // A path exactly as long as the slot is refused too, since the closing zero needs a place of
    // its own.
    if (path.size() >= slot.size())
        throw WrongUse("percorso troppo lungo: " + path);
    slot[path.copy(slot.data(), path.size())] = '\0';
}

} // namespace

Hardware::Hardware(const Options& options, std::string_view faults)
    : mapping_(memfd_create("zelto", MFD_CLOEXEC))
{
    void* address = MAP_FAILED;
    // A new memfd is empty, so it must get its size before the mapping is touched.
    if (ftruncate(Mapping(), sizeof(Shared)) == 0)
        address = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, Mapping(), 0);
    if (address == MAP_FAILED)
        throw std::runtime_error("impossibile creare la memoria condivisa");
    shared_ = new (address) Shared;

    // C comes first, so a drive option with the same letter replaces the root.
    MapDrive('C', options.root);
    for (const auto& [letter, folder] : options.drives)
        MapDrive(letter, folder);
    // Ports and printers are numbered from 1, their slots from 0.
    for (const auto& [number, path] : options.serialPorts)
        Store(shared_->devices.serialPorts[number - 1], path);
    for (const auto& [number, target] : options.printers)
        Store(shared_->devices.printers[number - 1], target);

    const std::optional<Faults> parsed = ParseFaults(faults);
    if (!parsed)
        throw WrongUse("ZELTO_FAULTS non è valida: " + std::string(faults));
    shared_->devices.faults = *parsed;

    if (options.console == ConsoleKind::Script)
        shared_->clock.MakeVirtual();
    if (options.clock)
        shared_->clock.SetLocalTime(*options.clock);
    PublishInput();
}

Hardware::~Hardware()
{
    munmap(shared_, sizeof(Shared));
}

Picture Hardware::Screen() const
{
    // The program may be changing the size just now, so it is read only once.
    const Video& video = shared_->video;
    const platform::ScreenSize size = video.size;
    return {.size = size,
            .cells = std::span(video.pages[0]).first(size.columns * size.rows),
            .cursor = video.cursor,
            .mouseVisible = video.mouseVisible};
}

std::vector<std::string> Hardware::ScreenText() const
{
    const Picture picture = Screen();
    std::vector<std::string> rows(picture.size.rows);
    // Cells run row by row: with 80 columns, cell 85 falls in row 1.
    for (std::size_t cell = 0; cell < picture.cells.size(); ++cell)
        platform::AppendUtf8(rows[cell / picture.size.columns],
                             platform::Glyph(picture.cells[cell].character));
    // In a row of spaces the search gives npos, and npos + 1 is 0, so the whole row is erased.
    for (std::string& row : rows)
        row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

void Hardware::MapDrive(char letter, const std::filesystem::path& folder)
{
    Store(shared_->devices.drives.at(letter - 'A').root, folder);
}

void Hardware::Feed(const KeyEvent& event, std::string_view name)
{
    keyboard_.Feed(event, name);
    shared_->input.keyboardPending = keyboard_.Pending();
}

void Hardware::Feed(const platform::MouseState& mouse)
{
    // Only a change of the button is queued; a report with the same button state is dropped, even
    // at another position.
    if (std::exchange(buttonDown_, mouse.pressed) == mouse.pressed)
        return;
    clicks_.push_back(mouse);
    shared_->input.mousePending = true;
}

void Hardware::PollMouse()
{
    // Clicks go out oldest first; with none queued, the last state stays in the block.
    if (clicks_.empty())
        return;
    shared_->input.mouse = clicks_.front();
    clicks_.pop_front();
}

void Hardware::PublishInput()
{
    InputSummary& input = shared_->input;
    input.keyboardPending = keyboard_.Pending();
    input.mousePending = !clicks_.empty();
    input.modifiers = keyboard_.CurrentModifiers();
    input.lastKey = keyboard_.LastKey();
}

} // namespace zelto::launcher
