// A program that does what its arguments say, one after the other, as in: PROBE say:ciao keys exit:3
// Without arguments, which is how a transfer starts it, it does "keys".
#include "platform/code_page.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/voice.h"
#include "platform/wait.h"

#include <csignal>
#include <functional>
#include <map>
#include <sstream>

#include <unistd.h>

namespace zelto::test {

namespace {

using namespace platform;

// Says and prints each character typed, up to Esc.
void EchoKeys()
{
    for (;; Wait()) {
        const auto key = PollKey();
        if (key && key->character == '\x1B')
            return;
        if (key) {
            const std::string text(1, static_cast<char>(key->character));
            Print(text);
            Say(text);
        }
    }
}

// The name and the child's own arguments are parted by commas.
RunResult RunChild(const std::string& command)
{
    std::istringstream stream(command);
    std::vector<std::string> words;
    for (std::string word; std::getline(stream, word, ',');)
        words.push_back(word);
    return Run(words.front(), {words.begin() + 1, words.end()});
}

std::string Describe(const RunResult& result)
{
    constexpr std::array outcomes = {"ended", "not installed", "did not start", "crashed"};
    const std::string outcome = outcomes.at(static_cast<int>(result.outcome));
    return result.Ended() ? outcome + ' ' + std::to_string(result.exitCode) : outcome;
}

void Obey(const std::string& order)
{
    const std::string verb = order.substr(0, order.find(':'));
    const std::string text = order.substr(std::min(verb.size() + 1, order.size()));
    const std::map<std::string, std::function<void()>> verbs = {
        {"say", [&] { Say(text); }},
        {"print", [&] { Print(text); }},
        {"env", [&] { Print(text + '=' + Environment(text) + "\r\n"); }},
        {"beep", Beep},
        {"hear-out", [] { Wait({.input = false, .speechEnd = true}); }},
        {"lpt", [&] { SendToPrinter(1, text); }},
        {"keys", EchoKeys},
        {"run", [&] { Say(Describe(RunChild(text))); }},
        {"become", [&] { ReplaceWith(text); }},
        {"exit", [&] { Exit(std::stoi(text)); }},
        {"stop", [&] { Stop(text); }},
        {"crash", [] { std::raise(SIGKILL); }},
        {"tell-id", [] { dprintf(STDERR_FILENO, "%d\n", getpid()); }},
        {"hang", [] { pause(); }},
    };
    verbs.at(verb)();
}

} // namespace

} // namespace zelto::test

int main(int argc, char** argv)
{
    if (argc == 1)
        zelto::test::EchoKeys();
    for (const std::string& order : zelto::platform::Arguments(argc, argv))
        zelto::test::Obey(order);
}
