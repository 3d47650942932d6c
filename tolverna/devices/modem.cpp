/*
 * Opens the modem's port, prepares the modem, dials, and waits until a result or a key ends the
 * call. ComponiNumero hangs up whatever Chiama gives back. Commands go through InviaModem, one
 * byte at a time with the echo read back, and all answers are gathered by RispostaModem, stripped
 * of control characters. That leaves bare words for Interpreta to compare.
 */
#include "tolverna/devices/modem.h"

#include "lib/frame/ports.h"
#include "lib/input/long_job.h"
#include "lib/screen/messages.h"
#include "lib/text/strings.h"
#include "platform/screen.h"
#include "platform/wait.h"

#include <tuple>

namespace zelto::tolverna {
namespace {

using platform::Seconds;
using platform::SerialPort;

constexpr Seconds pazienza{4};
constexpr Seconds pausaEco{0.0005};
constexpr Seconds pausaRisposta{0.1}; // a result comes a while after the echo, and in pieces

std::string Stampabili(std::string testo)
{
    std::erase_if(testo, [](char carattere) { return Codice(carattere) < ' '; });
    return testo;
}

// A line that has failed shows in the answer, which is missing.
std::string Scambia(SerialPort& modem, std::string_view byte, Seconds pausa)
{
    if (modem.Write(byte) != platform::PortError::None)
        return {};
    return RispostaModem(modem, pausa).value_or("");
}

EsitoChiamata Interpreta(std::string_view risposta)
{
    if (risposta == "NO DIALTONE" || risposta == "NO DIAL TONE")
        return EsitoChiamata::SenzaLinea;
    if (risposta == "BUSY")
        return EsitoChiamata::Occupato;
    if (risposta == "NO CARRIER")
        return EsitoChiamata::SenzaPortante;
    // Searched for within the answer, since modems often add the speed after the word. The other
    // results must match in full.
    if (Contiene(risposta, "CONNECT")) {
        FinestraParlata("Ti sei collegàto con un altro mòdem"_it, Tono::Normale);
        return EsitoChiamata::Conclusa;
    }
    // An answer that is not known is shown to the user, and counts as an error all the same.
    if (risposta != "ERROR")
        platform::Print(risposta + aCapo);
    return EsitoChiamata::Errore;
}

EsitoChiamata AttendiEsito(SerialPort& modem, std::string risposta)
{
    // An answer that was only line ends is empty by now, so the wait goes on. F1 tells how things
    // stand; another key ends the call as Conclusa.
    while (risposta.empty()) {
        if (const auto tasto = ComandoPronto()) {
            if (*tasto != CodiceTasto::F1)
                return EsitoChiamata::Conclusa;
            Messaggio("Chiamàta telefònica in corso"_it);
        } else if (platform::Wait({.port = &modem}) == platform::Wake::Port) {
            const auto arrivata = RispostaModem(modem, pausaRisposta);
            if (!arrivata)
                return EsitoChiamata::Errore;
            risposta = *arrivata;
        }
    }
    return Interpreta(risposta);
}

EsitoChiamata Chiama(SerialPort& modem, std::string_view numero, std::string_view iniziaModem)
{
    // The answer is not looked at: whether the modem echoes is not known until this command has
    // turned the echo on.
    Scambia(modem, "AT&FE1" + aCapo, pausaRisposta);
    // E1Q0V1 comes last, to prevail over the user's string: echo on, results sent, and sent as
    // words. InviaModem needs the first, Interpreta the other two.
    if (InviaModem(modem, (Rifila(iniziaModem).empty() ? stringaModemConsueta : iniziaModem) + "E1Q0V1") !=
        "OK")
        return EsitoChiamata::Errore;
    // A CR in the number would start a command of its own.
    return AttendiEsito(modem, InviaModem(modem, "ATDT " + Stampabili(std::string(numero))));
}

} // namespace

EsitoChiamata ComponiNumero(std::string_view numero, std::string_view iniziaModem)
{
    const Porta porta = PortaDispositivo(Dispositivo::Modem);
    auto modem = SerialPort::Open(porta.numero, porta.baud);
    if (!modem)
        return EsitoChiamata::PortaNonAperta;

    const EsitoChiamata esito = Chiama(*modem, numero, iniziaModem);
    // Takes the modem from the connection back to commands, so that it reads the ATH0 as one.
    Scambia(*modem, "+++", pausaRisposta);
    // The call is over either way; a modem that does not hear it hangs up when the line drops.
    std::ignore = modem->Write("ATH0" + aCapo);
    return esito;
}

std::string InviaModem(SerialPort& modem, std::string_view comando)
{
    std::string risposta;
    for (const char& carattere : comando)
        risposta += Scambia(modem, {&carattere, 1}, pausaEco);
    risposta += Scambia(modem, "\r", pausaRisposta);
    // Drops one character for each byte sent: "ATDT 12" with its echo and "BUSY" leaves "BUSY".
    // The echo of the CR has already gone, as a control character.
    return risposta.erase(0, comando.size());
}

std::optional<std::string> RispostaModem(SerialPort& modem, Seconds pausa)
{
    const platform::Instant limite = platform::Now() + pazienza;
    std::string risposta;
    // The first byte may take the whole four seconds; after it, each wait lasts only for the
    // pause.
    for (auto scadenza = limite; platform::Now() < limite; scadenza = platform::Now() + pausa) {
        if (platform::Wait({.input = false, .port = &modem, .deadline = scadenza}) != platform::Wake::Port)
            break;
        const auto byte = modem.Read();
        if (!byte)
            return std::nullopt;
        risposta += Stampabili(*byte);
    }
    return risposta;
}

} // namespace zelto::tolverna
