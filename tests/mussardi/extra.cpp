// Stands for any program that MUSSARDI starts. It notes its second code in C:\SECOND.TXT and returns with the
// code and the argument of C:\ANSWER.TXT; without that file it ends the run.
#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "platform/process.h"

#include <tuple>

int main()
{
    using namespace zelto;
    AvviaProgramma("COMPARSA");
    std::ignore = platform::ReplaceFile("C:\\SECOND.TXT", std::to_string(consegna.codiceSecondario));

    auto answer = LettoreRighe::DaFile("C:\\ANSWER.TXT");
    if (answer.Finito())
        platform::Exit();
    consegna.codiceConsegna = answer.Numero();
    consegna.argomentoConsegna = answer.Riga();
    TornaAlChiamante();
}
