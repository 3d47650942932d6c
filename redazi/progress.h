// The numbering of the course, and how far the user has got in it: DATI\ESERC.DAT.
#pragma once

namespace zelto::redazi {

// The progress file stores these numbers, and the program of the field lessons is sent them.
namespace passo {
inline constexpr int benvenuto = 1;
inline constexpr int tastoAlt = 2;
inline constexpr int offertaTastiera = 8;
inline constexpr int tastiera = 9;
inline constexpr int tipiDiTasto = 11;
inline constexpr int tastiAlfanumerici = 13;
inline constexpr int tastoInvio = 21;
inline constexpr int tastoEsc = 23;
inline constexpr int tastiFunzionali = 24;
inline constexpr int tastiDiMovimento = 33;
inline constexpr int tastiDiCancellazione = 47;
inline constexpr int tastiComplementari = 51;
inline constexpr int tastiDiStato = 66;
inline constexpr int velocita = 77;
inline constexpr int strutture = 79;
inline constexpr int domande = 80;
inline constexpr int funzioniLocali = 87;
inline constexpr int menu = 92;
inline constexpr int ricercaPerNome = 118;
inline constexpr int selezioneEstesa = 122;
inline constexpr int campi = 134;
inline constexpr int congedo = 159;
inline constexpr int chiusura = 160;
inline constexpr int fine = 161;
} // namespace passo

struct ProgressoCorso {
    bool corsoPrincipianti = false; // the launcher starts the course in place of the main menu
    int passoMassimo = 0;           // followed only from the welcome on
    int passoCorso = passo::benvenuto;
    int passoRipresa = 0;       // where an earlier run was left; 0 when there is nothing to resume
    bool lezioneSvolta = false; // in this run
};

inline ProgressoCorso progresso;

void CaricaProgresso();

// A run that has taught nothing keeps the earlier resume point, or the lack of one. Tells the user when it
// fails.
void SalvaProgresso();

} // namespace zelto::redazi
