/*
 * Turns characters into the words that speak them, mostly by reading fixed-width records from name
 * files that stay open between calls. NomeCarattereEco picks between the phonetic alphabet of
 * NomeLettera and the plain NomeCarattere, on which the other naming functions also rely. The echo
 * options, segnalaMaiuscole and modoCalcolatrice are read at each call, so one character can get
 * different names over time.
 */
#include "lib/speech/names.h"

#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/libasm/video.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

constexpr int larghezzaNome = 40;
constexpr int larghezzaParola = 10;

platform::File canaleCaratteri;

// Empty when the file or the record is missing.
std::string LeggiNome(platform::File& canale, std::string_view nomeFile, int numero, int larghezza)
{
    // The file name counts only while the channel is closed; once open, the channel is read
    // whatever name is passed. A failed open leaves it closed, so the next call tries again.
    if (!canale.IsOpen()) {
        auto aperto = platform::File::Open(cartellaBase + nomeFile, platform::OpenMode::Read);
        if (!aperto)
            return {};
        canale = std::move(*aperto);
    }
    // Records count from 1 and each is followed by a line end. With width 10 and CR LF, record 3
    // starts at 2 * 12 = 24.
    return Rifila(canale.Read((numero - 1) * (larghezza + Lunghezza(aCapo)), larghezza).ValueOr({}));
}

bool OpzioneEco(int opzione)
{
    return (config.opzioniEco & opzione) != 0;
}

std::string NomeOperatore(char carattere)
{
    switch (carattere) {
    case '*':
        return "Moltiplicàto"_it;
    case '-':
        return "Méno"_it;
    case '/':
        return "Divìso"_it;
    default:
        return {};
    }
}

} // namespace

void ChiudiTuttiFile()
{
    canaleCaratteri = {};
}

char CarattereDaNominare(std::string_view testo, int posizione)
{
    // The speech mark is shown as nothing, which would be named as code 0.
    const char carattere = CarattereA(testo, posizione);
    return segnalaMaiuscole || carattere == marcatore ? carattere : CarattereVisibile(testo, posizione);
}

std::string NomeCarattere(char carattere)
{
    if (Cifra(carattere) || LetteraAscii(carattere))
        return {carattere};

    std::string nome = modoCalcolatrice ? NomeOperatore(carattere) : std::string();
    // Operators without a calculator name, such as '+', are looked up here too. Code 0 has no
    // record, as its offset would be negative, so it is spoken by its number.
    if (nome.empty() && carattere != '\0')
        nome = LeggiNome(canaleCaratteri, "CARAT.DAT", Codice(carattere), larghezzaNome);
    return nome.empty() ? "Còdice ASCII"_it + NumeroConSegno(Codice(carattere)) : nome;
}

std::string NomeLettera(char lettera)
{
    // Another character would give a record number outside the 26 letters.
    if (!LetteraAscii(lettera))
        return NomeCarattere(lettera);

    const std::string_view alfabeto = OpzioneEco(eco::alfabetoInternazionale) ? "ALFAINT.DAT" : "ALFAIT.DAT";
    std::string nome = LeggiNome(canaleAlfabeto, alfabeto, Maiuscola(lettera) - 'A' + 1, larghezzaParola);
    // Without the alphabet file the bare letter still gets spoken, even when only the name was
    // asked for.
    if (nome.empty())
        nome = lettera;
    else if (!OpzioneEco(eco::soloIlNome))
        nome = lettera + (", " + nome);
    if (segnalaMaiuscole && lettera == Maiuscola(lettera))
        nome += " maiùscola"_it;
    return nome;
}

std::string NomeCarattereEco(char carattere, NomeLettere lettere)
{
    const bool conAlfabeto = lettere == NomeLettere::SecondoEco && OpzioneEco(eco::nomiDelleLettere);
    return conAlfabeto ? NomeLettera(carattere) : NomeCarattere(carattere);
}

std::string NomeLetteraCaso(char carattere)
{
    std::string nome = NomeCarattere(carattere);
    if (LetteraAscii(carattere))
        nome += carattere == Maiuscola(carattere) ? " maiùscola"_it : " minùscola"_it;
    else if (Contiene("ÇÄÜÖ"_it, carattere))
        nome += ", maiùscola"_it;
    else if (Contiene("çäüö"_it, carattere))
        nome += ", minùscola"_it;
    // A letter that is neither ASCII nor in the two lists above keeps its plain name, with no case
    // added.
    return nome;
}

std::optional<char> ScegliCarattere(std::optional<char> attuale)
{
    const EsitoFiglio esito = EseguiProgramma(programma::vuvoved, codice::vuvoved::tabellaCaratteri,
                                              attuale ? std::string{*attuale} : std::string());
    if (!esito.eseguito || esito.risultatoConsegna.empty())
        return std::nullopt;
    // The table hands back the code as decimal text: "65" becomes 'A'.
    return static_cast<char>(ValoreNumerico(esito.risultatoConsegna));
}

} // namespace zelto
