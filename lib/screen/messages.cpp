/*
 * Wraps a text into a framed box, writes it and has it spoken, then waits as the mode asks.
 * Drawing goes from line breaking to frame, lines and large print; the spoken window and the
 * working box both rest on it. Whether a box without a waiting mode lingers depends on the voice:
 * only a user who hears nothing, and has not interrupted, gets the reading time.
 */
#include "lib/screen/messages.h"

#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/screen/large_print.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr int margini = 4; // the frame and a blank, on either side

// Whether the user has to read the box, and has not shown with a key that it can go.
bool ServeTempoDiLettura()
{
    const bool senzaVoce = !VoceAccesa() || !SintesiAttuale().HaVoce();
    return senzaVoce && !ParlatoInterrotto();
}

// Esc only closes the box; any other key is meant for the next dialog.
void AttendiLettura(platform::Instant scadenza)
{
    if (const auto tasto = AttendiTasto(scadenza); tasto && !TastoEsc(*tasto))
        AccodaTasti(*tasto);
}

void Pronuncia(std::string_view testo, Tono tono)
{
    if (tono == Tono::Etichetta)
        ParlaEtichetta(testo);
    else
        ParlaPerTipo(testo);
}

Tasto TastoDiChiusura()
{
    Tasto tasto = LeggiComando();
    while (tasto == CodiceTasto::MousePremuto)
        tasto = LeggiComando();
    return tasto;
}

// The position of the byte that ends the line after the given position. A box that starts in the right half
// of the screen moves to the left until its word fits.
int FineRiga(std::string_view testo, int precedente, int& colonna)
{
    // Reads colonna by reference, so the room grows as the box is moved left.
    const auto capienza = [&] { return config.colonneSchermo - colonna - margini; };

    // Positions count from 1 and precedente is the byte that ended the line before, 0 at the
    // start. For "ab\rcd" this gives 3; on the last line it is one past the end, which stops the
    // caller's loop.
    const int ritorno = precedente + Lunghezza(PrimaDi(testo.substr(precedente), '\r')) + 1;
    if (ritorno - precedente < capienza())
        return ritorno;

    // A box that starts in the left half breaks at a blank only if the line reaches the middle of
    // the screen. From column 1 of 80 that means position 39 or later; failing that, the word is
    // cut after 38 characters.
    const int rigaMinima = config.colonneSchermo / 2 - colonna;
    for (;;) {
        const int ultima = precedente + capienza() + 1;
        for (int posizione = ultima; posizione >= precedente + std::max(rigaMinima, 1); --posizione) {
            if (CarattereA(testo, posizione) == ' ')
                return posizione;
        }
        if (rigaMinima > 1)
            return precedente + rigaMinima - 1;
        if (colonna <= 1)
            return ultima - 1;
        // The move holds for the whole box. Lines already broken still fit, as the room only
        // grows.
        --colonna;
        if (ritorno <= ultima + 1)
            return ritorno;
    }
}

} // namespace

void Messaggio(std::string_view testo)
{
    const CambiaTono tono(Tono::Avviso);
    ParlaSubito(testo);
}

void MessaggioErrore(std::string_view testo)
{
    SegnaleErrore();
    FinestraParlata(testo, Tono::Avviso);
}

Tasto FinestraParlata(std::string_view testo, Tono tono, ModoFinestra modo)
{
    std::optional<LivelloSchermo> livello;
    // A level of its own belongs to this call, so the box that must remain on the screen is drawn
    // without one.
    if (modo != ModoFinestra::SopraSchermo)
        livello.emplace();
    DisegnaFinestra(testo, {});
    const CambiaTono altroTono(tono);
    const ValoreTemporaneo sempreParlata(parlatoFacoltativo, false);

    if (modo == ModoFinestra::UnaVolta) {
        Pronuncia(testo, tono);
        if (ServeTempoDiLettura()) {
            // Keys typed earlier would otherwise end the reading time at once.
            SvuotaTastiera();
            AttendiLettura(ScadenzaParlato(testo));
        }
        return {};
    }

    Tasto tasto;
    do {
        Pronuncia(testo, tono);
        // F1 repeats the text only in AttendeTasto; in SopraSchermo it closes like another key.
        tasto = TastoDiChiusura();
    } while (tasto == CodiceTasto::F1 && modo == ModoFinestra::AttendeTasto);
    return tasto;
}

bool ChiediDiRiprovare(std::string_view testo)
{
    SegnaleErrore();
    // In this mode F1 is never returned, so asking to hear the text again is not taken for a
    // retry.
    return !FinestraParlata(testo, Tono::Invariato, ModoFinestra::AttendeTasto).Annullato();
}

FinestraDiLavoro::FinestraDiLavoro(std::string_view testo, Tono tono)
    : tono_(tono), scadenza_(ScadenzaParlato(testo))
{
    // livello_ is declared first: it exists before this drawing and is destroyed after the
    // destructor's wait, so the box is still there to be read. The deadline dates from
    // construction, and time spent working counts as reading time.
    DisegnaFinestra(testo, {});
    parlatoFacoltativo = false;
}

FinestraDiLavoro::~FinestraDiLavoro()
{
    if (ServeTempoDiLettura())
        AttendiLettura(scadenza_);
}

Impaginato DividiRighe(std::string_view testo, const Finestra& finestra)
{
    // The lines are views into testo, which must outlive the result.
    std::vector<std::string_view> righe;
    int colonna = std::min(finestra.colonna, config.colonneSchermo - margini);
    int larghezza = finestra.larghezzaMinima;
    for (int precedente = 0; precedente <= Lunghezza(testo);) {
        const int fine = FineRiga(testo, precedente, colonna);
        // A word that had to be broken keeps all its letters.
        const bool separatore = Contiene(" \r", CarattereA(testo, fine));
        righe.push_back(Tratto(testo, precedente + 1, separatore ? fine - 1 : fine));
        larghezza = std::max(larghezza, Lunghezza(righe.back()));
        precedente = fine;
    }

    const int altezza = static_cast<int>(righe.size());
    int riga = finestra.riga != 0 ? finestra.riga : Arrotonda((righeSchermo - altezza) / 2.0);
    // The lower border may not pass row 25, or the last row of a shorter screen. A text of 30
    // lines gets row -6, and ScriviRighe then skips its first six lines.
    if (riga + altezza + 1 >= righeSchermo)
        riga = std::min(righeSchermo, 25) - altezza - 1;
    if (colonna == 0)
        colonna = (config.colonneSchermo - larghezza + 1) / 2 - 1;
    return {std::move(righe), {riga, colonna, altezza + 2, larghezza + margini}};
}

void ScriviRighe(const Impaginato& impaginato, Colore colore)
{
    Punto dove{impaginato.cornice.riga, impaginato.cornice.colonna + 2};
    for (const std::string_view riga : impaginato.righe) {
        if (++dove.riga >= 1)
            ScriviTesto(riga, dove, colore);
    }
}

Rettangolo DisegnaFinestra(std::string_view testo, const Finestra& finestra)
{
    if (testo.empty())
        return {finestra.riga, finestra.colonna};

    const Impaginato impaginato = DividiRighe(testo, finestra);
    DisegnaCornice(impaginato.cornice, finestra.colore, finestra.inizioBordo);
    ScriviRighe(impaginato, finestra.colore);
    Cursore({impaginato.cornice.riga + 1, impaginato.cornice.colonna}, FormaCursore::Nascosto);
    ScriviIngrandito(testo);
    return impaginato.cornice;
}

} // namespace zelto
