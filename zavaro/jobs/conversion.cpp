#include "zavaro/jobs/conversion.h"

#include "lib/files/spoken_paths.h"
#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/voice.h"
#include "lib/text/rewriting.h"
#include "lib/text/uses.h"
#include "lib/text/wordstar.h"
#include "lib/text/work_files.h"
#include "zavaro/store/conversion_request.h"
#include "zavaro/store/rewrite.h"
#include "zavaro/store/word_codec.h"
#include "zavaro/store/wordstar_encoder.h"

#include <utility>

namespace zelto::zavaro {
namespace {

constexpr Literal conversioneInCorso = "Conversiòne in corso"_it;

// No target knows a lone LF. Links lose what they point to, and a file that begins with their mark passes
// for a database.
void Uniforma(Paragrafo& paragrafo)
{
    const std::string& testo = paragrafo.testo;
    Riscrittura uscita(paragrafo.posizioni);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\n' && !uscita.Testo().ends_with('\r'))
            uscita.Scrivi(i, aCapo);
        else if (testo[i] != codiceTesto::collegamento)
            uscita.Scrivi(i, testo[i]);
    }
    paragrafo.testo = uscita.Concludi();
}

void AdattaAlTipo(Paragrafo& paragrafo, TipoTesto tipo)
{
    const TipoTesto origine = std::exchange(paragrafo.tipo, tipo);
    Uniforma(paragrafo);
    if (origine == TipoTesto::Wordstar)
        paragrafo.testo = TogliComandiPunto(paragrafo.testo, paragrafo.posizioni);
    if (tipo == TipoTesto::Wordstar && !ConComandiPunto(origine))
        paragrafo.testo = ProteggiPuntiIniziali(paragrafo.testo, paragrafo.posizioni);
    MettiMargini(paragrafo);
    if (paragrafo.numero < testi.Corrente().numeroParagrafi)
        ChiudiParagrafo(paragrafo);
}

bool EsportaInAscii()
{
    auto file = ApriFileDos(FileAusilio(), OpenMode::Create);
    if (!Riuscito(file.Error()))
        return false;

    Scrittura uscita{.file = std::move(*file)};
    Scorrimento lettura;
    const int quanti = testi.Corrente().numeroParagrafi;
    for (int numero = 1; numero <= quanti; ++numero) {
        std::optional<Paragrafo> paragrafo = lettura.Carica(numero, Caricamento::SoloTesto);
        if (!paragrafo)
            return false;
        AdattaAlTipo(*paragrafo, TipoTesto::Ascii);
        if (!Riuscito(Accoda(uscita, paragrafo->testo)))
            return false;
        DiciPercento(conversioneInCorso, numero, quanti);
    }
    return Riuscito(ScaricaBlocco(uscita));
}

} // namespace

void MenuConversione()
{
    const TestoCaricato& testo = testi.Corrente();
    TabellaMenu<TipoTesto> tipi;
    MarcheMenu marche;
    for (int numero = static_cast<int>(TipoTesto::Ascii); numero <= static_cast<int>(TipoTesto::Html);
         ++numero) {
        const auto tipo = static_cast<TipoTesto>(numero);
        const bool perVocale = tipo == TipoTesto::Ascii || tipo == TipoTesto::Html;
        const bool soloLettura = tipo == TipoTesto::Wordstar6 || tipo == TipoTesto::Wordstar2000;
        tipi.Aggiungi("Da " + NomeTipoTesto(testo.tipoTesto) + (perVocale ? ", ad " : ", a ") +
                          NomeTipoTesto(tipo),
                      tipo);
        marche.Aggiungi(soloLettura || tipo == testo.tipoTesto ? Marca::Assente : Marca::Libera);
    }

    Tono1();
    const EsitoMenu esito =
        SceltaMenu({.titolo = "conversiòne del tèsto: "_it + NomeFileParlato(testo.nomeFile),
                    .voci = tipi.Voci(),
                    .marche = marche});
    if (const auto tipo = tipi.AzioneA(esito.scelta); esito.tasto.Confermato() && tipo)
        AvviaCaricamento(*tipo);
}

void ChiediConversione()
{
    const EsitoDomanda esito =
        PoniDomanda({.testo = "Il testo è di tipo: "_it + NomeTipoTesto(testi.Corrente().tipoTesto) +
                              ". Per consentire l'editaziòne, sarà convertito in testo ASCII. Confermi?"_it,
                     .conEsc = true});
    const Impiego impiego = testi.Corrente().ultimoImpiego;
    if (!esito.No() && !esito.tasto.Annullato()) {
        testi.Corrente().ultimoImpiego = {Azione::Editazione};
        AvviaCaricamento(TipoTesto::Ascii);
        testi.Corrente().ultimoImpiego = impiego;
    } else if (impiego == Impiego{Azione::Editazione}) {
        testi.Corrente().ultimoImpiego = {};
    }
}

void ConvertiRitorna()
{
    // The caller has made sure that none was there before; one made here is not read-only, so only a failing
    // disk keeps it, and the caller sends only a file that is not empty.
    if (!EsportaInAscii())
        std::ignore = platform::DeleteFile(FileAusilio());
}

void ConvertiAnsi()
{
    // WordStar has uses of its own for the high bytes; in any other type they are taken as they stand.
    const bool wordstar = ConComandiPunto(testi.Corrente().tipoTesto);
    const bool convertito = RiscriviTesto({
        .nome = conversioneInCorso,
        .caricamento = wordstar ? Caricamento::Completo : Caricamento::Grezzo,
        .trasforma =
            [](Paragrafo& paragrafo) {
                paragrafo.testo = DaCaratteriWindows(paragrafo.testo, paragrafo.posizioni);
            },
    });
    if (convertito)
        Messaggio(conversioneEffettuata);
}

void AvviaCaricamento(TipoTesto tipo)
{
    if (!ProgrammaDisponibile(programma::pasturne))
        return;

    const StatoTesti prima = testi;
    if (ScriviRichiestaConversione(tipo) && ConvertiTesto(tipo)) {
        // The original waits in its backup from before the text is replaced, so that a run cut short at any
        // write of the commit offers it back at the next start.
        TestoCaricato& testo = testi.Corrente();
        testo.tipoTesto = tipo;
        testo.modifichePendenti = testo.numeroParagrafi + 1;
        if (SalvaTesti())
            ChiamaProgramma(programma::pasturne,
                            Richiesta{codice::pasturne::registraConversione, consegna.argomentoConsegna});
    }
    testi = prima;
    AnnullaConversione();
}

bool ConvertiTesto(TipoTesto tipo)
{
    return ScriviIndiceTesto({.nome = conversioneInCorso,
                              .tipo = tipo,
                              .trasforma = [tipo](Paragrafo& paragrafo) { AdattaAlTipo(paragrafo, tipo); }});
}

} // namespace zelto::zavaro
