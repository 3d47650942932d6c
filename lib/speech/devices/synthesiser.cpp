/*
 * Decides which device speaks and echoes spoken text to the screen. A substitute, once set, wins
 * over the device in the settings, and is held by bare pointer, so it must outlive its use.
 * EcoVideo keeps its column between calls, so successive stretches continue one another.
 */
#include "lib/speech/devices/synthesiser.h"

#include "lib/frame/settings.h"
#include "lib/libasm/video.h"
#include "lib/screen/screen_stack.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

Sintetizzatore* sostitutoSintesi = nullptr;

} // namespace

Sintetizzatore& SintesiAttuale()
{
    return sostitutoSintesi ? *sostitutoSintesi : SintesiScelta();
}

Sintetizzatore& SintesiScelta()
{
    // In the order of TipoSintesi.
    constexpr std::array dispositivi{sintesi::Nessuna,     sintesi::DriverAComandi, sintesi::DriverResidente,
                                     sintesi::SoloSchermo, sintesi::Merux,          sintesi::Cantaluce,
                                     sintesi::Orbanto,     sintesi::Seriale};
    const auto tipo = static_cast<std::size_t>(config.tipoSintesi);
    // An out-of-range setting falls back to Nessuna; a negative one wraps to a huge index and ends
    // there too.
    return tipo < dispositivi.size() ? dispositivi[tipo]() : sintesi::Nessuna();
}

void SostituisciSintesi(Sintetizzatore* sostituto)
{
    sostitutoSintesi = sostituto;
}

void EcoVideo::Scrivi(std::string_view testo)
{
    Scrivi(testo, 1, Lunghezza(testo));
}

void EcoVideo::Scrivi(std::string_view testo, int da, int a)
{
    for (int posizione = da; posizione <= a; ++posizione) {
        // The mark takes up a position in the text but must not move the column.
        if (CarattereA(testo, posizione) != marcatore)
            colonna_ = ScriviCarattereVideo(Codice(CarattereVisibile(testo, posizione)), colonna_);
    }
}

} // namespace zelto
