/*
 * Reads a text aloud paragraph by paragraph, moving between paragraphs as the keys ask.
 * LeggiTestoCorrente loads each paragraph, sets where in it to begin and passes it to
 * AscoltaParagrafo, whose Seguito ParagrafoSeguente turns into the next number. One Lettore serves
 * the whole run, so a unit chosen in one paragraph still holds in the next.
 */
#include "standins/vazov/reading.h"

#include "lib/menu/menu_file.h"
#include "lib/screen/messages.h"
#include "lib/speech/text_reader.h"
#include "lib/text/wordstar.h"
#include "zavaro/store/loading.h"

namespace zelto::vazov {
namespace {

using zavaro::Paragrafo;

// Where the reading goes when it leaves a paragraph.
enum class Seguito { Precedente = -1, Basta, Successivo, DaCapo };

// The enumerator's value is the step: from paragraph 5, Precedente gives 4 and Successivo 6.
// DaCapo is 2 and so must not be added.
int ParagrafoSeguente(int numero, Seguito seguito)
{
    return seguito == Seguito::DaCapo ? 1 : numero + static_cast<int>(seguito);
}

std::optional<Paragrafo> ParagrafoDaLeggere(int numero)
{
    std::optional<Paragrafo> paragrafo = zavaro::CaricaParagrafo(numero);
    if (paragrafo && zavaro::ConComandiPunto(paragrafo->tipo))
        paragrafo->testo = TogliComandiPunto(paragrafo->testo, paragrafo->posizioni);
    return paragrafo;
}

// Going back, a word is the last one of the paragraph, and anything else its last line end.
int UltimaPosizione(std::string_view testo, Unita unita)
{
    // Positions count from 1: "ciao \r\n" gives 4. A text of blanks alone makes npos + 1 wrap to
    // 0, which max raises to 1.
    if (unita == Unita::Parola)
        return std::max(static_cast<int>(testo.find_last_not_of(" \r\n") + 1), 1);
    return Lunghezza(testo) - (testo.ends_with(aCapo) ? 1 : 0);
}

void Orienta(const Tasto& tasto)
{
    // After the list, the user hears that the reading is there again.
    if (tasto == CodiceTasto::F2)
        ElencoTastiLettura();
    const std::string dove =
        tasto == CodiceTasto::F1 ? "Lettùra del testo: "_it + testi.Corrente().titoloTesto + ". " : "";
    Messaggio(dove + "Invìo, per continuàre a lèggere. Esc, per uscìre."_it);
}

Seguito AscoltaParagrafo(Lettore& lettore, bool primo)
{
    for (;;) {
        const EsitoLettura esito = LeggiTesto(lettore);
        if (esito == EsitoLettura::Esc)
            return Seguito::Basta;

        // A line or a word that ends with the paragraph is all that the user asked for.
        const bool unitaLetta = lettore.finito && lettore.unita != Unita::FinoAllaFine;
        // Tested before the other foreign keys, which only bring a message and leave the reading
        // in this paragraph.
        if (esito == EsitoLettura::TastoEstraneo &&
            (lettore.tasto == CodiceTasto::PaginaSopra || lettore.tasto == CodiceTasto::CtrlInizio)) {
            Messaggio("Inizio testo");
            return Seguito::DaCapo;
        }
        if (esito == EsitoLettura::TastoEstraneo)
            Orienta(lettore.tasto);
        else if (lettore.posizione > lettore.Ultimo() && !unitaLetta)
            return Seguito::Successivo;
        else if (lettore.posizione < 1 && !primo)
            return Seguito::Precedente;
        else if (lettore.posizione < 1)
            Messaggio("Inizio testo");

        // Reached only when staying here: a line read to the end leaves the position past
        // Ultimo(), and it comes back to the last one. The unit is cleared here but kept by the
        // returns above, as UltimaPosizione needs it.
        lettore.posizione = std::clamp(lettore.posizione, 1, lettore.Ultimo());
        lettore.unita = Unita::Nessuna;
    }
}

} // namespace

void LeggiTestoCorrente()
{
    TestoCaricato& testo = testi.Corrente();
    // A finished reading starts past the last paragraph, 13 of 12, so the loop is skipped and the
    // end is announced.
    int numero = LetturaFinita() ? testo.numeroParagrafi + 1 : zavaro::ParagrafoDi(testo.posizioneLettura);

    const CambiaTono tono(Tono::Lettura);
    Lettore lettore{.opzioni = opzioneLettura::documento};
    // Basta here marks the first paragraph, which opens at its stored cursor; later on it leaves
    // the function.
    for (Seguito seguito = Seguito::Basta; numero <= testo.numeroParagrafi;
         numero = ParagrafoSeguente(numero, seguito)) {
        const std::optional<Paragrafo> paragrafo = ParagrafoDaLeggere(numero);
        if (!paragrafo)
            return;
        // An empty paragraph is passed over in the direction of travel, but at paragraph 1 going
        // back turns into going forward.
        if (paragrafo->testo.empty()) {
            seguito =
                seguito == Seguito::Precedente && numero > 1 ? Seguito::Precedente : Seguito::Successivo;
            continue;
        }

        lettore.testo = paragrafo->testo;
        if (seguito == Seguito::Basta)
            lettore.posizione = std::clamp(paragrafo->posizioni[zavaro::posto::cursore], 1, lettore.Ultimo());
        else
            lettore.posizione =
                seguito == Seguito::Precedente ? UltimaPosizione(lettore.testo, lettore.unita) : 1;
        lettore.attributiIniziali = paragrafo->record.attributi;
        // Depends on the position, so it must follow the choice above.
        lettore.attributi = zavaro::StatoAttributi(*paragrafo, lettore.posizione);

        seguito = AscoltaParagrafo(lettore, numero == 1);
        testo.posizioneLettura = paragrafo->record.inizio;
        if (seguito == Seguito::Basta) {
            if (paragrafo->tipo == TipoTesto::Ascii)
                testo.posizioneLettura = zavaro::FineParagrafo(*paragrafo, std::max(lettore.posizione, 1));
            return;
        }
    }
    testo.posizioneLettura = 0;
    Messaggio("Fine testo");
}

} // namespace zelto::vazov
