/*
 * Opens the serial port and reads from it, trying again until it works or is given up.
 * ErroreSeriale decides in both cases: a timeout while opening asks the user, a failed read is
 * repeated after a short sleep. When it refuses, Apri returns false, and Leggi drops the port and
 * returns nothing.
 */
#include "corvant/reception/line.h"

#include "lib/frame/ports.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"

#include <utility>

namespace zelto::corvant {
namespace {

using platform::PortError;

constexpr int guastiTollerati = 10;
constexpr platform::Seconds pausaDopoGuasto{0.1};

} // namespace

bool Linea::Apri()
{
    const Porta porta = PortaDispositivo(Dispositivo::Ricezione);
    do
        porta_ = platform::SerialPort::Open(porta.numero, porta.baud);
    while (!porta_ && ErroreSeriale(PortError::Timeout));
    return porta_.has_value();
}

std::optional<std::string> Linea::Leggi()
{
    std::optional<std::string> byte;
    while (porta_ && !(byte = porta_->Read())) {
        if (!ErroreSeriale(PortError::InputOutput))
            porta_.reset();
    }
    guasti_ = 0;
    return byte;
}

void Linea::Attendi(std::optional<platform::Instant> scadenza) const
{
    platform::Wait({.port = porta_ ? &*porta_ : nullptr, .deadline = scadenza});
}

bool Linea::ErroreSeriale(PortError errore)
{
    if (errore == PortError::Timeout) {
        if (std::exchange(riprovaInSilenzio_, false))
            return true;
        riprovaInSilenzio_ =
            ChiediDiRiprovare("Attenziòne. Non risulta nessun dispositivo, collegato alla porta seriale.\r"
                              "Controllare il collegamento, poi premere un tasto.\r"
                              "Esc, per rinunciare"_it);
        return riprovaInSilenzio_;
    }
    // The first ten failures in a row each cost a sleep of 0.1 seconds, about one second together;
    // the eleventh is reported and ends the reading.
    if (++guasti_ <= guastiTollerati) {
        platform::Sleep(pausaDopoGuasto);
        return true;
    }

    SegnaleErrore();
    FinestraParlata("Attenziòne. Si è verificàto un errore. Il codice dell'errore è:"_it +
                    NumeroConSegno(static_cast<int>(errore)));
    return false;
}

} // namespace zelto::corvant
