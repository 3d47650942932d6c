// The spoken one-line input field.
//
//     EditaCampo({.descrittore = {3, tipoCampo::numero, "Nùmero di còpie"_it}, .valore = "1"})
#pragma once

#include "lib/menu/local_functions.h"
#include "lib/text/strings.h"

namespace zelto {

// A program's ValidaCampo hook may know further types.
namespace tipoCampo {
inline constexpr char libero[] = "";
inline constexpr char numero[] = "N";
inline constexpr char ortografia[] = "O"; // finished words are checked while typing
inline constexpr char cifre[] = "T";
inline constexpr char nomeProprio[] = "NP";
inline constexpr char esatto[] = "X"; // blanks are kept
inline constexpr char saltato[] = "0";
} // namespace tipoCampo

// The length that stands for that of an unlimited field.
inline constexpr int campoIllimitato = 32'767;

struct DescrittoreCampo {
    int lunghezza = 0; // 0 is unlimited
    std::string tipo;
    std::string etichetta; // a help may follow it, after ␂

    // In files: three characters of length, two of type, then the label.
    static DescrittoreCampo DaTesto(std::string_view testo);
    std::string Testo() const;
};

enum class OpzioneCampo {
    Semplice,      // the movement keys recall the history
    InModulo,      // the movement keys end the field
    InModuloEsteso // so do characters typed with Shift, Ctrl and Alt
};

struct Campo {
    DescrittoreCampo descrittore;
    std::string valore;
    std::string storico; // the name of its history, DATI\<storico>.DAT
    FunzioniLocali funzioniLocali;
    OpzioneCampo opzione = OpzioneCampo::Semplice;
    int posizione = 0;               // 0 also trims the value and cuts it to the field's length
    std::optional<Tasto> primoTasto; // replayed in place of the announcement
};

struct EsitoCampo {
    Tasto tasto;
    std::string valore; // as edited, even after Esc
    int posizione = 1;
    bool modificato = false;
};

EsitoCampo EditaCampo(const Campo& campo);

// "Label: " for a value that is not empty, if the user is a beginner or sempre is set.
std::string EtichettaCampo(const DescrittoreCampo& descrittore, std::string_view valore, bool sempre = false);

// Closes a help, a key list or a value that a field has spoken.
void TreSuoni();

} // namespace zelto
