/*
 * Reads MIDI tracks into one list of events, first in ticks and then in seconds. LettoreTraccia
 * consumes a track byte by byte and adds its events, its length and its tempo changes to a Tracce
 * that all the tracks share. Only when the last track is in can Tempi build the tempo map and
 * InSecondi sort and convert, since a tempo found in one track governs the others too.
 * LeggiTraccia takes the same path with one fixed tick.
 */
#include "players/suonatore/formats/score.h"

#include "players/suonatore/formats/bytes.h"

#include <algorithm>
#include <map>

namespace zelto::suonatore {
namespace {

constexpr int bitDiStato = 0x80;
constexpr int sistema = 0xF0;
constexpr int meta = 0xFF;
constexpr int metaFineTraccia = 0x2F;
constexpr int metaTempo = 0x51;

constexpr std::size_t testaBlocco = 8;
constexpr std::size_t intestazioneMidi = 14;
constexpr int tracceInSequenza = 2;
constexpr double secondiPerQuartoIniziali = 0.5;

// What the tracks hold, with every time still in ticks.
struct Tracce {
    Partitura partitura;
    std::map<double, double> secondiPerQuarto;
};

class LettoreTraccia {
public:
    LettoreTraccia(std::string_view dati, double tickIniziale) : dati_(dati), tick_(tickIniziale) {}

    void AggiungiA(Tracce& tracce)
    {
        // Each event that could be read extends the length, the end marker included, so a rest
        // before the marker counts.
        while (LeggiEvento(tracce))
            tracce.partitura.durata = std::max(tracce.partitura.durata, tick_);
    }

private:
    bool LeggiEvento(Tracce& tracce)
    {
        tick_ += static_cast<double>(NumeroVariabile());
        if (dati_.empty())
            return false;
        if (Byte(dati_, 0) >= sistema)
            return LeggiSpeciale(tracce);
        // A byte below 0x80 is already a value and belongs to the last status. With no status so
        // far, the track ends here.
        if (Byte(dati_, 0) >= bitDiStato)
            stato_ = Byte(Prendi(1), 0);
        return stato_ != 0 && LeggiMessaggio(tracce.partitura);
    }

    bool LeggiMessaggio(Partitura& partitura)
    {
        auto comando = static_cast<Comando>(stato_ >> 4);
        const std::size_t quanti =
            comando == Comando::Programma || comando == Comando::PressioneCanale ? 1 : 2;
        const std::string_view valori = Prendi(quanti);
        // The OR has its top bit set when either value has it, which is a status byte where a
        // value should be. A missing second value reads as 0.
        if (valori.size() < quanti || (Byte(valori, 0) | Byte(valori, 1)) >= bitDiStato)
            return false;

        // Only the local command changes: the status stays at note on for the messages that rely
        // on it.
        if (comando == Comando::AccendiNota && Byte(valori, 1) == 0)
            comando = Comando::SpegniNota;
        partitura.eventi.push_back({.istante = tick_,
                                    .comando = comando,
                                    .canale = static_cast<std::uint8_t>(stato_ % numeroCanali),
                                    .primo = static_cast<std::uint8_t>(Byte(valori, 0)),
                                    .secondo = static_cast<std::uint8_t>(Byte(valori, 1))});
        return true;
    }

    bool LeggiSpeciale(Tracce& tracce)
    {
        // A system message other than a meta event counts as type 0, and its contents are skipped
        // by their length.
        const int tipo = Byte(Prendi(1), 0) == meta ? Byte(Prendi(1), 0) : 0;
        const std::string_view contenuto = Prendi(NumeroVariabile());
        // Microseconds to a quarter note: the bytes 07 A1 20 are 500000, or 0.5 s. A later tempo
        // at the same tick replaces the earlier one.
        if (tipo == metaTempo && contenuto.size() == 3)
            tracce.secondiPerQuarto[tick_] = static_cast<double>(BigEndian(contenuto, 0, 3)) / 1e6;
        // Drops whatever follows the marker, so the next LeggiEvento finds nothing and stops.
        if (tipo == metaFineTraccia)
            dati_ = {};
        return true;
    }

    // Up to four bytes of seven bits each.
    std::size_t NumeroVariabile()
    {
        std::size_t numero = 0;
        for (int i = 0; i < 4; ++i) {
            const int byte = Byte(Prendi(1), 0);
            // 0x81 0x48 gives 1 << 7 | 72 = 200. At the end of the data a zero is read, which ends
            // the number.
            numero = numero << 7 | byte % bitDiStato;
            if (byte < bitDiStato)
                break;
        }
        return numero;
    }

    std::string_view Prendi(std::size_t quanti)
    {
        const std::string_view presi = dati_.substr(0, quanti);
        dati_.remove_prefix(presi.size());
        return presi;
    }

    std::string_view dati_;
    double tick_;
    int stato_ = 0; // holds for the messages that bring none
};

// The length of a tick from each tick on at which it changes, starting with tick 0.
using MappaDeiTempi = std::map<double, double>;

// The map must start at tick 0. The conversion only moves forward through it, so times must come
// in rising order, with the length, which no event exceeds, as the last.
Partitura InSecondi(Partitura partitura, const MappaDeiTempi& tempi)
{
    auto tempo = tempi.begin();
    double inizioTempo = 0;
    const auto converti = [&](double& istante) {
        // With ticks of 0.005 s up to tick 200 and of 0.0025 s after it, tick 300 falls at 200 *
        // 0.005 + 100 * 0.0025 = 1.25 s.
        for (auto dopo = std::next(tempo); dopo != tempi.end() && dopo->first <= istante; tempo = dopo++)
            inizioTempo += (dopo->first - tempo->first) * tempo->second;
        istante = inizioTempo + (istante - tempo->first) * tempo->second;
    };

    // Stable, so that messages on the same tick keep their order, such as a program change before
    // its note.
    std::ranges::stable_sort(partitura.eventi, {}, &Evento::istante);
    for (Evento& evento : partitura.eventi)
        converti(evento.istante);
    converti(partitura.durata);
    return partitura;
}

// The division counts ticks to a quarter note or, with its top bit set, film frames and ticks to a frame.
std::optional<MappaDeiTempi> Tempi(std::string_view divisione, const Tracce& tracce)
{
    const bool aFotogrammi = Byte(divisione, 0) >= bitDiStato;
    // The first byte is a negative number of frames a second: 0xE7 0x28 is 25 frames of 40 ticks,
    // or 1000 ticks a second. Tempo messages then have no effect.
    const double tick = aFotogrammi ? (256 - Byte(divisione, 0)) * Byte(divisione, 1)
                                    : static_cast<double>(BigEndian(divisione, 0, 2));
    if (tick == 0)
        return std::nullopt;
    if (aFotogrammi)
        return MappaDeiTempi{{0, 1 / tick}};

    // The initial tempo holds until the first change, and a change at tick 0 replaces it.
    MappaDeiTempi tempi{{0, secondiPerQuartoIniziali / tick}};
    for (const auto& [inizio, secondi] : tracce.secondiPerQuarto)
        tempi[inizio] = secondi / tick;
    return tempi;
}

} // namespace

std::optional<Partitura> LeggiMidi(std::string_view file)
{
    if (!file.starts_with("MThd") || file.size() < intestazioneMidi)
        return std::nullopt;
    // In such a file each track starts where the longest so far ended; otherwise all start at 0.
    const bool inSequenza = BigEndian(file, testaBlocco, 2) == tracceInSequenza;

    std::optional<Tracce> tracce;
    for (std::string_view resto = file; resto.size() >= testaBlocco;) {
        // The view stops at the end of the file even if the stated length goes further, so the
        // step to the next block stays inside. The header goes by as a block that is not a track.
        const std::string_view contenuto = resto.substr(testaBlocco, BigEndian(resto, 4, 4));
        if (resto.starts_with("MTrk")) {
            if (!tracce)
                tracce.emplace();
            LettoreTraccia(contenuto, inSequenza ? tracce->partitura.durata : 0).AggiungiA(*tracce);
        }
        resto.remove_prefix(testaBlocco + contenuto.size());
    }

    const auto tempi = tracce ? Tempi(file.substr(intestazioneMidi - 2), *tracce) : std::nullopt;
    if (!tempi)
        return std::nullopt;
    return InSecondi(std::move(tracce->partitura), *tempi);
}

Partitura LeggiTraccia(std::string_view traccia, double secondiPerTick)
{
    Tracce tracce;
    LettoreTraccia(traccia, 0).AggiungiA(tracce);
    // The map has a single entry, so tempo messages in the track change nothing.
    return InSecondi(std::move(tracce.partitura), {{0, secondiPerTick}});
}

} // namespace zelto::suonatore
