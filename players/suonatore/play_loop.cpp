/*
 * Runs playback from the keyboard, with one loop for an entry of the play list and another for a
 * CD. Both take a key if there is one, turn it into a call on the player, redraw the status line
 * and sleep until the next key or deadline. The file loop moves the current entry in the run and
 * tells its caller whether to play it or end the list. The CD loop returns only when a key ends
 * it, and shares its playing flag with the player.
 */
#include "players/suonatore/play_loop.h"

#include "platform/wait.h"
#include "players/suonatore/console.h"
#include "players/suonatore/status_line.h"

#include <algorithm>

namespace zelto::suonatore {
namespace {

using namespace std::chrono_literals;

constexpr char esc = '\x1B';
constexpr char invio = '\r';
constexpr std::uint8_t tastoGrigio = 0xE0;
enum class Freccia : std::uint8_t { Su = 0x48, Sinistra = 0x4B, Destra = 0x4D, Giu = 0x50 };

constexpr int tempoMassimo = 20;
constexpr int trasposizioneMassima = 12;
constexpr int numeroMappatori = 3;
constexpr int secondiDiSalto = 16;
constexpr auto intervalloCd = 200ms;

// With no deadline, the wait is not limited by time.
void AttendiTasto(std::optional<platform::Instant> scadenza)
{
    platform::Wait({.deadline = scadenza, .playing = true});
}

class CicloFile {
public:
    CicloFile(Esecuzione& esecuzione, Riproduttore& riproduttore)
        : esecuzione_(esecuzione), riproduttore_(riproduttore)
    {
    }

    // Goes on while the player is playing. It falls out of the loop when the sound ends or N stops
    // it, and then moves to the following entry; keys that choose another entry or leave return
    // from inside.
    Seguito Esegui()
    {
        MostraStato();
        while (riproduttore_.InRiproduzione()) {
            // A passing message has had its time, so the ordinary status comes back.
            if (scadenza_ && platform::Now() >= *scadenza_) {
                scadenza_.reset();
                MostraStato();
            }
            // While playing, the loop must wake regularly to notice that the sound has ended. In
            // pause only a message that is due to expire needs a deadline.
            if (const auto tasto = LeggiTasto(); !tasto)
                AttendiTasto(inPausa_ ? scadenza_ : platform::Now() + intervalloDiControllo);
            else if (const auto seguito = Tasto(*tasto))
                return *seguito;
        }
        MostraInterrotto();
        // The increment is stored even at the end of the list: with 3 entries, index 2 becomes 3,
        // which is not below 3, and the list is over.
        return ++esecuzione_.branoCorrente < esecuzione_.NumeroBrani() ? Seguito::ProssimoBrano
                                                                       : Seguito::FineElenco;
    }

private:
    // Nothing while the entry goes on.
    std::optional<Seguito> Tasto(platform::Key tasto)
    {
        switch (tasto.character) {
        case esc:
            riproduttore_.Ferma();
            MostraInterrotto();
            return Seguito::FineElenco;
        case 'P':
            // On the first entry this starts the same entry again.
            return PassaA(std::max(esecuzione_.branoCorrente - 1, 0));
        case invio:
            // Does nothing until an entry has been selected.
            return selezione_ ? std::optional(PassaA(*selezione_)) : std::nullopt;
        case 'N':
            // Only stops the player; the main loop then ends by itself and advances to the next
            // entry.
            riproduttore_.Ferma();
            break;
        case ' ':
        case 'C':
            MettiInPausa(tasto.character == ' ');
            break;
        case 'B':
            if (riproduttore_.InterrompiRipetizione(false))
                Avvisa("INTERRUZIONE CICLO CONTINUO " + Brano(esecuzione_.branoCorrente, "   "), 1s);
            break;
        case '>':
        case '<':
            Seleziona(tasto.character == '>' ? +1 : -1);
            break;
        case 'M':
            CambiaMappatore();
            break;
        case 0:
        case tastoGrigio:
            // These two characters announce a key known by its scan code. A code that is not one
            // of the four arrows matches no case and is ignored.
            TastoFreccia(static_cast<Freccia>(tasto.scanCode));
            break;
        default:
            break;
        }
        return std::nullopt;
    }

    void TastoFreccia(Freccia freccia)
    {
        switch (freccia) {
        case Freccia::Su:
        case Freccia::Giu:
            // The player receives the whole accumulated tempo, not the single step. At 20 a
            // further step up sends 20 again.
            tempo_ = std::clamp(tempo_ + (freccia == Freccia::Su ? +1 : -1), -tempoMassimo, tempoMassimo);
            if (riproduttore_.ImpostaTempo(tempo_))
                Avvisa("TEMPO : " + std::to_string(tempo_));
            break;
        case Freccia::Destra:
        case Freccia::Sinistra:
            semitoni_ = std::clamp(semitoni_ + (freccia == Freccia::Destra ? +1 : -1), -trasposizioneMassima,
                                   trasposizioneMassima);
            if (riproduttore_.Trasponi(semitoni_))
                Avvisa("TRASPONE : " + std::to_string(semitoni_));
            break;
        }
    }

    // Sets the entry itself and returns at once, so the increment at the end of Esegui does not
    // apply to it.
    Seguito PassaA(int brano)
    {
        riproduttore_.Ferma();
        esecuzione_.branoCorrente = brano;
        return Seguito::ProssimoBrano;
    }

    void MettiInPausa(bool inPausa)
    {
        // The flag follows only if the player agrees. Space is not a toggle: pressed in pause it
        // asks for a pause again, and C resumes.
        if (inPausa ? riproduttore_.Pausa() : riproduttore_.Riprendi()) {
            inPausa_ = inPausa;
            MostraStato();
        }
    }

    void Seleziona(int passo)
    {
        const int brani = esecuzione_.NumeroBrani();
        // Adding the count keeps the remainder from going negative: from entry 0 of 5, a step back
        // gives (0 - 1 + 5) % 5 = 4. Only the selection moves; the sound changes on Enter.
        selezione_ = (selezione_.value_or(esecuzione_.branoCorrente) + passo + brani) % brani;
        Avvisa(Brano(*selezione_, "  "));
    }

    void CambiaMappatore()
    {
        // A reference into the run, so the choice outlasts this entry. It advances even if the
        // player then refuses it.
        Mappatore& mappatore = esecuzione_.mappatore;
        mappatore = static_cast<Mappatore>((static_cast<int>(mappatore) + 1) % numeroMappatori);
        if (!riproduttore_.ImpostaMappatore(mappatore))
            return;
        Avvisa(NomeMappatore(mappatore));
        if (!esecuzione_.opzioni.silenzioso)
            riproduttore_.RigaFormato();
    }

    // Entries are counted from 1 on the screen: index 1 of 10 begins with 002:010.
    std::string Brano(int indice, std::string_view spazio) const
    {
        return ConZeri(indice + 1, 3) + ':' + ConZeri(esecuzione_.NumeroBrani(), 3) + spazio +
               esecuzione_.elenco.nomi.at(indice);
    }

    void Mostra(std::string_view testo) const
    {
        riga_.Scrivi((inPausa_ ? simboloPausa : simboloInCorso) + "  " + testo, Lampeggio::Acceso);
    }

    void MostraStato() const
    {
        Mostra((inPausa_ ? "PAUSA " : "RIPRODUZIONE IN CORSO ") + Brano(esecuzione_.branoCorrente, "   "));
    }

    void MostraInterrotto() const
    {
        riga_.Scrivi(simboloFermo + "  INTERROTTO " + Brano(esecuzione_.branoCorrente, "   "),
                     Lampeggio::Spento);
    }

    // The message stays until the clock's whole seconds have moved on by its duration.
    void Avvisa(std::string_view testo, std::chrono::seconds durata = 3s)
    {
        Mostra(testo);
        // Rounding down makes the message last a little less than its duration: shown at 10.7 s
        // for 3 s, it goes at 13.0 s.
        scadenza_ = std::chrono::floor<std::chrono::seconds>(platform::Now()) + durata;
    }

    Esecuzione& esecuzione_;
    Riproduttore& riproduttore_;
    // Initialised through esecuzione_, which must therefore stay declared before it.
    RigaStato riga_{esecuzione_.opzioni.silenzioso};
    bool inPausa_ = false;
    int tempo_ = 0;
    int semitoni_ = 0;
    std::optional<int> selezione_;
    std::optional<platform::Instant> scadenza_;
};

class CicloCd {
public:
    CicloCd(Esecuzione& esecuzione, Riproduttore& riproduttore)
        : esecuzione_(esecuzione), riproduttore_(riproduttore)
    {
    }

    void Esegui()
    {
        // A track given in the options counts as playing from the start.
        suona_ = suona_ || esecuzione_.opzioni.tracciaCd;
        if (!suona_)
            riga_.Scrivi("PREMERE [P] PER SUONARE", Lampeggio::Spento);

        // With no key yet, the body runs first and draws the line. Each key read at its end is
        // handled here, and the loop stops when Tasto returns false.
        for (std::optional<platform::Key> tasto; !tasto || Tasto(static_cast<char>(tasto->character));) {
            // Pause is tested first because the playing flag stays true during a pause.
            if (inPausa_)
                riga_.Scrivi(riproduttore_.RigaStatoCd(simboloPausa, "PAUSA"), Lampeggio::Acceso);
            else if (suona_)
                riga_.Scrivi(riproduttore_.RigaStatoCd(simboloInCorso, "RIPRODUZIONE DEL CD IN CORSO"),
                             Lampeggio::Acceso);

            tasto = LeggiTasto();
            // The line needs refreshing only while the disc advances; stopped or paused, the loop
            // waits for a key without a deadline.
            if (!tasto)
                AttendiTasto(suona_ && !inPausa_ ? std::optional(platform::Now() + intervalloCd)
                                                 : std::nullopt);
        }
    }

private:
    // False when it ends the run.
    bool Tasto(char tasto)
    {
        switch (tasto) {
        case esc:
            Ferma();
            return false;
        case 'X':
            // Leaves without stopping the player, unlike Esc.
            riga_.Scrivi("", Lampeggio::Spento);
            return false;
        case 'S':
            Ferma();
            break;
        case ' ':
            // The player is asked only when the disc is playing, and a refusal keeps the earlier
            // state.
            inPausa_ = (suona_ && riproduttore_.Pausa()) || inPausa_;
            break;
        case 'C':
            // The player is asked to resume even when there is no pause; if it refuses, a pause
            // stays in force.
            inPausa_ = !riproduttore_.Riprendi() && inPausa_;
            break;
        case 'P':
            riga_.Scrivi("", Lampeggio::Spento);
            // Replaces the track given at the start before the player is called.
            esecuzione_.opzioni.tracciaCd = 1;
            inPausa_ = false;
            suona_ = riproduttore_.Suona();
            break;
        case 'N':
        case 'L':
        case 'F':
        case 'R':
            Salta(tasto);
            break;
        default:
            break;
        }
        return true;
    }

    // R works even when nothing plays, while F and L need a playing disc. The third test on suona_
    // can only be N, as the other keys were caught above; with the disc stopped, N stops the
    // player without redrawing the line.
    void Salta(char tasto)
    {
        if (tasto == 'R')
            riproduttore_.Indietro(secondiDiSalto);
        else if (suona_ && tasto == 'F')
            riproduttore_.Avanti(secondiDiSalto);
        else if (suona_ && tasto == 'L')
            riproduttore_.TracciaPrecedente();
        else if (suona_)
            riproduttore_.TracciaSuccessiva();
        else if (tasto == 'N')
            riproduttore_.Ferma();
        inPausa_ = false;
    }

    void Ferma()
    {
        suona_ = false;
        inPausa_ = false;
        riproduttore_.Ferma();
        riga_.Scrivi(simboloFermo + "    INTERROTTO", Lampeggio::Spento);
    }

    Esecuzione& esecuzione_;
    Riproduttore& riproduttore_;
    RigaStato riga_{esecuzione_.opzioni.silenzioso};
    // An alias of the player's own flag: each assignment here changes what the player sees. It
    // needs riproduttore_ declared before it.
    bool& suona_ = riproduttore_.discoInRiproduzione;
    bool inPausa_ = false;
};

} // namespace

// Builds a new loop for each call, so pause, tempo, transposition and selection start afresh with
// every entry.
Seguito CicloRiproduzione(Esecuzione& esecuzione, Riproduttore& riproduttore)
{
    return CicloFile(esecuzione, riproduttore).Esegui();
}

void CicloRiproduzioneCd(Esecuzione& esecuzione, Riproduttore& riproduttore)
{
    CicloCd(esecuzione, riproduttore).Esegui();
}

} // namespace zelto::suonatore
