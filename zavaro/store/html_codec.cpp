/*
 * Turns an HTML paragraph into text with one-byte codes for emphasis and links, and writes such
 * text back as HTML. LetturaHtml walks the source once: tags change its state or add codes and
 * labels, characters are converted, and white space shrinks to single blanks. ScritturaHtml walks
 * the text once and spreads it over HTML paragraphs, with empty lines in paragraphs of their own.
 * Both track the attributes in force, since a code does not say whether it turns its attribute on
 * or off.
 */
#include "zavaro/store/html_codec.h"

#include "lib/text/html.h"
#include "lib/text/rewriting.h"
#include "lib/text/strings.h"
#include "zavaro/store/word_codec.h"

#include <algorithm>
#include <utility>

namespace zelto::zavaro {
namespace {

constexpr auto nessuno = std::string_view::npos;

// By Allineamento.
constexpr std::array<std::string_view, 5> nomiAllineamento{"", "JUSTIFY", "LEFT", "RIGHT", "CENTER"};

struct Enfasi {
    std::string_view tag;
    char codice;
    Attributi attributo;
};

// Reading searches this table by tag and writing by code, so one row serves both ways.
constexpr Enfasi enfasi[] = {
    {"B", codiceTesto::grassetto, attributo::grassetto},
    {"U", codiceTesto::sottolineato, attributo::sottolineato},
    {"I", codiceTesto::corsivo, attributo::corsivo},
};

bool SpazioHtml(char carattere)
{
    return carattere == ' ' || carattere == '\r' || carattere == '\n';
}

std::string NomeSenzaEstensione(std::string_view percorso)
{
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is
    // the name. "docs/page.htm" gives "page".
    const std::string_view nome = percorso.substr(percorso.find_last_of("\\/") + 1);
    return std::string(nome.substr(0, nome.rfind('.')));
}

// Gives the bytes of the character or entity at an offset, and moves the offset past it.
std::string PrendiCarattere(std::string_view html, std::size_t& posto)
{
    if (html[posto] != '&')
        return std::string(CarattereDellaPagina(html[posto++]));
    // The position passed counts from 1, hence the 1 added; the one that comes back is used as an
    // offset from 0.
    const CarattereHtml entita = ConvertiCarattere(html, static_cast<int>(posto) + 1);
    posto = entita.posizione;
    return {entita.carattere};
}

class LetturaHtml {
public:
    LetturaHtml(std::string_view html, Attributi attributi, std::span<int> posizioni)
        : html_(html), attributi_(attributi), uscita_(posizioni)
    {
    }

    ParagrafoHtml Svolgi()
    {
        while (posto_ < html_.size()) {
            const std::size_t origine = posto_;
            if (html_[posto_] == '<') {
                // Writes nothing, but ties the tag's offset to the output ahead of whatever the
                // tag adds.
                uscita_.Scrivi(origine, "");
                EseguiTag(PrendiTag());
            } else if (!SpazioHtml(html_[posto_])) {
                uscita_.Scrivi(origine, PrendiCarattere(html_, posto_));
            } else {
                // White space gives no blank at the start, nor after a blank or a line end already
                // written: "a", CR LF, two blanks and "b" become "a b".
                if (!uscita_.Testo().empty() && !SpazioHtml(uscita_.Testo().back()))
                    uscita_.Scrivi(origine, ' ');
                ++posto_;
            }
        }
        letto_.testo = uscita_.Concludi();
        // A member is not moved out by itself, and without the move its text and links would be
        // copied.
        return std::move(letto_);
    }

private:
    // What stands between the brackets; nothing for a comment, or for a tag that is never closed.
    std::string_view PrendiTag()
    {
        const std::string_view resto = html_.substr(posto_ + 1);
        // A comment runs to its own closing mark, so tags inside it are passed over.
        const bool commento = resto.starts_with("!--");
        const std::string_view chiusura = commento ? "-->" : ">";
        const std::size_t fine = resto.find(chiusura);
        // A tag that is not closed takes the rest of the source with it, which ends the loop in
        // Svolgi.
        posto_ = fine == nessuno ? html_.size() : posto_ + 1 + fine + chiusura.size();
        return commento || fine == nessuno ? std::string_view() : resto.substr(0, fine);
    }

    void EseguiTag(std::string_view tag)
    {
        // Names are compared in capitals. The empty name that a comment leaves gets as far as
        // CambiaEnfasi, which finds no row for it.
        const std::string nome = Maiuscole({tag.begin(), std::ranges::find_if(tag, Bianco)});
        if (nome == "P")
            Allinea(Maiuscole(AttributoTag(tag, "ALIGN")));
        else if (nome == "A")
            ApriCollegamento(AttributoTag(tag, "HREF"));
        else if (nome == "/A")
            ChiudiCollegamento();
        else if (nome == "IMG")
            ScriviEtichetta(AttributoTag(tag, "ALT"));
        else if (nome == "FRAME" || nome == "AREA")
            Riquadro(tag);
        else if (nome == "TD" && !uscita_.Testo().empty())
            uscita_.Aggiungi(". ");
        else if (nome == "/P" || nome == "/LI")
            uscita_.Aggiungi(aCapo);
        else
            CambiaEnfasi(nome);
    }

    void Allinea(std::string_view nome)
    {
        const auto* trovato = std::ranges::find(nomiAllineamento, nome);
        // The first name in the table is empty, so without the second test a P with no ALIGN would
        // reset an alignment read earlier. CENTER is found at 4, the value of Centro.
        if (trovato != nomiAllineamento.end() && !nome.empty())
            letto_.allineamento = static_cast<Allineamento>(trovato - nomiAllineamento.begin());
    }

    void CambiaEnfasi(std::string_view nome)
    {
        const bool accende = !nome.starts_with('/');
        const auto* trovata = std::ranges::find(enfasi, nome.substr(accende ? 0 : 1), &Enfasi::tag);
        // A code flips its attribute, so a B while bold is already on must add nothing, or it
        // would turn bold off. A /B while bold is off is passed over too.
        if (trovata == std::end(enfasi) || accende == ((attributi_ & trovata->attributo) != 0))
            return;
        attributi_ = AttributiZavaro(attributi_, trovata->codice);
        uscita_.Aggiungi({&trovata->codice, 1});
    }

    void ScriviEtichetta(std::string_view etichetta)
    {
        if (etichetta.empty())
            return;
        uscita_.Aggiungi("[");
        // A label may hold entities, which are converted as in running text.
        for (std::size_t posto = 0; posto < etichetta.size();)
            uscita_.Aggiungi(PrendiCarattere(etichetta, posto));
        uscita_.Aggiungi("]");
    }

    void ApriCollegamento(const std::string& meta)
    {
        if (meta.empty())
            return;
        // Links do not nest: one that is still open is closed first, so the codes stay in pairs.
        ChiudiCollegamento();
        letto_.collegamenti.push_back(meta);
        uscita_.Aggiungi({&codiceTesto::collegamento, 1});
        // Measured after the code, so that ChiudiCollegamento can recognise a link with nothing in
        // it.
        inizioAncora_ = uscita_.Testo().size();
    }

    void ChiudiCollegamento()
    {
        if (inizioAncora_ == nessuno)
            return;
        // A link that shows nothing gets a label from its target: "docs/page.htm" gives "[page]".
        if (inizioAncora_ == uscita_.Testo().size())
            ScriviEtichetta(NomeSenzaEstensione(letto_.collegamenti.back()));
        uscita_.Aggiungi({&codiceTesto::collegamento, 1});
        inizioAncora_ = nessuno;
    }

    // A frame or an area is a link whose whole text is its label.
    void Riquadro(std::string_view tag)
    {
        const std::string meta = AttributoTag(tag, "HREF");
        // Needed although ApriCollegamento closes links as well: it returns early when there is no
        // target, and the label would then fall into the link still open.
        ChiudiCollegamento();
        ApriCollegamento(meta.empty() ? AttributoTag(tag, "SRC") : meta);
        // Without ALT this writes nothing, and the closing step labels the link with its target's
        // name.
        ScriviEtichetta(AttributoTag(tag, "ALT"));
        ChiudiCollegamento();
    }

    std::string_view html_;
    Attributi attributi_;
    Riscrittura uscita_;
    std::size_t posto_ = 0;
    std::size_t inizioAncora_ = nessuno; // in the output, while a link is open
    ParagrafoHtml letto_;
};

class ScritturaHtml {
public:
    ScritturaHtml(Allineamento allineamento, Attributi attributi, std::span<int> posizioni)
        : allineamento_(allineamento), attributi_(attributi), uscita_(posizioni)
    {
    }

    std::string Svolgi(std::string_view testo)
    {
        Apri(allineamento_);
        // An empty line between "a" and "b" gives three paragraphs. The first LF counts as a blank
        // and sets rigaVuota_, so the second one marks an empty line. Link codes and the byte FF
        // are skipped, and a line with nothing else still counts as empty.
        for (std::size_t i = 0; i < testo.size(); ++i) {
            if (testo[i] == '\n' && std::exchange(rigaVuota_, true))
                ScriviRigaVuota(i);
            else if (SpazioHtml(testo[i]))
                ScriviSpazio(i);
            else if (testo[i] != codiceTesto::collegamento && testo[i] != '\xFF')
                ScriviCarattere(i, testo[i]);
        }
        Chiudi();
        return uscita_.Concludi();
    }

private:
    // What the open HTML paragraph holds.
    enum class Contenuto { Niente, Testo, RigaVuota };

    void Apri(Allineamento allineamento)
    {
        if (allineamento == Allineamento::Nessuno)
            uscita_.Aggiungi("<P>");
        else
            uscita_.Aggiungi("<P ALIGN=\"" + nomiAllineamento[static_cast<int>(allineamento)] + "\">");
    }

    void Chiudi()
    {
        // Taking off one blank is enough, as ScriviSpazio adds none after another.
        uscita_.TogliSpazioFinale();
        uscita_.Aggiungi("</P>\r\n");
    }

    void ScriviSpazio(std::size_t origine)
    {
        // Line ends within the text come here too and turn into blanks; blanks before any text or
        // in an empty line are dropped.
        if (contenuto_ == Contenuto::Testo && !uscita_.Testo().ends_with(' '))
            uscita_.Scrivi(origine, ' ');
    }

    void ScriviRigaVuota(std::size_t origine)
    {
        // An opening paragraph that is still bare takes the empty line itself. The non-breaking
        // space is there because browsers do not show an empty P.
        if (std::exchange(contenuto_, Contenuto::RigaVuota) != Contenuto::Niente) {
            Chiudi();
            Apri(Allineamento::Nessuno);
        }
        uscita_.Scrivi(origine, "&nbsp;");
    }

    void ScriviCarattere(std::size_t origine, char carattere)
    {
        // Text after an empty line starts a new paragraph, with the alignment asked for.
        if (std::exchange(contenuto_, Contenuto::Testo) == Contenuto::RigaVuota) {
            Chiudi();
            Apri(allineamento_);
        }
        rigaVuota_ = false;

        if (const auto* tag = std::ranges::find(enfasi, carattere, &Enfasi::codice);
            tag != std::end(enfasi)) {
            // The attribute is flipped first, and its new state chooses the tag: if bold is in
            // force from the start, the first bold code writes the closing tag.
            attributi_ = AttributiZavaro(attributi_, carattere);
            uscita_.Scrivi(origine, ((attributi_ & tag->attributo) != 0 ? "<" : "</") + tag->tag + '>');
        } else if (const std::string_view entita = EntitaDi(carattere); !entita.empty()) {
            uscita_.Scrivi(origine, '&' + entita + ';');
        } else {
            uscita_.Scrivi(origine, ByteWindows(carattere));
        }
    }

    Allineamento allineamento_;
    Attributi attributi_;
    Riscrittura uscita_;
    Contenuto contenuto_ = Contenuto::Niente;
    bool rigaVuota_ = true; // so far
};

} // namespace

ParagrafoHtml LeggiHtml(std::string_view html, Attributi attributi, std::span<int> posizioni)
{
    return LetturaHtml(html, attributi, posizioni).Svolgi();
}

std::string ScriviHtml(std::string_view testo, Allineamento allineamento, Attributi attributi,
                       std::span<int> posizioni)
{
    return ScritturaHtml(allineamento, attributi, posizioni).Svolgi(testo);
}

} // namespace zelto::zavaro
