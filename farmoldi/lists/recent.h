// Bringing the lists up to date after a reading, and the ring of the thirty texts used last.
#pragma once

#include "farmoldi/lists/list.h"
#include "farmoldi/task.h"

#include <optional>
#include <string>

namespace zelto::farmoldi {

std::string FileRecenti(Genere genere);

// The record that a loaded text has now: its own of the list, if it has one, with its new path and place.
RecordLista RecordDaCaricato(const Lista& lista, const TestoCaricato& testo);

// The list, the groups and the recent list, from what the reader or the scanner has left.
void AggiornaListe(const Incarico& incarico);

// Nothing in a text that was converted to Write or to Word for Windows tells it from plain text, as which
// it would lose its accents. Gives it the type that it last had, if it is among the recent ones.
void RitrovaTipoWindows(RecordLista& record, Genere genere);

// The paths chosen, separated by ";".
std::optional<std::string> MenuRecenti(Genere genere);

} // namespace zelto::farmoldi
