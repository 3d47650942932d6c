#include "zavaro/store/draft.h"

#include "lib/screen/messages.h"
#include "lib/text/layout.h"
#include "lib/text/zone.h"
#include "zavaro/store/html_codec.h"
#include "zavaro/store/word_codec.h"
#include "zavaro/store/wordstar_encoder.h"

#include <utility>

namespace zelto::zavaro {
namespace {

void CodificaParagrafo(Paragrafo& paragrafo)
{
    std::string& testo = paragrafo.testo;
    if (paragrafo.tipo == TipoTesto::Wordstar)
        testo = ScriviWordstar(testo, paragrafo.posizioni);
    else if (paragrafo.tipo == TipoTesto::Wordstar6)
        testo = AvvolgiByteAlti(testo, paragrafo.posizioni);
    else if (TipoWord(paragrafo.tipo))
        testo = ScriviWord(testo, paragrafo.tipo, paragrafo.posizioni);
    else if (paragrafo.tipo == TipoTesto::Html)
        testo = ScriviHtml(testo, paragrafo.modoParagrafo, paragrafo.record.attributi, paragrafo.posizioni);
}

// What a paragraph adds to the totals, its bytes aside.
Scarto Ingombro(const Paragrafo& paragrafo)
{
    const std::string& testo = paragrafo.testo;
    const bool rigaAperta =
        paragrafo.numero >= testi.Corrente().numeroParagrafi && !testo.empty() && !testo.ends_with('\n');
    return {.righe = ContaCarattere('\n', testo) + rigaAperta,
            .pagine = ContaCarattere('\f', testo),
            .note = ContaCarattere(codiceTesto::nota, testo)};
}

} // namespace

RecordParagrafo Scarto::Applica(RecordParagrafo record) const
{
    record.inizio = Arrotonda(1.0 * record.inizio + byte); // saturates, should the index be damaged
    record.riga = Arrotonda(1.0 * record.riga + righe);
    record.pagina += pagine;
    record.contaNote += note;
    return record;
}

bool Riuscito(Status esito)
{
    if (!esito)
        MessaggioErrore("Attenziòne. Si è verificato un errore."_it);
    return static_cast<bool>(esito);
}

bool Stesura::Inizia(int primo)
{
    primo_ = prossimo_ = primo;
    nuovo_ = lettura_.Record(primo);
    auto voci = VociInRiscrittura::Inizia();
    if (voci)
        voci_ = std::move(*voci);
    return Riuscito(voci.Error());
}

bool Stesura::Svolgi(const Lavoro& lavoro)
{
    for (int numero = lavoro.primo; numero <= lavoro.ultimo; ++numero) {
        std::optional<Paragrafo> paragrafo = lettura_.Carica(numero, lavoro.caricamento);
        if (!paragrafo)
            return false;
        lavoro.trasforma(*paragrafo);
        paragrafo->tipo = lavoro.tipo;
        if (!ScriviParagrafi(std::move(*paragrafo), lavoro.caricamento != Caricamento::Grezzo))
            return false;
        DiciPercento(lavoro.nome, numero - lavoro.primo + 1, lavoro.ultimo - lavoro.primo + 1);
    }
    return true;
}

bool Stesura::ScriviParagrafi(Paragrafo paragrafo, bool daCodificare)
{
    if (daCodificare && TipoWord(paragrafo.tipo))
        AdattaAWord(paragrafo);
    Scarto ingombro = Ingombro(paragrafo);
    const Attributi attributi = ScandisciAttributi(nuovo_.attributi, paragrafo.testo);
    if (daCodificare)
        CodificaParagrafo(paragrafo);
    ingombro.byte = Lunghezza(paragrafo.testo);

    RecordParagrafo record = nuovo_;
    if (!Deposita(paragrafo, record))
        return false;
    records_ += record.Codifica();

    for (int indice = 0; indice < posto::primaVoce; ++indice) {
        if (paragrafo.posizioni[indice] > 0)
            segni_[indice] = record.inizio + paragrafo.posizioni[indice] - 1;
    }
    voci_.AggiornaVociIndice(paragrafo, record.inizio);

    nuovo_ = ingombro.Applica(nuovo_);
    nuovo_.attributi = attributi & ~attributo::preformattato;
    ++prossimo_;
    return true;
}

void Stesura::AdattaAWord(Paragrafo& paragrafo)
{
    int& larghezza = testi.Corrente().larghezzaRiga;
    if (larghezza > 0)
        FormattaParagrafo(paragrafo, opzioneFormato::perWord);
    else if (!std::exchange(larghezzaChiesta_, true))
        larghezza = ChiediCaratteriRiga();
}

void Stesura::Termina()
{
    vecchio_ = lettura_.Record(prossimo_);
}

Scarto Stesura::ScartoFinale() const
{
    return {.byte = nuovo_.inizio - vecchio_.inizio,
            .righe = nuovo_.riga - vecchio_.riga,
            .pagine = nuovo_.pagina - vecchio_.pagina,
            .note = nuovo_.contaNote - vecchio_.contaNote};
}

std::vector<VoceIndice> Stesura::NuoveVoci() const
{
    return voci_.RicostruisciVociIndice(vecchio_.inizio, ScartoFinale().byte);
}

void Stesura::AggiornaLista() const
{
    const Scarto scarto = ScartoFinale();
    SegniDelTesto seguenti = LeggiSegni();
    SpostaSegni(seguenti, vecchio_.inizio, scarto.byte, nuovo_.inizio);
    AggiornaBlocco(seguenti);
    AggiornaBlocco(segni_);

    TestoCaricato& testo = testi.Corrente();
    testo.numeroRighe += scarto.righe;
    testo.numeroPagine += scarto.pagine;
}

} // namespace zelto::zavaro
