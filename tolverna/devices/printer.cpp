/*
 * Prints text line by line, and remembers in Zavaronte the column reached and whether the printer
 * still works. ApriZavaronte must succeed first; its probe may be repeated, while a failure in
 * ZavaroRiga bars every later line.
 */
#include "tolverna/devices/printer.h"

#include "lib/frame/ports.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/text/strings.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace zelto::tolverna {
namespace {

constexpr int larghezzaRiga = 80;
constexpr int erroreCartaFinita = 27;

// True when the user wants to try again.
bool ErroreZavaro(platform::PrinterStatus stato)
{
    SegnaleErrore();
    if (stato.OutOfPaper())
        platform::Print(NumeroConSegno(erroreCartaFinita) + aCapo);

    const Literal guasto = stato.OutOfPaper() ? "Erròre."_it : "Stampànte non attivàta."_it;
    // Esc gives false, any other way out of the window gives true.
    return !FinestraParlata(guasto + " Controllàre la stampànte, poi prèmere un tasto per continuàre.\r"
                                     "Esc, per abbandonàre."_it,
                            Tono::Invariato, ModoFinestra::AttendeTasto)
                .Annullato();
}

} // namespace

std::optional<Zavaronte> ApriZavaronte()
{
    const int porta = PortaDispositivo(Dispositivo::Stampante).numero;
    for (;;) {
        // One character is sent as a probe, and a count of 1 means that the printer took it.
        const platform::Printed prova = platform::SendToPrinter(porta, "␀"_it);
        if (prova.count == 1)
            return Zavaronte{.porta = porta};
        if (!ErroreZavaro(prova.status))
            return std::nullopt;
    }
}

bool ZavaroRiga(Zavaronte& stampante, std::string_view testo, FineRiga fine)
{
    if (!stampante.pronta)
        return false;

    std::string byte;
    const auto vaiACapo = [&] {
        byte += aCapo;
        stampante.colonna = 0;
    };
    for (const char carattere : testo) {
        // Checked before a character is added, so a line of exactly 80 gets one line end, not two.
        // The column carries over from a call that ended with Nessuna.
        if (stampante.colonna == larghezzaRiga)
            vaiACapo();
        byte += carattere;
        ++stampante.colonna;
    }
    if (fine == FineRiga::ACapo)
        vaiACapo();

    const platform::Printed stampati = platform::SendToPrinter(stampante.porta, byte);
    stampante.pronta = stampati.count == byte.size();
    if (!stampante.pronta)
        ErroreZavaro(stampati.status);
    return stampante.pronta;
}

void ChiudiZavaronte(Zavaronte& stampante)
{
    // Only stops further lines; nothing is sent.
    stampante.pronta = false;
}

} // namespace zelto::tolverna
