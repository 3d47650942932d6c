// What other programs leave for CORVANT's field, question and word commands; a history and a macro.
#include "corvant/requests.h"

#include "lib/field/field.h"
#include "lib/field/history.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/input/macro.h"
#include "platform/code_page.h"
#include "tests/fuzz/scratch.h"

namespace zelto::fuzz {
namespace {

// The order matters: seeds choose a service by its number, 0, 1 or 2.
enum class Service { Field, Question, Word };

void Attempt(Input input)
{
    const Service service = input.Choice(Service::Field, Service::Word);
    test::Machine& machine = FreshMachine(input.Part());
    // Held until the service is known, because that decides the name of its file. It must be taken
    // here, before the argument, to keep the order of the seeds.
    const std::string request = input.Part();
    // The hand-over record is global, so the argument is set on every try, even for the field
    // service, which is not passed it.
    consegna.argomentoConsegna = input.Part();
    machine.Write(FileStorico("PROVA"), input.Part());
    machine.Write(FileDati("MACRO.DAT"), input.Rest());
    // The macro runs before the service, so its file has to be written by now.
    EseguiMacro();

    if (service == Service::Field) {
        machine.Write(FileTemporaneo("CAMPO.TMP"), request);
        corvant::ServiCampo();
    } else if (service == Service::Question) {
        machine.Write(FileTemporaneo("DOMANDA.TMP"), request);
        corvant::ServiDomanda(consegna.argomentoConsegna);
    } else {
        machine.Write(FileTemporaneo("BUFFER.TMP"), request);
        corvant::ServiComandoParola(consegna.argomentoConsegna);
    }
}

Seeds Examples()
{
    const std::string field = DescrittoreCampo{.lunghezza = 20, .etichetta = "Via"}.Testo();
    // After the keys come request, argument, history and macro. The third seed ends with the
    // argument, which leaves the last two files empty.
    return {
        Seed({0}, {Keys({"Up", "a", "Ctrl+Left", "Del", "Enter"}),
                   field + "\r\n-10223 \r\n 1 \r\n5: Funzione\r\nPROVA\r\n", "via Appia", "uno\r\ndue\r\n"}),
        Seed({1}, {Keys({"F1", "s"}), " 3 \r\n 1 \r\n5: Funzione\r\n", "Confermi", "", "s␂205␁"_it}),
        Seed({2}, {Keys({"Down", "Enter"}), "␅␀␀␀␂␀Uno due tre."_it, "^T"})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
