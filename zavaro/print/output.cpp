#include "zavaro/print/output.h"

#include "lib/files/file_helpers.h"
#include "lib/frame/ports.h"
#include "lib/input/long_job.h"
#include "lib/screen/messages.h"
#include "lib/text/work_files.h"
#include "zavaro/store/rewrite.h"

#include <utility>

namespace zelto::zavaro {

bool UscitaStampa::Apri(bool anteprima)
{
    if (!anteprima) {
        portaZavaronte_ = PortaDispositivo(Dispositivo::Stampante).numero;
        return AttendiStampante(platform::InitialisePrinter(portaZavaronte_));
    }

    // The text may be the last preview itself, which stays readable only if it is not emptied.
    std::ignore = platform::DeleteFile(FileAnteprima());
    auto file = ApriFileDos(FileAnteprima(), OpenMode::Create);
    if (file)
        anteprima_.file = std::move(*file);
    return AnteprimaScritta(file.Error());
}

bool UscitaStampa::InviaZavaronte(std::string_view byte)
{
    if (anteprima_.file.IsOpen())
        return AnteprimaScritta(Accoda(anteprima_, byte));

    if (!AttendiStampante(platform::AskPrinter(portaZavaronte_)))
        return false;
    while (!byte.empty()) {
        const auto [presi, stato] = platform::SendToPrinter(portaZavaronte_, byte);
        byte.remove_prefix(presi);
        if (!AttendiStampante(stato))
            return false;
    }
    return true;
}

bool UscitaStampa::Avanza(int fatti, int totale)
{
    // The screen is written only when the figure may have changed.
    const int centesimi = Arrotonda(100.0 * fatti / totale);
    if (std::exchange(centesimiFatti_, centesimi) != centesimi)
        percentualeZavaro_ = Percentuale(fatti, totale);
    return AscoltaTasto();
}

bool UscitaStampa::ChiudiAnteprima()
{
    const bool pronta = anteprima_.file.IsOpen() && AnteprimaScritta(ScaricaBlocco(anteprima_));
    ChiudiHandle(anteprima_.file);
    return pronta;
}

bool UscitaStampa::AttendiStampante(platform::PrinterStatus stato)
{
    while (stato.Failed()) {
        if (!ErroreZavaronte(stato))
            return false;
        const bool scollegata = stato.InputOutputError() && !stato.OutOfPaper();
        stato =
            scollegata ? platform::InitialisePrinter(portaZavaronte_) : platform::AskPrinter(portaZavaronte_);
    }
    return true;
}

bool UscitaStampa::ErroreZavaronte(platform::PrinterStatus stato) const
{
    if (!stato.OutOfPaper() && !stato.InputOutputError())
        return AscoltaTasto(); // it is only busy

    const std::string guaio = stato.OutOfPaper()
                                  ? "Manca la carta. Rifornire la stampante"
                                  : "Stampante non attivata. Assicurarsi che la stampante sia collegata";
    return ChiediDiRiprovare(guaio + ", poi premere un tasto per continuare. Esc, per abbandonare.");
}

bool UscitaStampa::AscoltaTasto() const
{
    const std::optional<Tasto> tasto = ComandoPremuto();
    if (!tasto)
        return true;
    if (tasto->Annullato() || consegna.uscitaTotale) {
        MessaggioErrore("Interruziòne stampa."_it);
        return false;
    }
    Messaggio("Stampa in corso, " + percentualeZavaro_ + " per cento");
    return true;
}

bool UscitaStampa::AnteprimaScritta(Status esito)
{
    if (!esito) {
        ChiudiHandle(anteprima_.file);
        // The failure is told just below.
        std::ignore = platform::DeleteFile(FileAnteprima());
        AvvisoNonScritto(FileAnteprima());
    }
    return static_cast<bool>(esito);
}

} // namespace zelto::zavaro
