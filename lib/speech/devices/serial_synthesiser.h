// What the synthesisers on a serial port share: the channel, the way a stretch goes down it, and the
// recovery from write errors. None of them answers, so each paces itself by an estimate.
#pragma once

#include "lib/speech/devices/synthesiser.h"
#include "platform/serial.h"

namespace zelto {

inline std::optional<platform::SerialPort> canaleSintesi;

// Failed writes since the device was started.
inline int erroriPorta = 0;

// Cancels what the Cantaluce or the Orbanto has not said yet.
inline constexpr std::string_view comandoSilenzio = "\x18\n";

// With CR LF after it.
void ScriviRigaSintesi(std::string_view testo);

// One stretch on its way to the device and to the screen. Line ends go as blanks, and runs of blanks as one.
class Trasmissione {
public:
    // Both are false after a write error.
    [[nodiscard]] bool Invia(std::string_view testo) { return Invia(testo, testo); }
    [[nodiscard]] bool Invia(std::string_view detto, std::string_view mostrato);

    // Tells the device that the stretch is complete.
    void Concludi() const;

    // The time that a short stretch needs beyond the pauses between its characters.
    void AttendiCoda() const;

private:
    EcoVideo eco_;
    char ultimo_ = '\0';
    int inviati_ = 0;
};

// The pause after a character, and whether a key has interrupted it. Here Esc has no privilege: when not
// every key may interrupt, none does.
bool PausaInterrotta();

class SintesiSeriale : public Sintetizzatore {
public:
    // After a write error the device is started again, and the stretch with it.
    int Pronuncia(std::string_view tratto) final;

protected:
    // The number of characters heard; nothing after a write error.
    virtual std::optional<int> Trasmetti(std::string_view tratto) = 0;
};

} // namespace zelto
