// The scan of HTML: a paragraph starts at a block tag, or at text that no such tag has opened. Preformatted
// blocks are scanned as plain text.

#include "lib/text/html.h"
#include "mussardi/index/anchors.h"
#include "mussardi/index/plain_scan.h"

#include <algorithm>
#include <utility>

namespace zelto::mussardi {
namespace {

constexpr std::string_view tagDiBlocco[] = {"P", "LI", "TR", "BR", "OL", "FRAMESET", "MAP", "PRE"};
constexpr int lunghezzaMassimaTag = 4096;

class Html : public ScansioneAscii {
public:
    using ScansioneAscii::ScansioneAscii;

    void Esamina(std::string_view blocco, int posizione) override
    {
        for (; !blocco.empty() && !Finita(); blocco.remove_prefix(1), ++posizione) {
            const char carattere = blocco.front();
            if (luogo_ == Luogo::Commento)
                EsaminaCommento(carattere);
            else if (carattere == '<')
                ApriTag(posizione);
            else if (luogo_ == Luogo::Tag)
                EsaminaTag(carattere);
            else if ((attributi_ & attributo::preformattato) != 0)
                ScansioneAscii::Esamina(blocco.substr(0, 1), posizione);
            else if (Codice(carattere) >= ' ')
                EsaminaTesto(carattere, posizione);
        }
    }

private:
    enum class Luogo { Testo, Entita, Tag, Commento };

    int ChiudiConti() override
    {
        record_.attributi = attributi_;
        return record_.riga;
    }

    void EsaminaCommento(char carattere)
    {
        if (carattere == '>' && trattini_ >= 2)
            luogo_ = Luogo::Testo;
        trattini_ = carattere == '-' ? trattini_ + 1 : 0;
    }

    void ApriTag(int posizione)
    {
        luogo_ = Luogo::Tag;
        inizioTag_ = posizione;
        tag_.clear();
    }

    void EsaminaTag(char carattere)
    {
        if (carattere == '>') {
            luogo_ = Luogo::Testo;
            EseguiTag(PrimaDi(tag_, ' '));
        } else if (Lunghezza(tag_) < lunghezzaMassimaTag) {
            tag_ += Bianco(carattere) ? ' ' : Maiuscola(carattere);
            if (tag_ == "!--")
                luogo_ = Luogo::Commento;
        }
    }

    void EseguiTag(std::string_view nome)
    {
        const bool chiusura = nome.starts_with('/');
        const std::string_view elemento = nome.substr(chiusura ? 1 : 0);
        if (std::ranges::find(tagDiBlocco, elemento) != std::end(tagDiBlocco))
            EseguiTagDiBlocco(elemento, chiusura);
        else if (elemento == "B")
            CambiaAttributo(codiceTesto::grassetto);
        else if (elemento == "U")
            CambiaAttributo(codiceTesto::sottolineato);
        else if (elemento == "I")
            CambiaAttributo(codiceTesto::corsivo);
        else if (nome == "/BODY" || nome == "/HTML")
            TerminaIn(inizioTag_);
        else if (nome == "A")
            AggiungiAncora(AttributoTag(tag_, "NAME"));
    }

    // Left before the first paragraph, the tag would be lost by a rewrite, and its end tag would switch it
    // on.
    void CambiaAttributo(char codice)
    {
        if (paragrafi_ == 0)
            ApriBlocco(inizioTag_);
        attributi_ = AttributiZavaro(attributi_, codice);
    }

    void EseguiTagDiBlocco(std::string_view elemento, bool chiusura)
    {
        if (elemento == "PRE")
            attributi_ =
                chiusura ? attributi_ & ~attributo::preformattato : attributi_ | attributo::preformattato;
        if (chiusura) {
            dopoChiusura_ = true;
        } else {
            VaiACapo();
            ApriBlocco(inizioTag_);
        }
    }

    void AggiungiAncora(std::string_view nome)
    {
        if (!nome.empty())
            raccolto_.ancore += CodificaAncora(nome, inizioTag_);
    }

    // An entity counts as one character, at its "&".
    void EsaminaTesto(char carattere, int posizione)
    {
        if (luogo_ == Luogo::Entita && (LetteraAscii(carattere) || Cifra(carattere) || carattere == '#'))
            return;
        const Luogo prima = std::exchange(luogo_, carattere == '&' ? Luogo::Entita : Luogo::Testo);
        if (prima == Luogo::Entita && carattere == ';')
            return;

        if (dopoChiusura_) {
            VaiACapo();
            ApriBlocco(posizione);
        } else if (paragrafi_ == 0) {
            if (carattere == ' ')
                return;
            ApriBlocco(posizione);
        }
        Avanza(1);
    }

    void ApriBlocco(int posizione)
    {
        record_.inizio = posizione;
        record_.attributi = attributi_;
        ApriParagrafo();
        DimenticaFrase();
        dopoChiusura_ = false;
    }

    Luogo luogo_ = Luogo::Testo;
    std::string tag_; // in upper case
    int inizioTag_ = 0;
    int trattini_ = 0;
    bool dopoChiusura_ = false;
};

} // namespace

std::unique_ptr<Scansione> ScansioneHtml(int inizio, int larghezza, std::string abbreviazioni)
{
    return std::make_unique<Html>(inizio, larghezza, std::move(abbreviazioni));
}

} // namespace zelto::mussardi
