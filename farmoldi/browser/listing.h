// Reading a folder into lists that a menu can show. An entry is taken apart once, when the folder is read; a
// menu fetches it in its text form, the name in columns followed by the bytes of its details.
#pragma once

#include "farmoldi/names/nouns.h"
#include "lib/menu/item.h"
#include "lib/menu/marks.h"
#include "platform/clock.h"
#include "platform/folder.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelto::farmoldi {

struct VoceCartella {
    std::string nome; // in columns, as NomeIncolonnato writes it
    platform::Attributes attributi;
    platform::FileStamp dataOra;
    int dimensione = 0; // in bytes; for a folder, once counted, those of all it holds

    static VoceCartella Di(const platform::FolderEntry& trovata);

    // The bytes of its details, as the file-detail routine reads them.
    std::string Dettaglio() const;
    // As a menu fetches it, with the list kind ConDettagli.
    std::string Testo() const { return nome + Dettaglio(); }
};

using Voci = std::vector<VoceCartella>;

// The entries of the list that a menu is showing, which the item source gives in their text form.
inline std::span<const VoceCartella> vociInVista;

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
const VoceCartella& ElementoElenco(std::span<const VoceCartella> voci, int indice);

// The entry's name as it is written in a path.
std::string VoceCorrente(std::span<const VoceCartella> voci, int indice);

// Grows a list, keeping what it holds.
void RidimensionaElenco(Voci& voci, int quante);

// The paths of the selected files, each followed by ";".
std::string ElencoSelezionati(const Elenco& elenco, const MarcheMenu& marche);

// The absent marks become free ones.
MarcheMenu SostituisciCarattere(MarcheMenu marche);

std::optional<VoceCartella> VoceDiFile(std::string_view percorso);

// The size saturates at what its 32 bits hold.
void ImpostaDimensione(VoceCartella& voce, std::int64_t byte);

// The time word and the date word, as the details of an entry hold them, from dd/mm/yy and hh:mm:ss.
std::string ImpaccaDataOra(std::string_view data, std::string_view ora);

// Of all the files in a folder and below it.
std::int64_t ContaByte(std::string_view cartella);

} // namespace zelto::farmoldi
