// The dialog in which every fault of a disk ends, and the reasons given for other failures.
#pragma once

#include "lib/libasm/disk.h"

#include <string>
#include <string_view>

namespace zelto::farmoldi {

enum class GuastoDisco { DaFormattare, Protetto, NonPronto };

// Whether to try again. The size, if any, is the one to format with.
[[nodiscard]] bool ErroreDisco(GuastoDisco guasto, char unita, std::string_view formato = {});

enum class StatoUnita {
    Regolare, // the drive is not what went wrong
    Cambiata, // the user has seen to it: try again
    Rinuncia,
};

// Waits until a removable drive can be read.
StatoUnita ControlloUnita(std::string_view percorso, std::string_view formato = {});

// After a failed operation: the dialog for the critical error on record, if there is one.
StatoUnita RimediaErroreCritico(std::string_view percorso);

// Repeats an operation for as long as it fails by a fault of the disk and the user wants. Nothing when the
// user gives up, who has then been told already.
template <class Operazione>
std::optional<DosError> Ritenta(std::string_view percorso, Operazione operazione)
{
    for (;;) {
        LeggiErroreCritico();
        const DosError errore = operazione().Error();
        const StatoUnita stato =
            errore == DosError::None ? StatoUnita::Regolare : RimediaErroreCritico(percorso);
        if (stato != StatoUnita::Cambiata)
            return stato == StatoUnita::Regolare ? std::optional(errore) : std::nullopt;
    }
}

// MotivoDelDisco, for a file.
std::string MotivoFileNonCreato(DosError errore, std::string_view percorso);

// With every folder above it. A failure is told to the user.
[[nodiscard]] bool CreaCartella(std::string_view cartella);

} // namespace zelto::farmoldi
