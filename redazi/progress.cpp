#include "redazi/progress.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/folders.h"

namespace zelto::redazi {
namespace {

constexpr std::string_view nomeFile = "ESERC.DAT";

int PassoValido(int numero)
{
    return numero >= passo::benvenuto && numero <= passo::fine ? numero : 0;
}

} // namespace

void CaricaProgresso()
{
    auto righe = LettoreRighe::DaFile(FileDati(nomeFile));
    progresso = {.corsoPrincipianti = righe.Numero() == 1, .passoMassimo = PassoValido(righe.Numero())};
    if (const int lasciato = PassoValido(righe.Numero()); lasciato != passo::fine)
        progresso.passoRipresa = lasciato;
}

void SalvaProgresso()
{
    const bool avanzato = progresso.lezioneSvolta && progresso.passoCorso > passo::benvenuto;
    ScrittoreRighe righe;
    // Leaving the welcome for the system is no point to come back to: the course would claim lessons done.
    righe.Numero(progresso.corsoPrincipianti ? 1 : 0)
        .Numero(progresso.passoMassimo)
        .Numero(avanzato ? progresso.passoCorso : progresso.passoRipresa);
    SalvaDati(FileDati(nomeFile), righe.Contenuto());
}

} // namespace zelto::redazi
