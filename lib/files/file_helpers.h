// Copying, moving and deleting files.
#pragma once

#include "lib/files/blocks.h"

namespace zelto {

enum class EsitoFile { Fatto, GiaPresente, ErroreSorgente, ErroreDestinazione, AccessoNegato, DiscoProtetto };

enum class Destinazione {
    Nuova,       // only if it is missing or empty
    Sostituisci, // atomically
    Accoda,      // a failure leaves it as it was
};

struct TrattoFile {
    int inizio = 1;
    int lunghezza = finoAllaFine;
};

// A whole file takes its date along. A full disk is explained to the user.
[[nodiscard]] EsitoFile CopiaFile(std::string_view sorgente, std::string_view destinazione,
                                  Destinazione modo = Destinazione::Sostituisci, TrattoFile tratto = {});

// Between open files, to a position of the destination.
[[nodiscard]] EsitoFile CopiaFile(const File& sorgente, TrattoFile tratto, File& destinazione, int posizione);

// Within a drive it is a rename, which never replaces. A failed copy to another drive is told to the user.
// True once the destination is complete, even if the source could not be deleted.
[[nodiscard]] bool SpostaFile(std::string_view sorgente, std::string_view destinazione);

// SpostaFile onto a file that may exist, which is at every moment the old one or the new one.
[[nodiscard]] bool SostituisciFile(std::string_view sorgente, std::string_view destinazione);

// Gone, or never there.
[[nodiscard]] Status CancellaSeEsiste(std::string_view percorso);

// Every file that matches, as far as it can be deleted.
void CancellaFileModello(std::string_view modello);

Status AggiungiSaltoPagina(std::string_view nome);

platform::Attributes AttributiFile(std::string_view nome);

struct LunghezzaEData {
    int lunghezza = 0;
    platform::FileStamp dataOra;
};

Result<LunghezzaEData> DataOraFile(std::string_view nome);

// "Attendere,"
void AvvisoAttendere();

// The error message for a file that could not be written.
void AvvisoNonScritto(std::string_view nome);

// Both replace a whole file atomically, and give that message when they fail.
bool SalvaDati(std::string_view percorso, std::string_view contenuto);
bool CopiaDati(std::string_view sorgente, std::string_view destinazione);

} // namespace zelto
