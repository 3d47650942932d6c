#include "lib/input/macro.h"

#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/screen/messages.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr char fineRisposta = "␁"_car;
constexpr char primaDelTasto = "␂"_car;

std::string FileMacro()
{
    return FileDati("MACRO.DAT");
}

} // namespace

std::optional<RispostaMacro> ProssimaRisposta()
{
    if (consegna.registrazioneMacro || consegna.bufferMacro.empty())
        return std::nullopt;

    const std::string risposte = std::move(consegna.bufferMacro);
    consegna.bufferMacro = Dopo(risposte, fineRisposta);

    const std::string_view prima = PrimaDi(risposte, fineRisposta);
    RispostaMacro risposta{.testo = std::string(PrimaDi(prima, primaDelTasto)),
                           .completa = Contiene(risposte, fineRisposta)};
    if (Contiene(prima, primaDelTasto))
        risposta.tasto = static_cast<CodiceTasto>(ValoreNumerico(Dopo(prima, primaDelTasto)));
    return risposta;
}

void RegistraRisposta(std::string_view testo, CodiceTasto tasto)
{
    if (!consegna.registrazioneMacro)
        return;

    std::string risposta(testo);
    std::ranges::replace(risposta, fineRisposta, ' ');
    std::ranges::replace(risposta, primaDelTasto, ' ');
    if (tasto != CodiceTasto::Invio)
        risposta += primaDelTasto + std::to_string(Numero(tasto));
    consegna.bufferMacro += risposta + fineRisposta;
}

void InterrompiMacro()
{
    if (!consegna.registrazioneMacro)
        consegna.bufferMacro.clear();
}

void EseguiMacro()
{
    LettoreRighe file = LettoreRighe::DaFile(FileMacro());
    if (file.Finito())
        return;
    consegna.bufferMacro = file.Riga();
    Messaggio("Esecuziòne macro"_it);
}

void CommutaRegistrazione()
{
    consegna.registrazioneMacro = !consegna.registrazioneMacro;
    if (consegna.registrazioneMacro) {
        Messaggio("Attivata registraziòne macro"_it);
        return;
    }

    const std::string macro = std::exchange(consegna.bufferMacro, {});
    if (macro.empty())
        Messaggio("Disattivata registraziòne marco"_it);
    else if (ScrittoreRighe().Riga(macro).Salva(FileMacro()))
        Messaggio("Macro registrata");
    else
        MessaggioErrore("Impossìbile salvare la macro."_it);
}

} // namespace zelto
