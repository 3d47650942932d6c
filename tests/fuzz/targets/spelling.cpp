// Any text through the spelling checker, with the user's own corrections and ignored words.
#include "corvant/spelling/checker.h"
#include "corvant/spelling/spelling_files.h"
#include "lib/frame/folders.h"
#include "tests/fuzz/scratch.h"

namespace zelto::fuzz {
namespace {

using namespace corvant;

void Attempt(Input input)
{
    const Ambito scope = input.Choice(Ambito::Campo, Ambito::Servizio);
    test::Machine& machine = FreshMachine(input.Part());
    // Spelling files may still be open from the try before. They are closed before new ones are
    // written, so that the checker does not go on with the old.
    ChiudiFileOrtografia();
    machine.Remove(FileDati("CORREZ.001"));
    // The order is corrections, ignored words, dictionary, and the text to check is all that
    // remains.
    for (const std::string& file : {FileDati("CORREZ.DAT"), FileTemporaneo("IGNORA.TMP"), FileDizionario()})
        machine.Write(file, input.Part());
    CorreggiTesto(input.Rest(), scope);
}

Seeds Examples()
{
    // The text holds "Csa", which has a correction, "Zelto", which is ignored, and "casq", which
    // is in none of the files.
    return {
        Seed({0}, {Keys({"Enter", "Down", "Enter", "s", "Enter"}),
                   RecordCorrezione{"csa", "casa", true}.Codifica() + RecordCorrezione{"ed", ""}.Codifica(),
                   RecordParola{"zelto"}.Codifica(), RecordParola{"cas", Paradigma::FemminileInA}.Codifica(),
                   "Csa ed Zelto: l'al-\r\ntra citta' e/o 'casq' 3,5 XIV ecc."})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
