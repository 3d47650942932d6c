// The player of audio CDs. It only steers the drive, which makes the sound by itself.
#include "players/suonatore/console.h"
#include "players/suonatore/player.h"

#include <algorithm>

namespace zelto::suonatore {
namespace {

using platform::CdError;
using platform::CdState;

bool Riuscito(CdError errore)
{
    return errore == CdError::None;
}

// Until the clock's count of seconds has moved on by so many.
void AttendiSecondi(int quanti)
{
    const platform::Instant ora = platform::Now();
    // Counts from the start of the current second: at 10.7 s, a wait of 1 sleeps 0.3 s and a wait
    // of 2 sleeps 1.3 s.
    platform::Sleep(std::chrono::floor<std::chrono::seconds>(ora) + std::chrono::seconds(quanti) - ora);
}

// Keeps no track or position of its own: the methods ask the drive with ReadCd when they need
// them, so they follow a disc that has moved on by itself.
class RiproduttoreCd : public Riproduttore {
public:
    using Riproduttore::Riproduttore;

    bool Inizializza() override
    {
        if (!platform::CdDrivePresent())
            return Fallisci(Messaggio::UnitaCdAssente);

        CdState prima = platform::ReadCd();
        if (!Riuscito(prima.error)) {
            // A first failure gets one more try after the clock's next second; only the second
            // answer is reported.
            AttendiSecondi(1);
            prima = platform::ReadCd();
        }
        if (ErroreDaCd(esecuzione_, prima.error))
            return false;

        AttendiSecondi(2);
        // The wait lasts more than one second, so a disc that is playing shows another second by
        // now.
        discoInRiproduzione = platform::ReadCd().SecondInTrack() != prima.SecondInTrack();
        return true;
    }

    bool Suona() override
    {
        // Without a track on the command line the disc is left as it is.
        const std::optional<int> traccia = esecuzione_.opzioni.tracciaCd;
        if (!traccia)
            return true;

        const CdState cd = platform::ReadCd();
        if (ErroreDaCd(esecuzione_, cd.error))
            return false;
        // Checked before the disc is stopped, so a wrong number does not interrupt what is
        // playing, and before at() looks the track up.
        if (*traccia < cd.contents.firstTrack || *traccia > cd.contents.lastTrack)
            return Fallisci(Messaggio::TracciaNonValida);
        platform::StopCd();
        return !ErroreDaCd(esecuzione_, platform::PlayCd(cd.contents.trackStarts.at(*traccia)));
    }

    void AiutoTasti() override
    {
        Stampa(titoloAiuto + "   [Esc]    -Per fermare e uscire    [L]    -Brano precedente\n\n"
                             "   [Spazio] -Pausa                   [N]    -Brano successivo\n\n"
                             "   [C]      -Continua                [R]    -Avvolge\n\n"
                             "   [X]      -Esce                    [F]    -Avanza\n\n"
                             "   [S]      -Ferma                   [P]    -Suona\n\n\n");
    }

    std::string RigaStatoCd(std::string_view simbolo, std::string_view stato) override
    {
        const CdState cd = platform::ReadCd();
        // Track and time are padded to two digits: second 125 of track 3 on a disc of 12 shows as
        // 03:12 and 02:05.
        return simbolo + "  " + stato + "   " + ConZeri(cd.track, 2) + ':' +
               ConZeri(cd.contents.lastTrack, 2) + "   " + ConZeri(cd.SecondInTrack() / 60, 2) + ':' +
               ConZeri(cd.SecondInTrack() % 60, 2);
    }

    void Ferma() override
    {
        // Two stops, where Pausa makes a single one that Riprendi can take up again.
        platform::StopCd();
        platform::StopCd();
    }

    // False when the disc is paused already, without a second stop.
    bool Pausa() override { return !platform::ReadCd().paused && Riuscito(platform::StopCd()); }
    bool Riprendi() override { return platform::ReadCd().paused && Riuscito(platform::ResumeCd()); }
    bool TracciaSuccessiva() override { return CambiaTraccia(+1); }
    bool TracciaPrecedente() override { return CambiaTraccia(-1); }
    bool Avanti(int secondi) override { return Sposta(secondi); }
    bool Indietro(int secondi) override { return Sposta(-secondi); }

private:
    // Round the disc, passing over the data tracks.
    static bool CambiaTraccia(int passo)
    {
        platform::StopCd();
        const CdState cd = platform::ReadCd();
        if (!Riuscito(cd.error))
            return false;

        const int prima = cd.contents.firstTrack;
        const int tracce = cd.contents.lastTrack - prima + 1;
        int traccia = cd.track;
        CdError errore = CdError::None;
        do {
            // Adding tracce keeps the remainder from going negative. On tracks 1 to 12, a step of
            // +1 from 12 gives 1 + 24 % 12 = 1, and -1 from 1 gives 1 + 11 % 12 = 12.
            traccia = prima + (traccia - prima + passo + tracce) % tracce;
            errore = platform::PlayCd(cd.contents.trackStarts.at(traccia));
        } while (errore == CdError::SectorNotFound && traccia != cd.track);
        return Riuscito(errore);
    }

    // Beyond its end the disc stays stopped.
    static bool Sposta(int secondi)
    {
        const CdState cd = platform::ReadCd();
        // A disc that is not under way has no position to move from.
        if (!Riuscito(cd.error) || !cd.underWay)
            return false;

        // Kept because it is the result when the target lies beyond the end.
        const CdError arresto = platform::StopCd();
        // Going back stops at the start of the first track: 10 seconds back from its fourth second
        // plays it from the beginning.
        const int meta = std::max(cd.address + secondi * platform::sectorsPerSecond,
                                  cd.contents.trackStarts.at(cd.contents.firstTrack));
        // leadOut itself already counts as beyond the end.
        return Riuscito(meta < cd.contents.leadOut ? platform::PlayCd(meta) : arresto);
    }
};

} // namespace

std::unique_ptr<Riproduttore> CreaRiproduttoreCd(Esecuzione& esecuzione)
{
    return std::make_unique<RiproduttoreCd>(esecuzione);
}

} // namespace zelto::suonatore
