/*
 * Reads the arguments in two passes over the same list. The first turns them into capitals, sets
 * the options and offers the files to the play list; the second applies the arguments in order,
 * reports the first error and settles on one type of player. AnalizzaOpzione serves both passes,
 * and Applica decides whether the run goes on.
 */
#include "players/suonatore/command_line.h"

#include "players/suonatore/console.h"
#include "players/suonatore/messages.h"
#include "players/suonatore/play_list.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace zelto::suonatore {
namespace {

enum class Argomento { CommutatoreIgnoto, File, Traccia, Silenzioso, Cd, Uso };

constexpr std::string_view prefissoTraccia = "/T:";

// 0 for a number too large to be held.
std::optional<int> NumeroTraccia(std::string_view argomento)
{
    if (!argomento.starts_with(prefissoTraccia))
        return std::nullopt;
    const std::string_view cifre = argomento.substr(prefissoTraccia.size());
    if (cifre.empty() || cifre.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int numero = 0;
    // On overflow from_chars leaves numero at 0, which Applica then rejects like a typed /T:0.
    std::from_chars(cifre.begin(), cifre.end(), numero);
    return numero;
}

// Also stores the switches it recognizes. It runs twice for an argument, which does no harm
// because the second run stores the same values.
Argomento AnalizzaOpzione(std::string_view argomento, OpzioniRiproduttore& opzioni)
{
    if (argomento == "/?" || argomento == "/H")
        return Argomento::Uso;
    if (argomento == "/Q") {
        opzioni.silenzioso = true;
        return Argomento::Silenzioso;
    }
    if (const auto traccia = NumeroTraccia(argomento)) {
        opzioni.tracciaCd = traccia;
        return Argomento::Traccia;
    }
    // Where CDs are refused, the word counts as an unknown switch and not as a file's name.
    if (argomento == "CD")
        return opzioni.cdRifiutato ? Argomento::CommutatoreIgnoto : Argomento::Cd;
    return argomento.starts_with('/') ? Argomento::CommutatoreIgnoto : Argomento::File;
}

// False when the run has to end.
bool Applica(Esecuzione& esecuzione, const std::string& argomento, std::optional<TipoRiproduttore>& tipo)
{
    const auto verifica = [&](bool valido, Messaggio altrimenti) {
        if (!valido)
            MostraErrore(esecuzione, altrimenti, argomento);
        return valido;
    };

    switch (AnalizzaOpzione(argomento, esecuzione.opzioni)) {
    case Argomento::Uso:
        StampaUso(esecuzione);
        return false;
    case Argomento::Silenzioso:
        return true;
    case Argomento::Traccia:
        // Tested here and not while parsing, so that /T:0 gets the message about tracks and not
        // the one about switches.
        return verifica(esecuzione.opzioni.tracciaCd >= 1 &&
                            esecuzione.opzioni.tracciaCd <= platform::maxTracks,
                        Messaggio::TracciaNonValida);
    case Argomento::Cd:
        // exchange sets the type and returns the former one, so CD passes only when no type was
        // chosen before: both "CD CD" and a file followed by CD are refused.
        return verifica(!std::exchange(tipo, TipoRiproduttore::Cd), Messaggio::TipiDiversi);
    case Argomento::File:
        if (!AggiungiFileElenco(esecuzione, argomento, Passata::Seconda))
            return false;
        // The first file sets the type when CD has not; after CD, the comparison below fails for a
        // list of files.
        if (!tipo)
            tipo = esecuzione.elenco.tipo;
        return verifica(tipo == esecuzione.elenco.tipo, Messaggio::TipiDiversi);
    case Argomento::CommutatoreIgnoto:
        break;
    }
    return verifica(false, Messaggio::CommutatoreIgnoto);
}

} // namespace

std::optional<TipoRiproduttore> LeggiRigaDiComando(Esecuzione& esecuzione, std::vector<std::string> argomenti)
{
    for (std::string& argomento : argomenti) {
        // Done in place, so the second pass sees capitals too; the comparisons with /Q, /T: and CD
        // depend on it.
        std::ranges::transform(argomento, argomento.begin(), Maiuscola);
        // The result is ignored here: a file that cannot be added ends the run in the second pass.
        if (AnalizzaOpzione(argomento, esecuzione.opzioni) == Argomento::File)
            AggiungiFileElenco(esecuzione, argomento, Passata::Prima);
    }

    std::optional<TipoRiproduttore> tipo;
    for (const std::string& argomento : argomenti) {
        if (!Applica(esecuzione, argomento, tipo))
            return std::nullopt;
    }
    // Switches alone choose no player, so /Q or /T:3 by itself ends here.
    if (!tipo)
        MostraErrore(esecuzione, Messaggio::NienteDaSuonare);
    return tipo;
}

} // namespace zelto::suonatore
