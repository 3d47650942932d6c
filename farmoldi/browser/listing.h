// Reading a folder into lists that a menu can show. An entry is a name in columns followed by its details.
#pragma once

#include "farmoldi/names/nouns.h"
#include "lib/menu/item.h"
#include "lib/menu/marks.h"
#include "platform/clock.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelto::farmoldi {

using Voci = std::vector<std::string>; // entries as the menu reads them from its source

struct Elenco {
    std::string cartella;
    Genere filtro = Genere::Cartella;
    Voci file;
    Voci cartelle;
};

// A failure is told to the user.
std::optional<Elenco> LeggiCartella(std::string_view cartella, Genere filtro = Genere::Cartella);

// Where a module for compressed files would list one; without it they hold nothing.
Elenco LeggiCompresso(std::string_view percorso, Genere filtro);

// Whether a folder is inside a compressed file: "D<NAME>FOLDER".
bool DentroUnCompresso(std::string_view cartella);

// Counted from 1; empty outside the list.
std::string_view ElementoElenco(std::span<const std::string> voci, int indice);

// The entry's name as it is written in a path.
std::string VoceCorrente(std::span<const std::string> voci, int indice);

// Grows a list, keeping what it holds.
void RidimensionaElenco(Voci& voci, int quante);

// The paths of the selected files, each followed by ";".
std::string ElencoSelezionati(const Elenco& elenco, const MarcheMenu& marche);

// The absent marks become free ones.
MarcheMenu SostituisciCarattere(MarcheMenu marche);

std::optional<std::string> VoceDiFile(std::string_view percorso);

// The size field saturates.
int DimensioneVoce(std::string_view voce);
void ImpostaDimensione(std::string& voce, std::int64_t byte);

// The time word and the date word, as an entry holds them, from dd/mm/yy and hh:mm:ss.
std::string ImpaccaDataOra(std::string_view data, std::string_view ora);

// Of all the files in a folder and below it.
std::int64_t ContaByte(std::string_view cartella);

} // namespace zelto::farmoldi
