/*
 * Keeps the names of recently read folders for a moment, each folder known by its file status and
 * not by its path. RememberNames reads a folder once, and RecallName answers from that memory
 * until it expires. Both go through MemoryOf, which first drops whatever is out of date.
 */
#include "platform/host/recent_names.h"

#include "platform/host/listing.h"

#include <list>
#include <unordered_map>

namespace zelto::platform::host {
namespace {

using Clock = std::chrono::steady_clock;

// Short, because a newcomer that shares an alias goes unnoticed for this long.
constexpr std::chrono::seconds memorySpan(1);

struct Memory {
    struct stat folder {};
    std::unordered_map<std::string, std::optional<std::string>> hostNames; // nothing for a shared alias
    Clock::time_point until;
};

std::list<Memory> memories;

// The pointer holds until a later call erases the memory. Adding others does not move it, as they
// are in a list.
const Memory* MemoryOf(const Handle& folder)
{
    std::erase_if(memories, [](const Memory& memory) { return memory.until <= Clock::now(); });
    struct stat status {};
    if (memories.empty() || fstat(folder.Get(), &status) != 0)
        return nullptr;
    for (const Memory& memory : memories) {
        if (AreSame(memory.folder, status))
            return &memory;
    }
    return nullptr;
}

} // namespace

void RememberNames(const Handle& folder)
{
    Memory memory;
    // A folder still remembered is neither read again nor kept for longer.
    if (MemoryOf(folder) || fstat(folder.Get(), &memory.folder) != 0)
        return;
    for (Name& name : List(folder).ValueOr({})) {
        // The second host name with the same alias empties the entry but leaves it there, so that
        // a third cannot claim the alias.
        const auto [place, isFirst] = memory.hostNames.try_emplace(std::move(name.dos), std::move(name.host));
        if (!isFirst)
            place->second.reset();
    }
    // Counted from the end of the reading, however long that took.
    memory.until = Clock::now() + memorySpan;
    memories.push_back(std::move(memory));
}

std::optional<std::string> RecallName(const Handle& folder, const std::string& dosName)
{
    const Memory* memory = MemoryOf(folder);
    if (!memory)
        return std::nullopt;
    const auto found = memory->hostNames.find(dosName);
    return found == memory->hostNames.end() ? std::nullopt : found->second;
}

} // namespace zelto::platform::host
