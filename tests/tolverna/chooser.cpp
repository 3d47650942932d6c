// Stands in for FARMOLDI: whatever is asked, the choice is the path written in C:\SCELTA.
#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"

int main()
{
    using namespace zelto;
    AvviaProgramma("SCEGLIE");
    consegna.argomentoConsegna = LettoreRighe::DaFile("C:\\SCELTA").Riga();
    TornaAlChiamante();
}
