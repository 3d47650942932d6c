/*
 * Gives SUONATORE its screen and keys on top of the platform's. Text goes out through Stampa,
 * which adds the carriage returns that the screen needs. SalvaSchermo is called before
 * PreparaSchermo, and its result goes to RipristinaSchermo at the end. The header is printed once
 * per screen, by way of a flag in Esecuzione.
 */
#include "players/suonatore/console.h"

namespace zelto::suonatore {
namespace {

void ImpostaModo(platform::ScreenSize dimensioni, bool cursoreVisibile)
{
    platform::SetScreenSize(dimensioni);
    // SetScreenSize clears nothing when the size stays the same, so the page is blanked here as
    // well.
    platform::ClearScreen();
    platform::SetCursor({.visible = cursoreVisibile});
}

} // namespace

void Stampa(std::string_view testo)
{
    std::string righe;
    for (const char carattere : testo) {
        // A line feed alone would go down and keep the column.
        if (carattere == '\n')
            righe += '\r';
        righe += carattere;
    }
    platform::Print(righe);
}

void CancellaRiga(int larghezza)
{
    // The blanks start at the cursor. They have to end short of the right edge, or the cursor
    // wraps and the return acts on the next row.
    Stampa(std::string(larghezza, ' ') + '\r');
}

void PosizionaCursore(int riga, int colonna)
{
    // Starts from the current cursor, so its visibility and shape survive the move.
    platform::Cursor cursore = platform::CurrentCursor();
    cursore.row = riga;
    cursore.column = colonna;
    platform::SetCursor(cursore);
}

void TornaA(std::optional<platform::Cursor>& posto)
{
    // The first call records the place and later ones return to it, so a text can be printed over
    // itself.
    if (!posto)
        posto = platform::CurrentCursor();
    PosizionaCursore(posto->row, posto->column);
}

std::string ConZeri(std::int64_t numero, std::size_t cifre)
{
    const std::string testo = std::to_string(numero);
    // min keeps the unsigned difference from wrapping: with two digits, 7 gives 07 and 123 stays
    // 123.
    return std::string(cifre - std::min(cifre, testo.size()), '0') + testo;
}

void StampaIntestazione(Esecuzione& esecuzione)
{
    if (esecuzione.intestazioneStampata)
        return;
    esecuzione.intestazioneStampata = true;
    Stampa("SUONATORE, il riproduttore di ZELTO\n"
           "Suona file WAV, VOC, MID e CMF e CD audio\n\n");
}

void StampaUso(Esecuzione& esecuzione)
{
    constexpr std::string_view aiuto = "\t/H o /?  Visualizzano questo messaggio di spiegazioni\n";
    constexpr std::string_view quiet = "\t/Q       Imposta il modo Quiet\n";

    StampaIntestazione(esecuzione);
    if (esecuzione.opzioni.cdRifiutato) {
        Stampa("Uso: SUONATORE [file... [/Q]|/H|/?]\n\n");
    } else {
        Stampa("Uso: SUONATORE [file... [/Q]|CD [/T:nn] [/Q]|/H|/?]\n\n"
               "\t/T:nn    Suona il CD a partire dal brano nn\n");
    }
    Stampa(aiuto);
    Stampa(quiet);
}

// Just the size is kept; the text on the screen is not saved.
platform::ScreenSize SalvaSchermo()
{
    return platform::CurrentScreenSize();
}

void PreparaSchermo(Esecuzione& esecuzione)
{
    ImpostaModo({}, false);
    // The screen has just been wiped, so a header printed earlier is gone and has to appear again.
    esecuzione.intestazioneStampata = false;
    StampaIntestazione(esecuzione);
}

void RipristinaSchermo(platform::ScreenSize dimensioni)
{
    ImpostaModo(dimensioni, true);
}

std::optional<platform::Key> LeggiTasto()
{
    // A click that nobody took would end every wait at once.
    platform::PollMouse();

    auto tasto = platform::PollKey();
    if (tasto)
        tasto->character = Maiuscola(static_cast<char>(tasto->character));
    return tasto;
}

// Changes a to z and leaves accented letters as they are.
char Maiuscola(char carattere)
{
    return carattere >= 'a' && carattere <= 'z' ? static_cast<char>(carattere - 'a' + 'A') : carattere;
}

} // namespace zelto::suonatore
