#include "mussardi/index/indexer.h"

#include "lib/files/file_helpers.h"
#include "lib/frame/settings.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "mussardi/disk_errors.h"
#include "mussardi/index/anchors.h"
#include "mussardi/index/body_start.h"
#include "mussardi/index/plain_scan.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

constexpr int lunghezzaBlocco = 32'767;

// The types that keep their own line ends.
bool ARigheFisse(TipoTesto tipo)
{
    return tipo < TipoTesto::WordDos || tipo > TipoTesto::Html;
}

std::unique_ptr<Scansione> NuovaScansione(const TestoCaricato& testo, int inizio)
{
    const int larghezza = testo.larghezzaRiga != 0 ? testo.larghezzaRiga : config.colonneSchermo - 1;
    switch (testo.tipoTesto) {
    case TipoTesto::Wordstar:
    case TipoTesto::Wordstar6:
    case TipoTesto::Wordstar2000:
        return ScansioneWordstar(testo.tipoTesto, inizio);
    case TipoTesto::WordDos:
    case TipoTesto::Write:
    case TipoTesto::WordWindows2:
    case TipoTesto::WordWindows6:
        return ScansioneWord(testo.tipoTesto, inizio, larghezza);
    case TipoTesto::Html:
        return ScansioneHtml(inizio, larghezza, LeggiAbbreviazioni());
    default:
        return std::make_unique<ScansioneAscii>(inizio, 0, LeggiAbbreviazioni());
    }
}

Status Registra(const Raccolto& raccolto)
{
    const int posizione = PostoDelParagrafo(raccolto.primoRecord);
    const Status scritto = ScriviBlocco(aperto.canaleParagrafi, posizione, raccolto.record);
    if (!scritto || raccolto.ancore.empty())
        return scritto;
    auto ancore = ApriFileDos(FileAncore(testi.testoCorrente), OpenMode::UpdateOrCreate);
    return ancore ? ancore->Append(raccolto.ancore) : ancore.Error();
}

void DiciAvanzamento(int fatti, int totale)
{
    if (!TastoDuranteLavoro())
        return;
    Tono3();
    Parla("Attèndere,"_it + NumeroConSegno(Arrotonda(100.0 * fatti / totale)) + " per cento");
    Tono2();
}

Status Scorri(TestoCaricato& testo, Scansione& scansione, int inizio)
{
    const int dimensione = aperto.canaleTesto.Size();
    for (int fatti = inizio - 1; fatti < dimensione && !scansione.Finita();) {
        const int quanti = std::min(lunghezzaBlocco, dimensione - fatti);
        const auto blocco = aperto.canaleTesto.Read(fatti, quanti);
        if (!blocco || Lunghezza(*blocco) < quanti)
            return blocco ? DosError::ReadFault : blocco.Error();

        const int prima = scansione.Paragrafi();
        scansione.Esamina(*blocco, fatti + 1);
        fatti += quanti;

        // A whole block with no end of a paragraph is not prose: it is cut up all the same, and never
        // wrapped.
        if (quanti == lunghezzaBlocco && !scansione.Finita() && scansione.Paragrafi() == prima &&
            ARigheFisse(testo.tipoTesto)) {
            scansione.ApriParagrafo();
            if (testo.larghezzaRiga == 0)
                testo.larghezzaRiga = maiACapo;
        }
        if (const Status scritto = Registra(scansione.Raccogli()); !scritto)
            return scritto;
        if (fatti < dimensione)
            DiciAvanzamento(fatti, dimensione);
    }
    return {};
}

Status IndicizzaCorpo(TestoCaricato& testo, int inizio)
{
    const auto scansione = NuovaScansione(testo, inizio);
    if (testo.tipoTesto == TipoTesto::Html)
        std::ignore = platform::DeleteFile(FileAncore(testi.testoCorrente));
    else
        scansione->ApriParagrafo();

    if (const Status scorso = Scorri(testo, *scansione, inizio); !scorso)
        return scorso;
    const Totali totali = scansione->Concludi(aperto.canaleTesto.Size() + 1);
    if (const Status scritto = Registra(scansione->Raccogli()); !scritto)
        return scritto;

    testo.numeroRighe = totali.righe;
    testo.numeroParagrafi = totali.paragrafi;
    testo.numeroPagine = totali.pagine;
    const bool sorgente = testo.tipoTesto == TipoTesto::Ascii && FileSorgente(testo.nomeFile);
    testo.larghezzaRiga = sorgente || testo.larghezzaRiga == maiACapo ? maiACapo : totali.larghezza;
    return {};
}

Status CostruisciIndice(TestoCaricato& testo)
{
    if (!Indicizzabile(testo.tipoTesto))
        return {};
    if (aperto.canaleTesto.Size() == 0)
        return AzzeraParagrafo(aperto.canaleParagrafi, testo.tipoTesto);

    const Corpo corpo = InizioCorpo(aperto.canaleTesto, testo.tipoTesto);
    testo.tipoTesto = corpo.tipo;
    if (!corpo.titolo.empty())
        testo.titoloTesto = corpo.titolo;
    return Indicizzabile(corpo.tipo) ? IndicizzaCorpo(testo, corpo.inizio) : Status();
}

} // namespace

bool Indicizzabile(TipoTesto tipo)
{
    return tipo < TipoTesto::NonLeggibile;
}

bool IndicizzaTesto()
{
    if (!ProvaApertura())
        return false;

    TestoCaricato& testo = testi.Corrente();
    Status esito = ApriTesto();
    if (esito) {
        testo.numeroRighe = testo.numeroParagrafi = testo.numeroPagine = 0;
        esito = CostruisciIndice(testo);
        if (testo.modifichePendenti != 0)
            testo.modifichePendenti = testo.numeroParagrafi + 1;
        aperto.paragrafoCorrente = 1;
        aperto.ultimoParagrafo = testo.numeroParagrafi;
    }
    if (!esito)
        MessaggioErroreDos(testo.nomeFile, esito.Error());
    return static_cast<bool>(esito);
}

} // namespace zelto::mussardi
