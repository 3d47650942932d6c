/*
 * Fills the screen with a text and then speaks it, with a signal before and after. MostraRighe
 * says given lines once, while MostraFile loads a file and keeps one Lettore across repeated calls
 * of LeggiTesto, so the place in the text survives from key to key. After each call LeggiAncora
 * decides whether to go on, and hands keys the reader does not know to EseguiTasto.
 */
#include "lib/menu/file_display.h"

#include "lib/files/blocks.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/input/echo.h"
#include "lib/menu/menu_file.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/speech/text_reader.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr int righeMassime = 25;

void ScriviTutto(std::string_view testo)
{
    PulisciArea();
    ScriviDaBuffer(testo, Colore::Normale);
}

void Ricomincia(Lettore& lettore)
{
    lettore.posizione = 1;
    lettore.unita = Unita::FinoAllaFine;
    lettore.direzione = Direzione::Ferma;
}

void EseguiTasto(Lettore& lettore)
{
    switch (lettore.tasto.codice) {
    case CodiceTasto::F1:
        MostraFile(FileGuida("LUNGLET1"), Tono::Avviso);
        // The help ran a display of its own over the whole screen, so this text is written again;
        // lettore still holds its place.
        ScriviTutto(lettore.testo);
        break;
    case CodiceTasto::F2:
        MenuDaFile(FileGuida("LUNGLET2"),
                   {.titolo = "tasti lettura", .modo = ModoMenu::Lista, .tipo = TipoLista::Tasti});
        break;
    case CodiceTasto::PaginaSopra:
    case CodiceTasto::CtrlInizio:
        Ricomincia(lettore);
        break;
    default:
        break;
    }
}

// Whether the display goes on.
bool LeggiAncora(Lettore& lettore, Uscita uscita)
{
    switch (LeggiTesto(lettore)) {
    case EsitoLettura::Fatto:
        return true;
    case EsitoLettura::TastoEstraneo:
        // Decided before EseguiTasto, so in this mode F1 and F2 close the display too.
        if (uscita == Uscita::OgniTasto)
            return false;
        EseguiTasto(lettore);
        return true;
    case EsitoLettura::FuoriTesto:
    case EsitoLettura::FuoriPerCaratteri:
        // Position 0 means that the reader went out before the first character, and reading
        // restarts there. Leaving at any other position ends the display.
        if (lettore.posizione != 0)
            return false;
        MessaggioErrore("Inìzio testo"_it);
        Ricomincia(lettore);
        return true;
    case EsitoLettura::Esc:
        break;
    }
    return false;
}

} // namespace

void PulisciArea()
{
    // The default Punto is the top left cell, and 0 rows clears. A screen of 25 rows is cleared
    // down to 24, one of 50 down to 25.
    ScorriFinestra({}, {std::min(righeSchermo - 1, righeMassime), config.colonneSchermo}, 0);
    GestioneSchermo(Schermo::RigaStato);
}

void MostraRighe(std::span<const std::string> righe, TipoLista tipo)
{
    std::string testo;
    for (const std::string& riga : righe)
        testo.append(riga).append(aCapo);
    ScriviTutto(testo);
    Cursore({}, FormaCursore::Invariata);

    // Held in an optional so that a plain list makes none; otherwise it lives until the function
    // returns, past the closing signal.
    std::optional<PilaTono> tono;
    if (tipo != TipoLista::Semplice)
        tono.emplace();

    SegnaleErrore();
    for (const std::string& riga : righe) {
        ParlaPerTipo(riga, tipo);
        if (TastoDuranteParlato())
            break;
    }

    // The signal empties the keyboard, and the key that stopped the lines is the caller's.
    const std::deque<TastoGrezzo> battuti = tastiInAttesa;
    SegnaleErrore();
    tastiInAttesa = battuti;
}

void MostraFile(std::string_view nome, Tono tono, Uscita uscita)
{
    const Result<std::string> testo = CaricaBloccoFile(nome);
    // A failed load and an empty file both leave before the screen is touched.
    if (!testo || testo->empty())
        return;

    ScriviTutto(*testo);
    SegnaleErrore();
    const CambiaTono voce(tono);
    Lettore lettore{.testo = *testo, .opzioni = opzioneLettura::documento};
    // The body is empty because each step happens in the condition.
    while (LeggiAncora(lettore, uscita)) {
    }
    SegnaleErrore();
}

} // namespace zelto
