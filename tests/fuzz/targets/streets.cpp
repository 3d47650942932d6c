// The street directory and its index, as an address is completed from them.
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/folders.h"
#include "platform/code_page.h"
#include "rezadiva/address.h"
#include "rezadiva/directory.h"
#include "rezadiva/free_search.h"
#include "rezadiva/street_list.h"
#include "tests/fuzz/scratch.h"

namespace zelto::fuzz {
namespace {

using namespace rezadiva;

void Attempt(Input input)
{
    test::Machine& machine = FreshMachine(input.Part());
    // The hook and the current street are global, so both are set again on each try.
    agganciDialoghi.LeggiVoce = VoceStrada;
    stradaCorrente = 0;
    const std::string address = input.Part();
    machine.Write(cartellaBase + "ROMA.IN2", input.Part());
    machine.Write(cartellaBase + "ROMA.DAT", input.Rest());

    // Both files are written by now. Opening must succeed whatever bytes they hold.
    Require(ApriRezadivao());
    // Whatever the address, the result may not exceed the number of streets.
    Require(RicercaLibera(address) <= NumeroStrade());
    CompletaIndirizzo(address);
    InserisciStrada(address, 1);
    const RecordStrada added{1, "Nuova", "Via", "Centro", "00100"};
    // RegistraStrada gives the number under which the new street is then read back, even when the
    // directory around it is damaged.
    Require(LeggiStrada(RegistraStrada(added, 0)).nome == added.nome);
}

Seeds Examples()
{
    return {Seed({}, {Keys({"Enter", "Down", "Enter"}), "p.zza di s. Spagna 12, Roma", "␂␀␁␀"_it,
                      RecordStrada{7, "Spagna", "Piazza di", "Centro", "00187"}.Codifica() +
                          RecordStrada{3, "Appia Nuova", "Via", "Appio", "00179"}.Codifica()})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
