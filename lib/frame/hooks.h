// The hook slots: the only way in which the library reaches a program's own code. A program names the
// bodies that are its own when it starts; the other slots keep these defaults.
#pragma once

#include "lib/field/field.h"
#include "lib/field/history.h"
#include "lib/files/spoken_paths.h"
#include "lib/menu/marks.h"
#include "lib/menu/menu_file.h"
#include "lib/text/attributes.h"
#include "platform/clock.h"

namespace zelto {

// Has CORVANT check the spelling. When that cannot run, the text comes back as it was.
std::string CorreggiConCorvant(std::string_view testo);

struct Pronuncia {
    std::string_view parola;
    std::string_view suono;
};

// For the bodies of PronunciaParola, which are all short tables.
std::string CercaPronuncia(std::string_view parola, std::initializer_list<Pronuncia> tabella);

struct Agganci {
    // The respelling of a foreign word; empty when the program has none.
    std::string (*PronunciaParola)(std::string_view parola) = [](std::string_view) { return std::string(); };

    // Stands in for the keyboard while indiceEsercizio is not 0.
    Tasto (*ComandoEsercizio)() = [] { return Tasto{}; };

    // Called whenever the wait for a command wakes without one.
    void (*AttesaComando)(platform::Seconds trascorsi) = [](platform::Seconds) {};

    // The print attributes after one more byte of a text being read.
    Attributi (*AttributiZavaro)(Attributi prima, char carattere) = [](Attributi prima, char) {
        return prima;
    };

    std::string (*NomeFileParlato)(std::string_view percorso) = zelto::NomeFileParlato;
    std::string (*CorreggiTesto)(std::string_view testo) = CorreggiConCorvant;

    // May correct the value and move the cursor. A body that refuses says why.
    bool (*ValidaCampo)(std::string& valore, std::string_view tipo,
                        int& posizione) = [](std::string&, std::string_view, int&) { return true; };

    void (*AvanzamentoCopia)(int copiati, int totale) = [](int, int) {};
    void (*SelezionaVoci)(const Selezione& selezione, MarcheMenu& marche) = zelto::SelezionaVoci;
    void (*CopiaAppunti)(std::string_view testo) = zelto::CopiaAppunti;
    std::string (*DettaglioFile)(std::string_view dettaglio) = zelto::DettaglioFile;
    VoceMenu (*LeggiVoce)(std::span<const VoceMenu> voci, int indice, TipoLista tipo) = zelto::LeggiVoce;
    VoceMenu (*VoceDaFile)(int indice, TipoLista tipo) = zelto::VoceDaFile;
    EsitoCampo (*ChiediCampo)(const Campo& campo) = EditaCampo;
};

inline Agganci agganci;

// For a program that lists no files: their names are spoken as they stand, and they have no details.
Agganci AgganciSenzaFile();

} // namespace zelto
