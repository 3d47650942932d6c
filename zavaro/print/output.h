// Where the bytes of a job go, the printer or the preview file, and what the user hears meanwhile.
#pragma once

#include "lib/text/paragraphs.h"
#include "platform/printer.h"

namespace zelto::zavaro {

// Whatever gives false has given the job up, and the user knows why.
class UscitaStampa {
public:
    [[nodiscard]] bool Apri(bool anteprima);

    // A byte that the printer refuses is sent again, for as long as the user wishes.
    [[nodiscard]] bool InviaZavaronte(std::string_view byte);

    // Between paragraphs: Esc stops the job, and any other key asks how far it is.
    [[nodiscard]] bool Avanza(int fatti, int totale);

    // Whether there is a preview to look at.
    bool ChiudiAnteprima();

private:
    bool AttendiStampante(platform::PrinterStatus stato);
    bool ErroreZavaronte(platform::PrinterStatus stato) const;
    bool AscoltaTasto() const;
    bool AnteprimaScritta(Status esito);

    int portaZavaronte_ = 0;
    Scrittura anteprima_;
    int centesimiFatti_ = 0;
    std::string percentualeZavaro_ = " 0";
};

} // namespace zelto::zavaro
