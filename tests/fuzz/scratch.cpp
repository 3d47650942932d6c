/*
 * Keeps one attached machine for the whole process and brings the library back to its starting
 * state before each try. The bytes of an input are turned into key names for the script, and seeds
 * are made by the reverse step, so both depend on the same table.
 */
#include "tests/fuzz/scratch.h"

#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/start_up.h"
#include "lib/input/keyboard.h"
#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <array>

namespace zelto::fuzz {

namespace {

// Kept inputs name keys by their place here.
constexpr auto keyNames = std::to_array<std::string_view>(
    {"Enter",      "Esc",       "Down",      "Up",       "Left",    "Right",     "Home",     "End",
     "PgUp",       "PgDn",      "Space",     "Ins",      "Del",     "Backspace", "Tab",      "F1",
     "Ctrl+Right", "Ctrl+Left", "Ctrl+Home", "Ctrl+End", "Ctrl+Up", "Ctrl+Down", "Shift+F5", "Shift+F8",
     "KpPlus",     "KpMinus",   "a",         "s",        "n",       "1",         "2",        "ScrollLock"});
constexpr std::size_t mostKeys = 12;

// Some waits take any key for an answer, so one Shift+Esc may not be enough; and a question that refuses Esc
// keeps asking until it hears a letter.
constexpr std::string_view leaving = " Shift+Esc Shift+Esc Shift+Esc Shift+Esc s Shift+Esc Shift+Esc";

test::Machine& AttachedMachine()
{
    static test::Machine machine;
    for (const std::string_view name : {programma::corvant, programma::farmoldi, programma::vuvoved})
        machine.Uninstall(name);
    machine.Attach();
    return machine;
}

} // namespace

test::Machine& FreshMachine(std::string_view keys)
{
    static test::Machine& machine = AttachedMachine();
    machine.DropScript();
    // A script that went wrong in the last try is noticed only here, at the start of the next one.
    // The old script is dropped first.
    Require(machine.TakeTranscript().Ok());

    ChiudiTesto();
    testi = {};
    machine.Configure({});
    AvviaProgramma(programma::zavaro, {.nucleo = {.AttributiZavaro = AttributiZavaro}});
    consegna = {};
    SvuotaTastiera();

    std::string script = "key";
    for (const char key : keys.substr(0, mostKeys))
        script.append(" ").append(keyNames[Codice(key) % keyNames.size()]);
    machine.Script(script.append(leaving));
    return machine;
}

std::string Keys(std::initializer_list<std::string_view> names)
{
    std::string keys;
    for (const std::string_view name : names)
        keys += static_cast<char>(std::ranges::find(keyNames, name) - keyNames.begin());
    return keys;
}

} // namespace zelto::fuzz
