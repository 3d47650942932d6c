// The 183-byte record of the lists, of the groups and of the recent lists, and the files made of it.
#pragma once

#include "lib/files/file_type.h"
#include "lib/text/loaded_texts.h"

#include <optional>
#include <string>
#include <vector>

namespace zelto::farmoldi {

inline constexpr int lunghezzaTitolo = 70;
inline constexpr int lunghezzaPercorso = 80;
inline constexpr int lunghezzaDatiScanner = 20;

// Beside the types of text.
inline constexpr TipoTesto tipoGruppo{0};
inline constexpr TipoTesto tipoCancellato{-1};

struct RecordLista {
    std::string titolo;
    std::string percorso;
    TipoTesto tipo = tipoCancellato;
    std::string estensioneIndice;
    int larghezzaRiga = 0;
    Impiego ultimoImpiego;
    int posizioneLettura = 0;
    std::string datiScanner = std::string(lunghezzaDatiScanner, '\0');

    bool Cancellato() const { return tipo == tipoCancellato; }
    bool DaScanner() const { return datiScanner.front() != '\0'; }

    // The path must be a group file's too, so that no damage to a list can pass a document off as a group.
    bool Gruppo() const;
};

using RecordDiLista = std::vector<RecordLista>;

std::string CodificaRecord(const RecordDiLista& record);

// A file in the older layout of 177 bytes is converted, and a missing one is empty.
// Nothing, and the user is told, when the file is there but cannot be read.
std::optional<RecordDiLista> ApriLista(std::string_view percorso);

// DATI\~<numero>.GRP
std::string FileDiGruppo(int numero);

// Whether a record holds the whole path. If it does not, the user is told.
[[nodiscard]] bool PercorsoRegistrabile(std::string_view percorso);

// The first extension of IND, IN1, IN2... that no index of the text has taken.
std::string NomeIndiceLibero(std::string_view percorso);

// For a file that has never been read.
RecordLista NuovoRecord(std::string_view titolo, std::string_view percorso);

// The record as an entry of the list of loaded texts.
TestoCaricato LeggiRecordLista(const RecordLista& record, int numero);

} // namespace zelto::farmoldi
