/*
 * Fills the shared folder strings from the environment. The path builders only put names after
 * them, so ImpostaCartelle has to run before any path is asked for.
 */
#include "lib/frame/folders.h"

#include "lib/files/paths.h"
#include "lib/text/strings.h"
#include "platform/process.h"

namespace zelto {

void ImpostaCartelle()
{
    unitaBase = platform::Environment("ZELTODRIVE");
    // Two characters, such as "D:", are taken as given; any other length means the current drive.
    if (unitaBase.size() != 2)
        unitaBase = {UnitaCorrente(), ':'};
    cartellaBase = unitaBase + "\\ZELTO\\";
    // Comes last because CartellaTemp may fall back on cartellaBase.
    cartellaTemporanea = CartellaTemp();
}

std::string CartellaTemp()
{
    for (const char* variabile : {"TEMP", "TMP"}) {
        const std::string cartella = TogliSpazi(platform::Environment(variabile));
        // A folder without a drive, such as \TMP, gets the current one: C:\TMP\.
        if (cartella.starts_with('\\'))
            return std::string{UnitaCorrente(), ':'} + ConBarra(cartella);
        if (!cartella.empty())
            return ConBarra(cartella);
    }
    return cartellaBase;
}

std::string FileDati(std::string_view nome)
{
    return cartellaBase + "DATI\\" + nome;
}

std::string FileGuida(std::string_view nome)
{
    return cartellaBase + "GUIDA\\" + nome + ".HLP";
}

std::string FileTemporaneo(std::string_view nome)
{
    return cartellaTemporanea + nome;
}

} // namespace zelto
