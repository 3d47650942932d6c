/*
 * Records the answers given to dialogs and plays them back, through one buffer in consegna. While
 * the recording flag is on, RegistraRisposta appends to it; otherwise ProssimaRisposta takes
 * answers off its front. MacroSospesa sets buffer and flag aside, and the functions that start,
 * stop or interrupt reach the pair through BufferVero and RegistrazioneVera.
 */
#include "lib/input/macro.h"

#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/screen/messages.h"

#include <algorithm>
#include <utility>

namespace zelto {
namespace {

constexpr char fineRisposta = "␁"_car;
constexpr char primaDelTasto = "␂"_car;

std::string FileMacro()
{
    return FileDati("MACRO.DAT");
}

struct Macro {
    std::string buffer;
    bool registrazione = false;
};

// How many dialogs wait, one inside the other, and the macro that the outermost of them set aside.
int sospensioni = 0;
Macro messaDaParte;

// The macro as the dialogs outside all those that wait will find it.
std::string& BufferVero()
{
    // During a suspension, a change made in consegna would be overwritten when the outermost
    // MacroSospesa ends.
    return sospensioni > 0 ? messaDaParte.buffer : consegna.bufferMacro;
}

bool& RegistrazioneVera()
{
    return sospensioni > 0 ? messaDaParte.registrazione : consegna.registrazioneMacro;
}

} // namespace

std::optional<RispostaMacro> ProssimaRisposta()
{
    if (consegna.registrazioneMacro || consegna.bufferMacro.empty())
        return std::nullopt;

    // Moved into a local string because the views below point into it while bufferMacro receives
    // the rest.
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
    // A separator inside the text would split the answer on playback, so it becomes a blank.
    std::ranges::replace(risposta, fineRisposta, ' ');
    std::ranges::replace(risposta, primaDelTasto, ' ');
    // "casa" ended with F2 is stored as "casa", primaDelTasto and "2"; without that part the key
    // was Enter.
    if (tasto != CodiceTasto::Invio)
        risposta += primaDelTasto + std::to_string(Numero(tasto));
    consegna.bufferMacro += risposta + fineRisposta;
}

void InterrompiMacro()
{
    // A recording uses the same buffer and must not be lost here.
    if (!RegistrazioneVera())
        BufferVero().clear();
}

void EseguiMacro()
{
    LettoreRighe file = LettoreRighe::DaFile(FileMacro());
    if (file.Finito())
        return;
    // One line is the whole macro, as CommutaRegistrazione saves it.
    BufferVero() = file.Riga();
    Messaggio("Esecuziòne macro"_it);
}

void CommutaRegistrazione()
{
    bool& registrazione = RegistrazioneVera();
    registrazione = !registrazione;
    if (registrazione) {
        Messaggio("Attivata registraziòne macro"_it);
        return;
    }

    // The buffer has to be emptied: with the flag now off, anything left in it would be played
    // back.
    const std::string macro = std::exchange(BufferVero(), {});
    if (macro.empty())
        Messaggio("Disattivata registraziòne macro"_it);
    else if (ScrittoreRighe().Riga(macro).Salva(FileMacro()))
        Messaggio("Macro registrata");
    else
        MessaggioErrore("Impossìbile salvare la macro."_it);
}

MacroSospesa::MacroSospesa()
{
    // Only the outermost suspension saves; an inner one would replace the saved macro with the
    // emptied state.
    if (sospensioni++ == 0)
        messaDaParte = {std::exchange(consegna.bufferMacro, {}),
                        std::exchange(consegna.registrazioneMacro, false)};
}

MacroSospesa::~MacroSospesa()
{
    if (--sospensioni == 0) {
        consegna.bufferMacro = std::move(messaDaParte.buffer);
        consegna.registrazioneMacro = messaDaParte.registrazione;
    }
}

} // namespace zelto
