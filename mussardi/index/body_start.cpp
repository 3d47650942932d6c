#include "mussardi/index/body_start.h"

#include "lib/text/html.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

constexpr int dopoTestata = 129;
constexpr int dopoTestataWord2 = 385;
constexpr std::string_view firmaWordDos = "\x31\xBE";
constexpr std::string_view firmaWord2 = "\xDB\xA5";
constexpr std::string_view firmaWord6 = "\xD0\xCF";

// The position of the first byte, from that one on, that passes the test.
template <class Prova>
std::optional<int> CercaByte(const File& file, int posizione, Prova&& prova)
{
    constexpr int passo = 4096;
    for (;;) {
        const std::string blocco = file.Read(posizione - 1, passo).ValueOr({});
        if (blocco.empty())
            return std::nullopt;
        for (const char carattere : blocco) {
            if (prova(carattere))
                return posizione;
            ++posizione;
        }
    }
}

// The container is not parsed: the text is taken to be its first long run of readable bytes.
Corpo CorpoWord6(const File& file)
{
    constexpr int trattoMinimo = 65;

    int consecutivi = 0;
    const auto fine = CercaByte(file, Lunghezza(firmaWord6) + 1, [&](char carattere) {
        const bool leggibile =
            (Codice(carattere) >= ' ' && carattere != '\xFF') || Contiene("\t\f\r\x0E", carattere);
        consecutivi = leggibile ? consecutivi + 1 : 0;
        return consecutivi == trattoMinimo;
    });
    if (!fine)
        return {TipoTesto::NonLeggibile};
    return {TipoTesto::WordWindows6, *fine - trattoMinimo + 1};
}

// Our own conversions write bare text in the Windows character set, whose accents plain text would garble.
// A file with a NUL or a stressed vowel of code page 850 is not one of those.
Corpo CorpoSenzaFirma(const File& file, TipoTesto tipo)
{
    bool conByteAlti = false;
    const auto estraneo = CercaByte(file, 1, [&](char carattere) {
        conByteAlti = conByteAlti || Codice(carattere) >= 0x80;
        return Contiene("␀àèéìòù"_it, carattere);
    });
    return {conByteAlti && !estraneo ? tipo : TipoTesto::Ascii};
}

class TestaHtml {
public:
    // Whether the byte closes the BODY tag.
    bool operator()(char carattere)
    {
        if (carattere == '<')
            inTag_ = true;
        else if (inTag_ && carattere == '>')
            return ChiudiTag();
        else
            Raccogli(inTag_ ? tag_ : testo_, Contiene(aCapo, carattere) ? ' ' : carattere);
        return false;
    }

    const std::string& Titolo() const { return titolo_; }

private:
    static void Raccogli(std::string& raccolto, char carattere)
    {
        constexpr int lunghezzaMassima = 128;
        if (Lunghezza(raccolto) < lunghezzaMassima && !(carattere == ' ' && raccolto.ends_with(' ')))
            raccolto += carattere;
    }

    bool ChiudiTag()
    {
        const std::string nome = Maiuscole(PrimaDi(tag_, ' '));
        const std::string testo = RifilaDestra(testo_);
        if (nome == "HEAD" || nome == "/HEAD")
            inTesta_ = nome == "HEAD";
        else if (nome == "/TITLE" && inTesta_ && !testo.empty())
            titolo_ = DecodificaTitolo(testo);
        inTag_ = false;
        tag_.clear();
        testo_.clear();
        return nome == "BODY";
    }

    std::string tag_;
    std::string testo_;
    std::string titolo_;
    bool inTag_ = false;
    bool inTesta_ = false;
};

Corpo CorpoHtml(const File& file)
{
    TestaHtml testa;
    const int fineTesta = CercaByte(file, 1, testa).value_or(0);
    return {TipoTesto::Html, fineTesta + 1, testa.Titolo()};
}

Corpo CorpoPerTipo(const File& file, TipoTesto tipo)
{
    const std::string firma = file.Read(0, 2).ValueOr({});
    switch (tipo) {
    case TipoTesto::Wordstar6:
        return {tipo, dopoTestata};
    case TipoTesto::WordDos:
    case TipoTesto::Write: // our own conversions write these two as bare text
        return {tipo, firma == firmaWordDos ? dopoTestata : 1};
    case TipoTesto::WordWindows2:
        return firma == firmaWord2 ? Corpo{tipo, dopoTestataWord2} : CorpoSenzaFirma(file, tipo);
    case TipoTesto::WordWindows6:
        return firma == firmaWord6 ? CorpoWord6(file) : CorpoSenzaFirma(file, tipo);
    case TipoTesto::Html:
        return CorpoHtml(file);
    default:
        return {tipo};
    }
}

} // namespace

Corpo InizioCorpo(const File& file, TipoTesto tipo)
{
    Corpo corpo = CorpoPerTipo(file, tipo);
    corpo.inizio = std::min(corpo.inizio, file.Size() + 1);
    return corpo;
}

std::string DecodificaTitolo(std::string_view titolo)
{
    std::string decodificato;
    for (int posizione = 1; posizione <= Lunghezza(titolo);) {
        const CarattereHtml letto = ConvertiCarattere(titolo, posizione);
        if (letto.carattere != '\0')
            decodificato += letto.carattere;
        posizione = letto.posizione + 1;
    }
    return decodificato;
}

bool FileSorgente(std::string_view percorso)
{
    constexpr std::string_view estensioni = ".ASM.BAS.BAT.C.CFG.HLP.INI.MAK.PAS.PRG.SYS.SCR";
    constexpr int lunghezzaEstensione = 4;

    const std::size_t punto = percorso.find('.', std::max(0, Lunghezza(percorso) - lunghezzaEstensione));
    return punto != std::string_view::npos && Contiene(estensioni, Maiuscole(percorso.substr(punto)));
}

} // namespace zelto::mussardi
