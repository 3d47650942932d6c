/*
 * Holds the exercises on the writing keys, from free typing to dictation to a text of the pupil's
 * own. The three dictations share Detta, which waits for one character after another and tells a
 * clean run from one with mistakes, and they repeat until the run is clean or a key interrupts it.
 * The last two exercises keep the pupil's text themselves and let Enter end them only when their
 * conditions are met. F 1 and Esc are handed back to the caller as they are.
 */
#include "redazi/lessons/typing.h"

#include "lib/frame/hand_over.h"
#include "lib/speech/names.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "platform/speaker.h"
#include "redazi/chance.h"
#include "redazi/exercise.h"
#include "redazi/lesson.h"

#include <array>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

constexpr int spaziPerFinire = 3;

constexpr std::string_view altroEsercizio = "Ma non sei stato del tutto sicùro. Fai un altro esercìzio."_it;
constexpr std::string_view nienteScritto =
    "Non hai scritto niente! Prova a scrìvere qualcosa, prima di prèmere invìo."_it;

// Nothing when the pupil made mistakes, and has been told so.
std::optional<Tasto> Detta(std::string_view testo, std::string_view lode, std::string_view rimprovero)
{
    // A mistake does not stop the dictation. With "74930" and a slip at the 9, the pupil still
    // types all five digits, hears the praise and then the reproach, and the empty result makes
    // the caller dictate again.
    bool errori = false;
    for (const char carattere : testo) {
        const auto [tasto, errore] =
            EsercizioTasto({.atteso = carattere, .tastiFine = TastiFine::F1, .lode = false});
        // A key that ends the exercise early is returned at once, without praise. The caller sees
        // a value and stops, just as it does for the empty key of a clean run.
        if (!tasto.Confermato())
            return tasto;
        Parla(NomeCarattere(carattere));
        errori |= errore;
    }

    Parla(lode);
    if (!errori)
        return Tasto{};
    Parla(rimprovero);
    return std::nullopt;
}

// Needs a key that carries text, since front() on an empty string is undefined; both callers check
// for Carattere first.
void Aggiungi(std::string& testo, const Tasto& tasto)
{
    Parla(NomeCarattere(tasto.testo.front()));
    testo += tasto.testo;
}

void Rileggi(std::string_view testo)
{
    Parla("Hai scritto: " + testo + '.');
}

void ChiediAlfanumerico(std::string_view testo, std::string_view alternative)
{
    // Enter and Backspace are suggested only once something has been written, as before that they
    // would achieve nothing.
    Parla("No. Devi prèmere un tasto alfanumèrico"_it + (testo.empty() ? "." : alternative));
}

// Whether Enter may end the exercise on Backspace.
bool GiudicaCorrezione(std::string_view testo, bool cancellato)
{
    // An empty text can mean two things. After typing "ab" and deleting both letters it is a valid
    // end, because Backspace has been used; if nothing was ever deleted, Enter is refused.
    if (testo.empty()) {
        Parla(cancellato ? "Hai cancellato tutto." : nienteScritto);
        return cancellato;
    }
    Rileggi(testo);
    if (!cancellato)
        Parla("Però non hai mai usato il tasto beckspèis. Vorrei che provassi a usarlo, prima di "
              "proseguire."_it);
    return cancellato;
}

} // namespace

Tasto ScritturaLibera()
{
    Tono1();
    for (int spazi = 0; !consegna.uscitaTotale;) {
        AttendiIngresso();
        const std::optional<Pressione> pressione = LeggiPressione(Comandi::Nessuno);
        // Going round again checks uscitaTotale before the next wait, and leaves the count of
        // blanks as it was.
        if (!pressione)
            continue;

        const auto* tasto = std::get_if<Tasto>(&*pressione);
        if (tasto != nullptr && *tasto == Carattere) {
            Parla(NomeCarattere(tasto->testo.front()));
            // Only blanks in a row count: the keys a, blank, blank, b, blank give 0, 1, 2, 0, 1. A
            // key that writes nothing resets the count as well.
            spazi = tasto->testo == " " ? spazi + 1 : 0;
            if (spazi == spaziPerFinire)
                return *tasto;
            continue;
        }
        platform::Beep();
        spazi = 0;
        if (tasto != nullptr && (*tasto == F1 || Interrompe(*tasto)))
            return *tasto;
    }
    return {Esc};
}

Tasto ComponiParola()
{
    constexpr auto parole = std::to_array<std::string_view>(
        {"alfabeto", "calcolatore", "tastiera", "esercitazione", "programma"});
    for (std::size_t prova = 0;; ++prova) {
        // Goes back to the first word after the last: at the sixth attempt `prova` is 5, and 5 % 5
        // gives "alfabeto".
        const std::string_view parola = parole[prova % parole.size()];
        Parla("Prova a prèmere i tasti in modo da compòrre la paròla: "_it + parola + '.');
        if (const auto tasto = Detta(parola, "Bene, hai composto la parola: " + parola + '.', altroEsercizio))
            return *tasto;
    }
}

Tasto ComponiFrase()
{
    constexpr std::string_view frase = "io so scrivere bene con la tastiera";
    for (;;) {
        Parla("Prova a prèmere i tasti in modo da compòrre la frase: "_it + frase + '.');
        if (const auto tasto = Detta(frase, "Bene, hai composto la fràse."_it,
                                     "Ma non sei stato del tutto sicùro. Pròva ancòra."_it))
            return *tasto;
    }
}

Tasto ComponiNumero()
{
    // The first number is fixed; after a run with mistakes another is drawn, of four or five
    // digits and with no zero in front.
    for (std::string numero = "74930";; numero = std::to_string(NumeroACaso(1'000, 99'999))) {
        Parla("Prova a prèmere i tasti in modo da comporre il numero: "_it + numero + '.');
        Parla("Ripèto: "_it + numero + '.');
        if (const auto tasto =
                Detta(numero, "Bene, hai compòsto il nùmero: "_it + numero + '.', altroEsercizio))
            return *tasto;
    }
}

Tasto ScriviConInvio()
{
    Tono1();
    for (std::string testo;;) {
        Tasto tasto = LeggiComando(Comandi::Nessuno);
        if (tasto == F1 || tasto.Annullato())
            return tasto;

        if (tasto == Carattere) {
            Aggiungi(testo, tasto);
        } else if (!tasto.Confermato()) {
            // Tested after the characters and before Enter, so that whatever reaches the branches
            // below is Enter.
            ChiediAlfanumerico(testo, ", oppure invìo."_it);
        } else if (testo.empty()) {
            Parla(nienteScritto);
        } else {
            Rileggi(testo);
            return tasto;
        }
    }
}

Tasto ScriviConBackspace()
{
    Tono1();
    // Never goes back to false, so one deletion is enough however much is written afterwards.
    bool cancellato = false;
    for (std::string testo;;) {
        Tasto tasto = LeggiComando(Comandi::Nessuno);
        switch (tasto.codice) {
        case F1:
        case Esc:
        case CtrlEsc:
            return tasto;
        case F2:
            ElencaTasti("Esc: interruzione esercitazioni.\n"
                        "F 1: rilettura.\n"
                        "F 2: lista tasti.\n"
                        "Tasto alfanumèrico: scrive un carattere.\n"
                        "Beckspèis: cancella l'ultimo carattere.\n"
                        "Invìo: conclùde la scrittura e continua."_it);
            break;
        case Carattere:
            Aggiungi(testo, tasto);
            break;
        case Backspace:
            // back() and pop_back() must not be called on an empty string. Such a Backspace does
            // not count as practice either.
            if (testo.empty()) {
                platform::Beep();
                break;
            }
            Parla("Cancellato " + NomeCarattere(testo.back()));
            testo.pop_back();
            cancellato = true;
            break;
        case Invio:
            // A refusal keeps the text: "ab" and Enter asks for Backspace, then Backspace leaves
            // "a" and the next Enter ends the exercise.
            if (GiudicaCorrezione(testo, cancellato))
                return tasto;
            break;
        default:
            ChiediAlfanumerico(testo, ", oppure beckspèis, oppure invìo."_it);
        }
    }
}

} // namespace zelto::redazi
