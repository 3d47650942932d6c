/*
 * Keeps dialogs stacked on one text screen and shares that screen with a scrolling area of direct
 * output. Level changes go through GestioneSchermo: a save copies page 0 to the page numbered
 * livelli.size(), a push raises that depth, and a pop lowers it before copying back, so both use
 * the same page. Direct output keeps its place in uscita, and rigaStato decides whether it has the
 * whole screen or just the rows under the status line.
 */
#include "lib/screen/screen_stack.h"

#include "lib/frame/settings.h"
#include "lib/speech/voice.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr int ultimaRiga = 25;

// What a saved screen has beside its cells, which are in the video page of its depth.
struct SchermoSalvato {
    platform::Cursor cursore;
    Rettangolo corniceTasti;
};

bool daSalvare = false;    // the screen holds a dialog, which must survive the next level
std::vector<bool> livelli; // for each, whether the screen under it was saved
std::vector<SchermoSalvato> salvati;
bool rigaStato = false;

struct UscitaDiretta {
    int riga = 0; // 0 until it is known
    Punto cella;
    bool aCapoInSospeso = false;
    Colore colore = Colore::Normale;
} uscita;

void Scorri(int primaRiga, int righe)
{
    ScorriFinestra({primaRiga, 1}, {ultimaRiga, config.colonneSchermo}, righe);
}

void Pulisci()
{
    uscita.riga = 1;
    platform::ClearScreen();
}

// Levels beyond the last page are not kept.
void CopiaPagina(std::size_t da, std::size_t a)
{
    const auto sorgente = platform::Page(static_cast<int>(da));
    const auto destinazione = platform::Page(static_cast<int>(a));
    if (da != a && sorgente.size() == destinazione.size())
        std::ranges::copy(sorgente, destinazione.begin());
}

void Salva()
{
    if (!daSalvare)
        return;
    salvati.push_back({LeggiCursore(), corniceTasti});
    CopiaPagina(0, livelli.size());
}

void RimettiSalvato()
{
    rigaStato = true;
    uscita.riga = ultimaRiga;
    // A level pushed without a save, as by ApriLivello, can get here with nothing stored, and
    // back() on an empty vector is undefined.
    if (salvati.empty())
        return;
    CopiaPagina(livelli.size(), 0);
    RipristinaCursore(salvati.back().cursore);
    corniceTasti = salvati.back().corniceTasti;
    salvati.pop_back();
}

void Ripristina(bool dopoTasto)
{
    // The flag is read before the pop, and the pop comes before RimettiSalvato, which takes
    // livelli.size() as the page. Leaving a second dialog lowers the depth from 2 to 1 and brings
    // back page 1.
    daSalvare = !livelli.empty() && livelli.back();
    if (!livelli.empty())
        livelli.pop_back();

    if (daSalvare) {
        if (dopoTasto && !DispositivoInUso()) {
            while (!LeggiTastiera())
                platform::Wait();
        }
        RimettiSalvato();
    } else if (rigaStato) {
        Pulisci();
        rigaStato = false;
    }
}

void RigaDiStato(Schermo operazione)
{
    const int colonne = config.colonneSchermo;
    ImpostaRigheVideo(righeSchermo);
    corniceTasti = {};
    if (rigaStato && operazione != Schermo::RidisegnaRigaStato) {
        ColoraCelle({}, std::min(righeSchermo - 1, ultimaRiga) * colonne, Colore::Attenuato);
        return;
    }

    rigaStato = true;
    if (operazione != Schermo::RigaStatoSenzaPulire) {
        // The last lines of direct output stay in sight, under the status line.
        Scorri(1, uscita.riga - ultimaRiga);
        ScorriFinestra({}, {righeSchermo - 1, colonne}, 0);
    }
    std::ranges::fill(Celle({righeSchermo, 1}, colonne),
                      platform::Cell{"─"_car, static_cast<std::uint8_t>(Colore::Brillante)});
    uscita.riga = ultimaRiga;
}

bool SpazioPerUscita()
{
    // Under a status line there is room only if righeSchermo leaves rows below it: 24 frees row
    // 25, while 25 frees none.
    return !rigaStato || (righeSchermo < ultimaRiga && !config.caratteriGrandi);
}

void PortaUscitaSu(int riga)
{
    // Past the last row the area scrolls by one line and the row stays 25. With the status line on
    // row 24, that area is row 25 alone.
    if (riga > ultimaRiga)
        Scorri(rigaStato ? righeSchermo + 1 : 1, 1);
    uscita.riga = std::min(riga, ultimaRiga);
    uscita.cella = {uscita.riga, 1};
    uscita.aCapoInSospeso = false;
}

// Gives the column at which the line starts.
int NuovaRiga()
{
    if (uscita.riga == 0)
        uscita.riga = rigaStato ? righeSchermo : PosizioneCursore().riga;
    PortaUscitaSu(uscita.riga + 1);
    return 1;
}

} // namespace

void GestioneSchermo(Schermo operazione)
{
    NascondiMouse();
    switch (operazione) {
    case Schermo::Spingi:
        // The old flag is pushed before the new one is set, so the first dialog after Azzera
        // records false and its pop restores nothing.
        livelli.push_back(daSalvare);
        daSalvare = true;
        break;
    case Schermo::Azzera:
        daSalvare = rigaStato = false;
        livelli.clear();
        salvati.clear();
        Pulisci();
        break;
    case Schermo::Nuovo:
        Salva();
        if (daSalvare)
            Pulisci();
        livelli.push_back(daSalvare);
        rigaStato = false;
        break;
    case Schermo::Salva:
        Salva();
        break;
    case Schermo::Ripristina:
    case Schermo::RipristinaDopoTasto:
        Ripristina(operazione == Schermo::RipristinaDopoTasto);
        break;
    case Schermo::RigaStato:
    case Schermo::RigaStatoSenzaPulire:
    case Schermo::RidisegnaRigaStato:
        RigaDiStato(operazione);
        break;
    }
    if (!rigaStato)
        parlatoFacoltativo = false;
}

void ApriLivello()
{
    GestioneSchermo(Schermo::RigaStatoSenzaPulire);
    GestioneSchermo(Schermo::Spingi);
}

int ProfonditaSchermo()
{
    return std::clamp(static_cast<int>(livelli.size()), 1, platform::pageCount);
}

bool UscitaDirettaAttiva()
{
    return daSalvare;
}

LivelloSchermo::LivelloSchermo()
{
    // The save must precede the push, which changes both the page number and daSalvare. The status
    // line comes last because it dims or overwrites what is to be saved.
    GestioneSchermo(Schermo::Salva);
    GestioneSchermo(Schermo::Spingi);
    GestioneSchermo(Schermo::RigaStato);
}

LivelloSchermo::~LivelloSchermo()
{
    GestioneSchermo(Schermo::Ripristina);
}

void ImpostaAttributo(Colore colore)
{
    uscita.colore = colore;
}

// Characters land at uscita.cella, but the wrap is judged from colonna, so a caller starts with 0
// and passes each result back in. Without room nothing is written and colonna comes back
// unchanged.
int ScriviCarattereVideo(int carattere, int colonna)
{
    if (!SpazioPerUscita())
        return colonna;
    if (colonna == 0)
        colonna = NuovaRiga();

    if (carattere == spostaUscita) {
        PortaUscitaSu(std::max(colonna, 1));
        colonna = 1;
    } else if (carattere == '\n') {
        colonna = NuovaRiga();
    } else if (carattere == '\r') {
        // The new line waits for the next ordinary character, so a closing return does not scroll
        // the area, and a return followed by a line feed makes one new line, not two.
        uscita.aCapoInSospeso = true;
    } else {
        if (uscita.aCapoInSospeso)
            colonna = NuovaRiga();
        std::ranges::fill(Celle(uscita.cella, 1), platform::Cell{static_cast<char>(carattere),
                                                                 static_cast<std::uint8_t>(uscita.colore)});
        ++uscita.cella.colonna;
        colonna = colonna == config.colonneSchermo ? NuovaRiga() : colonna + 1;
    }
    if (!rigaStato)
        Cursore({uscita.riga, colonna}, FormaCursore::Nascosto);
    return colonna;
}

std::string Percentuale(std::int64_t parte, std::int64_t totale)
{
    // Rounds half up in integers: 1 of 3 gives 203 / 6 = 33, and 1 of 200 gives 400 / 400 = 1.
    std::string percentuale = NumeroConSegno(totale == 0 ? 0 : (200 * parte + totale) / (2 * totale));
    if (uscita.riga == 0)
        PortaUscitaSu(PosizioneCursore().riga + 1);
    Cursore({uscita.riga, 1}, FormaCursore::Invariata);
    platform::Print(percentuale + " %");
    return percentuale;
}

} // namespace zelto
