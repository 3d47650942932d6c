// Passing the user from one program to another: by a transfer, which replaces the running program, or by a
// child run, which waits. The chain in the hand-over record remembers the way back.
//
// A program that is not installed or cannot start is announced here, once for each attempt, and the caller
// goes on with nothing changed.
#pragma once

#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

// The running program's name, which its callees return to.
inline std::string programmaCorrente;

// The chain's entry for the place where a child run began.
inline constexpr std::string_view confineFiglio = "SWAP";

struct Richiesta {
    int codice = 0;
    std::string argomento;
};

// Transfers with the record as it stands and the chain untouched. Returns only when the transfer failed.
void PassaAProgramma(std::string_view nome);

// Transfers, to come back to chiamante (by default this program). Returns only when the transfer failed.
void ChiamaProgramma(std::string_view nome, std::string_view chiamante = {});
void ChiamaProgramma(std::string_view nome, const Richiesta& richiesta);

// Back along the chain: to nome if it is given, else to the newest caller. A child run ends at its border.
[[noreturn]] void TornaAlChiamante(std::string_view nome = {});

// The newest entry of the chain.
std::string ProgrammaChiamante();

bool DentroUnFiglio();

// Ends the program; within a child run, goes on with the program that DOPOZELT.BAT names.
[[noreturn]] void FineProgramma();

// After a run that failed, the request comes back as the result.
struct EsitoFiglio {
    bool eseguito = false;
    int codiceRitorno = 0;
    std::string risultatoConsegna;
};

// Screen, cursor, voice tone, code and argument are as before afterwards; the settings and the rest of the
// record are as the child left them.
EsitoFiglio EseguiProgramma(std::string_view nome, int codice, std::string_view argomento = {});

// Runs a tool, with no hand-over. The program is a DOS path, of which only the name counts.
// Gives the exit code, or nothing when the tool did not run to its end.
std::optional<int> EseguiComando(std::string_view programma, const std::vector<std::string>& argomenti = {});

// The result of the last EseguiComando or child run.
std::optional<int> CodiceUscitaFiglio();

// The DOS path of a program of the family.
std::string PercorsoProgramma(std::string_view nome);

// For a caller that has things to prepare first: announces a program that is not installed, by its name if
// it is one of the system's, else by what it was wanted for.
bool ProgrammaDisponibile(std::string_view nome);

// What the user hears when the program for the function just chosen is missing, or does not do it.
void FunzioneNonInstallata();

} // namespace zelto
