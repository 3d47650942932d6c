/*
 * Edits and reformats a paragraph in memory while keeping its position table in step with its
 * text. Insertions and removals go through InserisciTesto and TogliTesto, which shift the table by
 * way of SpostaSegni, and FormattaParagrafo passes the table on to the formatter. Positions count
 * from 1. FormattaCorrente ties the steps together: margins off, format, margins on, line end
 * closed.
 */
#include "zavaro/store/paragraph.h"

#include "lib/text/layout.h"
#include "lib/text/units.h"
#include "lib/text/wordstar.h"
#include "zavaro/store/edit_options.h"
#include "zavaro/store/word_codec.h"

#include <algorithm>

namespace zelto::zavaro {
namespace {

void TogliMargini(Paragrafo& paragrafo)
{
    for (;;) {
        const std::string comando = Maiuscole(Tratto(paragrafo.testo, 1, 3));
        if (comando != ".LM" && comando != ".RM")
            return;
        // Removes the command with its line end: for ".LM1" and CR LF that is 5 bytes before the
        // LF, plus 1. The next command then stands at the front, so the loop looks there again.
        TogliTesto(paragrafo, 1, Lunghezza(PrimaDi(paragrafo.testo, '\n')) + 1);
    }
}

int InizioRigaDelCursore(const Paragrafo& paragrafo)
{
    const std::vector<int> inizi = RibasaRighe(paragrafo);
    // Finds the first line that starts after the cursor; the one before it holds the cursor. With
    // starts 1, 20 and 45 and the cursor at 20, that is 45, and so 20. Empty text gives 1.
    const auto seguente = std::ranges::upper_bound(inizi, paragrafo.posizioni[posto::cursore]);
    return seguente == inizi.begin() ? 1 : *std::prev(seguente);
}

} // namespace

void SpostaSegni(std::span<int> posizioni, int da, int spostamento, int limite)
{
    for (int& posizione : posizioni) {
        // Places that hold 0, for no mark, stay 0 as long as da is at least 1.
        if (posizione >= da)
            posizione = SpostaPosizione(posizione, spostamento, limite);
    }
}

void DimensionaTabella(Paragrafo& paragrafo, int voci)
{
    paragrafo.posizioni.resize(posto::primaVoce + voci);
}

void InserisciTesto(Paragrafo& paragrafo, int posizione, std::string_view testo)
{
    posizione = std::clamp(posizione, 1, Lunghezza(paragrafo.testo) + 1);
    paragrafo.testo = InserisciInBuffer(paragrafo.testo, posizione, testo);
    // A mark right at the insertion point moves behind the new text: 3 bytes put in at 5 take it
    // from 5 to 8.
    SpostaSegni(paragrafo.posizioni, posizione, Lunghezza(testo), posizione);
}

void TogliTesto(Paragrafo& paragrafo, int da, int quanti)
{
    // Counted before da is raised to 1: with da 0 and quanti 3 the range is 0 to 2, of which only
    // places 1 and 2 exist, so two bytes go.
    const int tolti = Lunghezza(Tratto(paragrafo.testo, da, da + quanti - 1));
    if (tolti == 0)
        return;
    da = std::max(da, 1);
    paragrafo.testo.erase(da - 1, tolti);
    // The limit holds marks from inside the removed text at its start: with 4 bytes removed at 10,
    // a mark at 12 goes to 10 and one at 20 to 16.
    SpostaSegni(paragrafo.posizioni, da, -tolti, da);
}

void SegnaModificato(Paragrafo& paragrafo)
{
    AvvisoParagrafo(Cambiamento::Paragrafo, paragrafo.numero);
    // FormattaCorrente does nothing for a paragraph without this flag.
    paragrafo.paragrafoModificato = true;
}

void ChiudiParagrafo(Paragrafo& paragrafo)
{
    std::string& testo = paragrafo.testo;
    if (testo.ends_with(aCapo) || testo.ends_with('\f'))
        return;
    // Half a line end is taken away first, so that the full one does not follow a stray CR or LF.
    if (testo.ends_with('\r') || testo.ends_with('\n'))
        testo.pop_back();
    testo += aCapo;
}

void MettiMargini(Paragrafo& paragrafo)
{
    if (paragrafo.numero == 1 && paragrafo.tipo == TipoTesto::Wordstar)
        InserisciTesto(paragrafo, 1, ".LM1\r\n.RM" + std::to_string(testi.Corrente().larghezzaRiga) + aCapo);
}

char CarattereInPosizione(const Paragrafo& paragrafo, int posizione)
{
    // The place before the text counts as a line end, which makes position 1 a line start in
    // RibasaRighe.
    return posizione < 1 ? '\n' : CarattereA(paragrafo.testo, posizione);
}

std::vector<int> RibasaRighe(const Paragrafo& paragrafo)
{
    std::vector<int> inizi;
    // A line end at the very end opens no further line: "ab" with CR LF has the one start 1, and
    // with a "c" after it the starts 1 and 5.
    for (int posizione = 1; posizione <= Lunghezza(paragrafo.testo); ++posizione) {
        if (CarattereInPosizione(paragrafo, posizione - 1) == '\n')
            inizi.push_back(posizione);
    }
    return inizi;
}

int LunghezzaRiga(const Paragrafo& paragrafo, int riga)
{
    const std::vector<int> inizi = RibasaRighe(paragrafo);
    if (riga < 1 || riga > std::ssize(inizi))
        return 0;
    const auto [inizio, fine] = LimitiUnita(paragrafo.testo, inizi[riga - 1], Unita::Riga).limiti;
    return Lunghezza(PrimaDi(Tratto(paragrafo.testo, inizio, fine), '\r'));
}

Attributi StatoAttributi(const Paragrafo& paragrafo, int posizione)
{
    // Starts from the attributes in force at the paragraph's beginning; the character at the
    // position itself is not scanned.
    return ScandisciAttributi(paragrafo.record.attributi, Tratto(paragrafo.testo, 1, posizione - 1));
}

int ContaOccorrenze(const Paragrafo& paragrafo, std::string_view cercato)
{
    int trovate = 0;
    for (std::size_t da = 0;
         !cercato.empty() && (da = paragrafo.testo.find(cercato, da)) != std::string::npos;
         da += cercato.size())
        ++trovate;
    return trovate;
}

int FineParagrafo(const Paragrafo& paragrafo, int lunghezza)
{
    // For Word types the given length is ignored, and the end is the place before the next
    // paragraph's start.
    if (TipoWord(paragrafo.tipo))
        return LeggiParagrafo(paragrafo.numero + 1).inizio - 1;
    if (ConComandiPunto(paragrafo.tipo))
        lunghezza = ContaCaratteriAlti(Tratto(paragrafo.testo, 1, lunghezza), lunghezza);
    return paragrafo.record.inizio + lunghezza - 1;
}

void FormattaParagrafo(Paragrafo& paragrafo, int opzioni, ModoFormato modo)
{
    if (modo == ModoFormato::Intero && paragrafo.tipo == TipoTesto::Wordstar)
        TogliMargini(paragrafo);

    // The line ends of an HTML paragraph are of our own making, and never split a word.
    if (paragrafo.tipo == TipoTesto::Html)
        opzioni &= ~opzioneFormato::unisciParole;

    Formato formato{.opzioni = opzioni,
                    .larghezza = testi.Corrente().larghezzaRiga,
                    .caratteriRientro = opzioniEdit.caratteriRientro,
                    .righeVuote = opzioniEdit.righeVuoteParagrafo,
                    .comandiPunto = ConComandiPunto(paragrafo.tipo)};
    // Lines that are kept stay in their place too: a change of format neither widens nor moves them.
    const bool righeMantenute = formato.Con(opzioneFormato::mantieniRighe);
    // Otherwise the format keeps its own defaults for alignment and indent.
    if (!righeMantenute && (modo == ModoFormato::Intero || formato.Con(opzioneFormato::riduciSpazi))) {
        formato.allineamento = paragrafo.modoParagrafo;
        formato.rientro = opzioniEdit.modoRientro;
    }
    if (modo == ModoFormato::DallaRigaDelCursore) {
        // The formatter counts from 0, positions from 1.
        formato.daPosto = InizioRigaDelCursore(paragrafo) - 1;
        formato.inScrittura = true;
    }
    paragrafo.testo = Formatta(paragrafo.testo, formato, paragrafo.posizioni);
}

void FormattaCorrente(Paragrafo& paragrafo, bool definitiva)
{
    if (!paragrafo.paragrafoModificato || testi.Corrente().larghezzaRiga <= 0)
        return;
    // Not yet final: only the lines from the cursor's on are done, and neither margins nor line
    // end are touched.
    if (!definitiva) {
        FormattaParagrafo(paragrafo, opzioneFormato::automatica, ModoFormato::DallaRigaDelCursore);
        SegnaModificato(paragrafo);
        return;
    }

    if (paragrafo.tipo == TipoTesto::Html || opzioniEdit.formattazioneAutomatica != 0) {
        FormattaParagrafo(paragrafo, opzioneFormato::completa);
    } else {
        // FormattaParagrafo strips the margin commands in Intero mode only. Left in place here,
        // they would stand twice after MettiMargini.
        if (paragrafo.numero == 1 && paragrafo.tipo == TipoTesto::Wordstar)
            TogliMargini(paragrafo);
        FormattaParagrafo(paragrafo, opzioneFormato::automatica, ModoFormato::Rapido);
    }
    MettiMargini(paragrafo);
    ChiudiParagrafo(paragrafo);
    paragrafo.daRiformattare = false;
    AvvisoParagrafo(Cambiamento::Formato, paragrafo.numero);
}

// The result can serve as the start for the text that follows, so scanning in pieces gives the
// same as scanning at once.
Attributi ScandisciAttributi(Attributi prima, std::string_view testo)
{
    // Most bytes are letters, which switch nothing.
    for (const char carattere : testo) {
        if (Codice(carattere) < 'a')
            prima = AttributiZavaro(prima, carattere);
    }
    return prima;
}

} // namespace zelto::zavaro
