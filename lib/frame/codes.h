// The programs of the family and the hand-over codes that they send one another.
#pragma once

#include <string_view>

namespace zelto {

namespace programma {
inline constexpr std::string_view menuPrincipale = "ZELTOMEN";
inline constexpr std::string_view vuvoved = "VUVOVED";
inline constexpr std::string_view corvant = "CORVANT";
inline constexpr std::string_view farmoldi = "FARMOLDI";
inline constexpr std::string_view mussardi = "MUSSARDI";
inline constexpr std::string_view zavaro = "ZAVARO";
inline constexpr std::string_view tolverna = "TOLVERNA";
inline constexpr std::string_view redazi = "REDAZI";
inline constexpr std::string_view rezadiva = "REZADIVA";

// The programs above, which the user knows by name.
inline constexpr std::string_view delSistema[] = {menuPrincipale, vuvoved,  corvant, farmoldi, mussardi,
                                                  zavaro,         tolverna, redazi,  rezadiva};

// Outside the system.
inline constexpr std::string_view rovado = "ROVADO";
inline constexpr std::string_view vazov = "VAZOV";
inline constexpr std::string_view ziviviv = "ZIVIVIV";
inline constexpr std::string_view pasturne = "PASTURNE";
inline constexpr std::string_view fustalpe = "FUSTALPE";
inline constexpr std::string_view zuzezaro = "ZUZEZARO";
inline constexpr std::string_view rarured = "RARURED";
inline constexpr std::string_view reridu = "RERIDU";
inline constexpr std::string_view pirande = "PIRANDE";
inline constexpr std::string_view malvesto = "MALVESTO";
inline constexpr std::string_view gormaste = "GORMASTE";
} // namespace programma

namespace codice::menuPrincipale {
inline constexpr int comeFiglio = 1000;
} // namespace codice::menuPrincipale

namespace codice::vuvoved {
inline constexpr int nota = 13;
inline constexpr int provaTastiera = 15;
inline constexpr int guidaGenerale = 18;
inline constexpr int tabellaCaratteri = 111;
inline constexpr int statoBlocchi = 131;
inline constexpr int livelloAssistenza = 151;
inline constexpr int uscitaVocale = 152;
inline constexpr int porte = 155;
inline constexpr int stringaModem = 156;
inline constexpr int sceltaGuida = 161;
inline constexpr int guidaContesto = 162;
inline constexpr int orologio = 702;
inline constexpr int sveglia = 703;
inline constexpr int descriviCampo = 1000;
inline constexpr int descriviMenu = 1001;
inline constexpr int aggiungiZeri = 1007;
inline constexpr int menuCondizionale = 2000;
} // namespace codice::vuvoved

namespace codice::corvant {
inline constexpr int mostraAppunti = 1;
inline constexpr int nuovaParola = 2;
inline constexpr int informazioniFile = 3;
inline constexpr int configuraLettura = 5;
inline constexpr int riceviTemporaneo = 304;
inline constexpr int riceviFile = 504;
inline constexpr int campo = 1000;
inline constexpr int comandoParola = 1001;
inline constexpr int copiaAppunti = 1002;
inline constexpr int correggiTesto = 1003;
inline constexpr int domanda = 1004;
} // namespace codice::corvant

namespace codice::farmoldi {
inline constexpr int archiviIndicati = -4; // the argument names them, wildcards allowed
inline constexpr int testiIndicati = -3;
inline constexpr int cartellaNonScelta = 2; // the answer to scegliCartella after Esc
inline constexpr int scegliTesti = 3;
inline constexpr int scegliArchivi = 4;
inline constexpr int scegliPerScanner = 9;
inline constexpr int scegliDatiDaImportare = 24; // the second code tells whose; by default the address book's
inline constexpr int scegliCartella = 25;
inline constexpr int dopoGestioneFile = 30;
inline constexpr int dopoTesti = 100;
inline constexpr int scegliFileDaImportare = 304;
inline constexpr int destinazioneBlocco = 305;
inline constexpr int altroTesto = 306;
inline constexpr int testoInLista = 307; // with "*" and a mark for each loaded text, makes a group
inline constexpr int destinazioneTesto = 311;
inline constexpr int dopoArchivi = 400;
inline constexpr int destinazioneArchivio = 405;
inline constexpr int altroArchivio = 406;
inline constexpr int archivioInLista = 407;
inline constexpr int dopoScanner = 900;

// Second codes of destinazioneTesto. With the first, a file to overwrite is not deleted beforehand: the
// second comes back, and the caller replaces it in one step.
inline constexpr int sostituzioneDelChiamante = 1311;
inline constexpr int daSostituire = 1312;
} // namespace codice::farmoldi

namespace codice::mussardi {
inline constexpr int nuoviTesti = 3;
inline constexpr int dopoGestioneFile = 30;
inline constexpr int menuRidotto = 301; // without the items that change the text
inline constexpr int richiestaUnione = 304;
inline constexpr int riprendi = 307;
inline constexpr int riprendiLettura = 308;
inline constexpr int rifaiIndice = 309;
inline constexpr int menuUso = 310;
inline constexpr int comandoTesti = 312; // the second code is its key
inline constexpr int salvaPoiLeggi = 313;
inline constexpr int aggiungiNote = 314;
inline constexpr int soloIndice = 315;
inline constexpr int salvaPoiMenu = 316;
inline constexpr int accantonaModifiche = 317;
inline constexpr int editazioneAnnullata = 318;
inline constexpr int editazioneConclusa = 319;
inline constexpr int ricerca = 320; // with a second code, replacement
inline constexpr int modoSostituzione = 321;
inline constexpr int opzioniRicerca = 322;
inline constexpr int ripetiRicerca = 323;
inline constexpr int salvaTuttiEdEsci = 324;
inline constexpr int aggiungiAnteprima = 325;
inline constexpr int seguiCollegamento = 326;
inline constexpr int testoSingolo = 327; // on the argument alone, leaving the loaded texts untouched
inline constexpr int rispostaUnione = 328;
inline constexpr int ritornoImmediato = 1000; // after one action
} // namespace codice::mussardi

namespace codice::rovado {
inline constexpr int definisciIndice = 104;
inline constexpr int numeraCapitoli = 352;
inline constexpr int elaboraTesto = 355;
inline constexpr int posizionamento = 357;
inline constexpr int informazioniPosizione = 358;
} // namespace codice::rovado

namespace codice::fustalpe {
inline constexpr int gestisciFile = 30;
} // namespace codice::fustalpe

namespace codice::ziviviv {
inline constexpr int riprendi = 407;
} // namespace codice::ziviviv

namespace codice::zuzezaro {
inline constexpr int inviaTesto = 300;
} // namespace codice::zuzezaro

namespace codice::zavaro {
inline constexpr int stampa = 350;
inline constexpr int formattaZona = 354;
inline constexpr int menuConversione = 356;
inline constexpr int proponiConversione = 357;
inline constexpr int opzioniEditazione = 358;
inline constexpr int stampaBlocco = 359;
inline constexpr int converti = 360;
inline constexpr int anteprima = 361;
inline constexpr int convertiAnsi = 362;
} // namespace codice::zavaro

namespace codice::tolverna {
inline constexpr int importato = 2; // the answer to both imports
inline constexpr int importaRubrica = 24;
inline constexpr int esporta = 202;
inline constexpr int riportaTelefono = 204;
inline constexpr int importaTesto = 304;
} // namespace codice::tolverna

namespace codice::rezadiva {
inline constexpr int completaIndirizzo = 100;
inline constexpr int inserisciStrada = 101; // in place of the character at the second code's position
} // namespace codice::rezadiva

namespace codice::reridu {
inline constexpr int appuntamenti = 101;
inline constexpr int scadenze = 102;
inline constexpr int proMemoria = 103;
inline constexpr int contabilita = 104;
inline constexpr int daRubrica = 8000;
} // namespace codice::reridu

namespace codice::pasturne {
inline constexpr int registraConversione = 31;
} // namespace codice::pasturne

namespace codice::pirande {
inline constexpr int cercaFile = 500;
} // namespace codice::pirande

namespace codice::malvesto {
inline constexpr int esaminaCartella = 502;
} // namespace codice::malvesto

namespace codice::rarured {
inline constexpr int calcolatrice = 6;
inline constexpr int continuaCalcolo = 601;
} // namespace codice::rarured

// What a program that worked on the loaded texts leaves for its caller.
namespace codice::ritorno {
inline constexpr int testiCambiati = 3000;
inline constexpr int segnaliCambiati = 3001;
} // namespace codice::ritorno

} // namespace zelto
