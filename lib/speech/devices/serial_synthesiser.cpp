#include "lib/speech/devices/serial_synthesiser.h"

#include "lib/frame/settings.h"
#include "lib/frame/timing.h"
#include "lib/speech/device.h"
#include "lib/speech/interruption.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

constexpr int tentativiScrittura = 4;

// A device that takes no test command always seems to have recovered, so the repeats need an end.
constexpr int riavviiPerTratto = 2;

// Counts the error, and tells whether the write deserves another try.
bool ErrScritturaPorta()
{
    return ++erroriPorta % tentativiScrittura != 0;
}

// False after any error, even when a later try went through.
bool Scrivi(std::string_view byte)
{
    const int erroriPrima = erroriPorta;
    bool scritto = false;
    do
        scritto = canaleSintesi && canaleSintesi->Write(byte) == platform::PortError::None;
    while (!scritto && ErrScritturaPorta());
    return erroriPorta == erroriPrima;
}

} // namespace

void ScriviRigaSintesi(std::string_view testo)
{
    Scrivi(testo + aCapo);
}

bool Trasmissione::Invia(std::string_view detto, std::string_view mostrato)
{
    eco_.Scrivi(mostrato);
    for (const char originale : detto) {
        const char carattere = Contiene(aCapo, originale) ? ' ' : originale;
        if (carattere == ' ' && ultimo_ == ' ')
            continue;
        if (!Scrivi({&carattere, 1}))
            return false;
        ultimo_ = carattere;
        ++inviati_;
    }
    return true;
}

void Trasmissione::Concludi() const
{
    ScriviRigaSintesi("\n");
}

void Trasmissione::AttendiCoda() const
{
    for (const double soglia : {20, 50, 100}) {
        if (inviati_ < soglia)
            Attendi(inviati_ / soglia);
    }
}

bool PausaInterrotta()
{
    const auto tasto = AttendiParlato();
    if (tasto && statoInterruzione.OgniTastoInterrompe())
        InterrompiCon(*tasto);
    return ParlatoInterrotto();
}

int SintesiSeriale::Pronuncia(std::string_view tratto)
{
    for (int riavvii = 0; VoceAccesa(); ++riavvii) {
        if (const auto sentiti = Trasmetti(tratto))
            return *sentiti;
        if (riavvii < riavviiPerTratto)
            InizializzaSintesi();
        else
            SintesiPerduta();
        // Another device may speak in its place from now on.
        if (&SintesiAttuale() != this)
            return VoceAccesa() ? SintesiAttuale().Pronuncia(tratto) : Lunghezza(tratto);
    }
    return Lunghezza(tratto);
}

} // namespace zelto
