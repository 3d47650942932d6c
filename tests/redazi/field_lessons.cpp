// Stands for the outside program of the field lessons. It says the step and the ending key that it is given,
// and leaves those of the first line of C:\FIELDS.TXT, which it uses up.

#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/speech/speak.h"

int main()
{
    using namespace zelto;
    constexpr std::string_view answers = "C:\\FIELDS.TXT";

    AvviaProgramma(programma::gormaste);
    Parla("Campi" + NumeroConSegno(consegna.codiceConsegna) + NumeroConSegno(consegna.codiceSecondario));

    const std::string lines = platform::ReadFile(answers).ValueOr({});
    const std::vector<int> answer = LettoreRighe(lines).Numeri(2);
    consegna.codiceConsegna = answer[0];
    consegna.codiceSecondario = answer[1];
    if (!platform::ReplaceFile(answers, Dopo(lines, '\n')))
        return 1;
    TornaAlChiamante();
}
