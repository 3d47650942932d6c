#include "launcher/root.h"

#include "launcher/errors.h"
#include "launcher/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zelto::launcher {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view settingsFile = "ZELTO/DATI/CONFIG.DAT";
constexpr std::string_view progressFile = "ZELTO/DATI/ESERC.DAT";
constexpr std::string_view handOverFile = "ZELTO/DATI/VARIAB.DAT";

fs::path FindName(const fs::path& folder, const fs::path& name)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder / name, error)))
        return name;

    std::optional<fs::path> first;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path candidate = entry.path().filename();
        if (UpperCase(candidate) == UpperCase(name) && (!first || candidate < *first))
            first = candidate;
    }
    return first.value_or(name);
}

// A file is made under this name and then renamed, so that an interrupted start leaves no half of it.
fs::path Draft(const fs::path& file)
{
    fs::path draft = file.parent_path() / ".zelto-draft";
    fs::remove(draft);
    return draft;
}

// A failure names the file in the user's root, which is the one that the user knows.
void CopyInto(const fs::path& shipped, const fs::path& target)
try {
    const fs::path draft = Draft(target);
    fs::copy_file(shipped, draft);
    fs::permissions(draft, fs::perms::owner_write, fs::perm_options::add);
    fs::rename(draft, target);
} catch (const fs::filesystem_error& error) {
    throw fs::filesystem_error(error.what(), target, error.code());
}

void CopyMissing(const fs::path& from, const fs::path& to)
{
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / FindName(to, entry.path().filename());
        const bool missing = !fs::exists(fs::symlink_status(target));
        if (entry.is_directory()) {
            if (missing)
                fs::create_directory(target);
            if (fs::is_directory(fs::symlink_status(target)))
                CopyMissing(entry.path(), target);
        } else if (missing) {
            CopyInto(entry.path(), target);
        }
    }
}

std::string ReadLine(std::istream& file)
{
    std::string line;
    std::getline(file, line);
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

int ReadNumber(std::istream& file)
{
    return std::atoi(ReadLine(file).c_str());
}

// As the system writes them: perhaps a sign, then digits, with blanks around.
bool HoldsNumbers(std::string_view line)
{
    std::istringstream words{std::string(line)};
    int count = 0;
    for (std::string word; words >> word; ++count) {
        if (word.starts_with('-') || word.starts_with('+'))
            word.erase(0, 1);
        if (word.empty() || !std::ranges::all_of(word, [](unsigned char c) { return std::isdigit(c); }))
            return false;
    }
    return count > 0;
}

// Every program stops on settings that lack one of their first ten lines, of which only the ninth (the alarm)
// may be blank, and would be left in silence by a word where a number belongs, or by a device that is none
// of the system's: such a file counts as none, so that the course writes it anew.
bool WholeSettings(std::istream& file)
{
    constexpr int neededLines = 10;
    constexpr int alarmLine = 9;
    constexpr int lastDevice = 7;
    std::string line;
    for (int number = 1; number <= neededLines; ++number) {
        if (!std::getline(file, line, '\r'))
            return false;
        if (number != alarmLine && !HoldsNumbers(line))
            return false;
        const int value = std::atoi(line.c_str());
        if (number == 1 && (value < 0 || value > lastDevice))
            return false;
    }
    return true;
}

} // namespace

std::string NumberLine(int number)
{
    return (number < 0 ? "" : " ") + std::to_string(number) + " \r\n";
}

fs::path FindIgnoringCase(fs::path folder, const fs::path& relative)
{
    for (const fs::path& name : relative)
        folder /= FindName(folder, name);
    return folder;
}

Root::Root(fs::path folder) : folder_(std::move(folder))
{
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!fs::is_directory(folder_, error) || access(folder_.c_str(), R_OK | W_OK | X_OK) != 0)
        throw WrongUse(folder_.string() + " non è una cartella in cui si possa scrivere");
}

void Root::Lock()
{
    lock_ = platform::host::Handle(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (flock(lock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw WrongUse("ZELTO è già in esecuzione su " + folder_.string());
}

void Root::Furnish(const fs::path& shipped) const
{
    fs::create_directories(FindIgnoringCase(folder_, "TMP"));
    CopyMissing(shipped, folder_);
}

bool Root::CourseIsDue() const
{
    std::ifstream settings(FindIgnoringCase(folder_, settingsFile));
    std::ifstream progress(FindIgnoringCase(folder_, progressFile));
    return !WholeSettings(settings) || ReadNumber(progress) == 1;
}

void Root::WriteHandOver(const HandOver& handOver) const
{
    const fs::path path = FindIgnoringCase(folder_, handOverFile);
    fs::create_directories(path.parent_path());
    const fs::path draft = Draft(path);

    std::ofstream file(draft, std::ios::binary);
    file << NumberLine(handOver.code) << NumberLine(handOver.secondCode);
    file << handOver.chain << "\r\n" << handOver.argument << "\r\n";
    file << "\r\n" << NumberLine(0); // no macro, none being recorded
    file << "\r\n" << NumberLine(0); // no time to announce, nobody leaving
    file.close();
    if (!file)
        throw WrongUse("impossibile scrivere " + path.string());
    fs::rename(draft, path);
}

HandOver Root::ReadHandOver() const
{
    std::ifstream file(FindIgnoringCase(folder_, handOverFile), std::ios::binary);
    return {.code = ReadNumber(file),
            .secondCode = ReadNumber(file),
            .chain = ReadLine(file),
            .argument = ReadLine(file)};
}

} // namespace zelto::launcher
