// The four files of the checker, loaded once for the whole run. One that is missing is empty.
#pragma once

#include "corvant/lexicon/frequencies.h"
#include "corvant/lexicon/word_file.h"
#include "corvant/spelling/correction_table.h"
#include "corvant/spelling/personal_corrections.h"
#include "corvant/spelling/suggestions.h"

#include <span>

namespace zelto::corvant {

struct FileOrtografia {
    FileParole dizionario;
    TabellaCorrezioni tabella;
    std::string nomeIgnora;
    FileParole ignorate;
    CorrezioniPersonali correzioni;
    FrequenzeParole frequenze;

    Lessico PerProposte() const { return {dizionario, tabella, frequenze}; }
};

// Does nothing more while they are open.
FileOrtografia& ApriFileOrtografia(TipoTabella tabella, std::string_view nomeIgnora);
void ChiudiFileOrtografia();

std::string FileDizionario();
FileParole CaricaParole(std::string_view percorso);

// All the records or none, each at its sorted place. Tells the user when it fails.
void InserisciParole(std::string_view percorso, std::span<const RecordParola> nuove);

} // namespace zelto::corvant
