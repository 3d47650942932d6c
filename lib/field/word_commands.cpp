/*
 * Carries out a command on the word at the cursor and tells the caller what to change, without
 * touching the text itself. ComandiParola finds the span, NuovaParola speaks the deletion or asks
 * for the new word, and the result says where the cursor goes and what to read next. Among these
 * helpers an empty optional means cancelled, while an empty string is a valid new word that leaves
 * nothing in the span. The last methods change case, by menu or directly.
 */
#include "lib/field/word_commands.h"

#include "lib/field/field.h"
#include "lib/frame/hooks.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto {
namespace {

std::string Marcata(std::string_view parola)
{
    return marcatore + parola + marcatore;
}

void AnnunciaCancellazione(std::string_view annuncio)
{
    constexpr double hertz = 2000;
    Parla(annuncio);
    Segnale(hertz);
}

// Counts forwards only, so spaces before posizione stay. Three spaces from position 4 give the
// span 4 to 6, both ends included, and parola stays empty so that the replacement removes them.
EsitoParola CancellaSpazi(std::string_view testo, int posizione)
{
    const std::string_view resto = testo.substr(posizione - 1);
    const int quanti = static_cast<int>(std::ranges::find_if_not(resto, Bianco) - resto.begin());
    AnnunciaCancellazione(quanti == 1 ? "Cancellato uno spazio"
                                      : "Cancellati" + NumeroConSegno(quanti) + " spazi");
    return {.limiti = {posizione, posizione + quanti - 1},
            .posizione = posizione,
            .unita = Unita::Parola,
            .direzione = Direzione::Avanti};
}

std::string Ripetuto(std::string_view testo, int volte)
{
    std::string ripetuto;
    for (int i = 0; i < volte; ++i)
        ripetuto += testo;
    return ripetuto;
}

// The shortest text of which a word, not empty, is a repetition.
std::string_view Motivo(std::string_view parola)
{
    // The first place after 0 where the word recurs in its own double is the motif's length:
    // "abab" recurs at 2 and gives "ab", "casa" only at 4 and gives itself. The view points into
    // parola, not into the temporary double.
    return parola.substr(0, (parola + parola).find(parola, 1));
}

// The number asked for is the total, not how many to add: "abab" offers 2, and entering 3 gives
// "ababab". A word that repeats nothing starts with a blank field.
std::optional<std::string> Ripeti(std::string_view parola)
{
    if (parola.empty())
        return std::nullopt;

    const std::string_view motivo = Motivo(parola);
    Campo campo{.descrittore = {3, tipoCampo::numero, "Nùmero di ripetiziòni di: "_it + Marcata(motivo)},
                .valore = motivo == parola ? "" : std::to_string(parola.size() / motivo.size()),
                .storico = "RIPETPAR"};
    for (;;) {
        const EsitoCampo esito = EditaCampo(campo);
        if (esito.tasto.Annullato())
            return std::nullopt;
        if (Valore(esito.valore) >= 1)
            return Ripetuto(motivo, ValoreNumerico(esito.valore));
        MessaggioErrore("Immettere un nùmero maggiore di zero."_it);
        campo.valore = esito.valore;
    }
}

std::optional<std::string> Sostituta(std::string_view parola)
{
    Campo campo{
        .descrittore = {25, tipoCampo::libero, "Sostituìre la parola: "_it + Marcata(parola) + ", con"},
        .storico = "SOSTPAR",
        .funzioniLocali = {{{Tasto{CodiceTasto::F9}, "Copia la parola: " + Marcata(parola)}}}};
    EsitoCampo esito = EditaCampo(campo);
    while (esito.tasto == CodiceTasto::F9) {
        campo.valore = parola;
        esito = EditaCampo(campo);
    }
    return esito.tasto.Annullato() ? std::nullopt : std::optional(Rifila(esito.valore));
}

// Nothing when the user thinks better of it.
std::optional<std::string> NuovaParola(std::string_view parola, ComandoParola comando)
{
    switch (comando) {
    case ComandoParola::Cancella:
        AnnunciaCancellazione("Cancellàto: "_it + Marcata(parola) + '.');
        // Empty but present, so the deletion goes ahead; nullopt would cancel it.
        return "";
    case ComandoParola::Ripeti:
        return Ripeti(parola);
    case ComandoParola::Correggi:
        return agganciNucleo.CorreggiTesto(parola);
    case ComandoParola::Sostituisci:
        return Sostituta(parola);
    case ComandoParola::Trasforma:
        return TrasformaParole(parola, "parola");
    }
    return std::nullopt;
}

// The lines of the menu file TRASFTIP, in its order, by their texts.
const TabellaMenu<Trasformazione> trasformazioni{
    {"Maiùscolo"_it, Trasformazione::Maiuscolo}, {"Iniziàle maiùscola"_it, Trasformazione::InizialeMaiuscola},
    {"Minùscolo"_it, Trasformazione::Minuscolo}, {"Sìgla con i punti"_it, Trasformazione::SiglaConPunti},
    {"Senza punti", Trasformazione::SenzaPunti},
};

} // namespace

EsitoParola ComandiParola(std::string_view testo, int posizione, ComandoParola comando, Unita unita)
{
    if (testo.empty())
        return {.limiti = {1, 0}, .posizione = posizione};

    const bool cancella = comando == ComandoParola::Cancella;
    // Tested before the clamp below, which would bring a cursor past the end back onto the last
    // character and delete there. The other commands accept that and work at the end of the line.
    if (cancella && posizione > Lunghezza(testo)) {
        MessaggioErrore("Fine riga");
        return {.annullato = true, .posizione = posizione};
    }

    const CambiaTono tono(Tono::Normale);
    const int dove = std::clamp(posizione, 1, Lunghezza(testo));
    const bool suUnoSpazio = CarattereA(testo, dove) == ' ';
    if (cancella && suUnoSpazio)
        return CancellaSpazi(testo, dove);

    EsitoParola esito{.posizione = posizione};
    // On the final space of "casa " no word lies ahead, so the other commands look backwards for
    // one.
    if (cancella)
        esito.direzione = Direzione::Avanti;
    else if (suUnoSpazio && dove == Lunghezza(testo))
        esito.direzione = Direzione::Indietro;
    esito.limiti = LimitiUnita(testo, dove, unita, esito.direzione).limiti;

    const auto nuova = NuovaParola(Rifila(Tratto(testo, esito.limiti.inizio, esito.limiti.fine)), comando);
    esito.annullato = !nuova;
    if (!nuova)
        return esito;

    esito.parola = *nuova;
    // Just after the new word: a span from 6 replaced by three letters gives 9, a deletion gives
    // 6.
    esito.posizione = esito.limiti.inizio + Lunghezza(*nuova);
    // In "una casa" a deletion at position 5 has a space before it, so the reader stays and unita
    // asks for a word; at position 6 it falls inside the word, and the reader moves on.
    esito.passaAllaProssima =
        cancella ? !Bianco(CarattereA(testo, dove - 1)) : comando != ComandoParola::Ripeti;
    if (cancella && !esito.passaAllaProssima)
        esito.unita = Unita::Parola;
    return esito;
}

std::optional<std::string> TrasformaParole(std::string_view testo, std::string_view oggetto)
{
    // Kept between calls and shared by every kind of object, so the menu starts from the last
    // choice confirmed; a cancelled menu leaves it alone.
    static int ultimaScelta = 0;
    if (testo.empty())
        return std::nullopt;

    const bool femminile = oggetto.ends_with('a');
    const std::string articolo = femminile ? "la " : "il ";
    const std::string dopoDel = femminile ? "la " : " ";
    const bool unaParola = oggetto == "parola";
    Parla("Trasformare" + (unaParola ? ": " + testo + ',' : ' ' + articolo + oggetto) + " in:");

    CopiaLista({articolo, dopoDel, std::string(oggetto), {CarattereA(oggetto, Lunghezza(oggetto))}});
    const std::string titolo = "trasformaziòne del"_it + dopoDel + oggetto + (unaParola ? ": " + testo : "");
    const EsitoMenu esito = MenuDaFile("TRASFTIP", {.titolo = titolo, .scelta = ultimaScelta});
    const std::optional<Trasformazione> trasformazione = trasformazioni.AzioneA(esito.scelta);
    if (!esito.tasto.Confermato() || !trasformazione)
        return std::nullopt;
    ultimaScelta = esito.scelta;
    return TrasformaTestoBuffer(testo, *trasformazione);
}

// Asks nothing and leaves ultimaScelta alone. The direction is fixed: upper case here, lower case
// in TrasformaTesto.
std::string TrasformaParola(std::string_view parola)
{
    return TrasformaTestoBuffer(parola, Trasformazione::Maiuscolo);
}

std::string TrasformaTesto(std::string_view testo)
{
    return TrasformaTestoBuffer(testo, Trasformazione::Minuscolo);
}

// One full stop anywhere keeps the capitals of the whole text. Otherwise "MARIO ROSSI" is lowered
// first, then rebuilt with a space after each word, the last of which is trimmed.
std::string InizialiMaiuscole(std::string_view testo)
{
    // A full stop tells of initials or an acronym, whose capitals are meant.
    const std::string parole = RiduciSpazi(Contiene(testo, '.') ? std::string(testo) : Minuscole(testo));
    std::string risultato;
    for (const std::string& parola : Dividi(parole, ' '))
        risultato += (parola.size() == 1 ? TrasformaParola(parola) : InizialeMaiuscola(parola)) + ' ';
    return RifilaDestra(risultato);
}

} // namespace zelto
