#include "mussardi/index/indexer.h"

#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/frame/settings.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "mussardi/disk_errors.h"
#include "mussardi/index/anchors.h"
#include "mussardi/index/body_start.h"
#include "mussardi/index/plain_scan.h"

#include <algorithm>
#include <optional>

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

// A failure, and the file that it concerns: the text, which is read, or the index or the anchors, which are
// written.
struct Guasto {
    DosError errore = DosError::None;
    std::string file;
    bool inScrittura = false;
};
using Esito = std::optional<Guasto>; // empty when all went well

Esito NonLetto(DosError errore)
{
    return Guasto{.errore = errore, .file = testi.Corrente().nomeFile};
}

Esito NonScritto(Status scritto, std::string file)
{
    if (scritto)
        return std::nullopt;
    return Guasto{.errore = scritto.Error(), .file = std::move(file), .inScrittura = true};
}

Esito Registra(const Raccolto& raccolto)
{
    const int posizione = PostoDelParagrafo(raccolto.primoRecord);
    const Status scritto = ScriviBlocco(aperto.canaleParagrafi, posizione, raccolto.record);
    if (!scritto || raccolto.ancore.empty())
        return NonScritto(scritto, FileParagrafi(testi.testoCorrente));
    const std::string fileAncore = FileAncore(testi.testoCorrente);
    auto ancore = ApriFileDos(fileAncore, OpenMode::UpdateOrCreate);
    return NonScritto(ancore ? ancore->Append(raccolto.ancore) : ancore.Error(), fileAncore);
}

void DiciAvanzamento(int fatti, int totale)
{
    if (!TastoDuranteLavoro())
        return;
    Tono3();
    Parla("Attèndere,"_it + NumeroConSegno(Arrotonda(100.0 * fatti / totale)) + " per cento");
    Tono2();
}

Esito Scorri(TestoCaricato& testo, Scansione& scansione, int inizio)
{
    const int dimensione = aperto.canaleTesto.Size();
    for (int fatti = inizio - 1; fatti < dimensione && !scansione.Finita();) {
        const int quanti = std::min(lunghezzaBlocco, dimensione - fatti);
        const auto blocco = aperto.canaleTesto.Read(fatti, quanti);
        if (!blocco || Lunghezza(*blocco) < quanti)
            return NonLetto(blocco ? DosError::ReadFault : blocco.Error());

        const int prima = scansione.Paragrafi();
        scansione.Esamina(*blocco, fatti + 1);
        fatti += quanti;

        // A block with no end of a paragraph is not prose, such as a list: it is never wrapped, and when
        // another block follows it is cut up all the same.
        if (scansione.Paragrafi() == prima && ARigheFisse(testo.tipoTesto)) {
            if (quanti == lunghezzaBlocco && !scansione.Finita())
                scansione.ApriParagrafo();
            if (testo.larghezzaRiga == 0)
                testo.larghezzaRiga = maiACapo;
        }
        if (Esito scritto = Registra(scansione.Raccogli()))
            return scritto;
        if (fatti < dimensione)
            DiciAvanzamento(fatti, dimensione);
    }
    return std::nullopt;
}

Esito IndicizzaCorpo(TestoCaricato& testo, int inizio)
{
    const auto scansione = NuovaScansione(testo, inizio);
    // Only a file marked read-only from outside stays, since the system marks none of its own.
    if (testo.tipoTesto == TipoTesto::Html)
        std::ignore = platform::DeleteFile(FileAncore(testi.testoCorrente));
    else
        scansione->ApriParagrafo();

    if (Esito scorso = Scorri(testo, *scansione, inizio))
        return scorso;
    const Totali totali = scansione->Concludi(aperto.canaleTesto.Size() + 1);
    if (Esito scritto = Registra(scansione->Raccogli()))
        return scritto;

    testo.numeroRighe = totali.righe;
    testo.numeroParagrafi = totali.paragrafi;
    testo.numeroPagine = totali.pagine;
    const bool sorgente = testo.tipoTesto == TipoTesto::Ascii && FileSorgente(testo.nomeFile);
    testo.larghezzaRiga = sorgente || testo.larghezzaRiga == maiACapo ? maiACapo : totali.larghezza;
    return std::nullopt;
}

Esito CostruisciIndice(TestoCaricato& testo)
{
    if (!Indicizzabile(testo.tipoTesto))
        return std::nullopt;
    if (aperto.canaleTesto.Size() == 0)
        return NonScritto(AzzeraParagrafo(aperto.canaleParagrafi, testo.tipoTesto),
                          FileParagrafi(testi.testoCorrente));

    const Corpo corpo = InizioCorpo(aperto.canaleTesto, testo.tipoTesto);
    testo.tipoTesto = corpo.tipo;
    if (!corpo.titolo.empty())
        testo.titoloTesto = corpo.titolo;
    return Indicizzabile(corpo.tipo) ? IndicizzaCorpo(testo, corpo.inizio) : std::nullopt;
}

void AvvisoGuasto(const Guasto& guasto)
{
    if (guasto.inScrittura)
        MessaggioErrore("Attenziòne. Non è stato possìbile scrìvere il "_it + FileCitato(guasto.file) +
                        ". Il tèsto non è stato indicizzàto."_it);
    else
        MessaggioErroreDos(guasto.file, guasto.errore);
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
    if (const Status apertura = ApriTesto(); !apertura) {
        MessaggioErroreDos(testo.nomeFile, apertura.Error());
        return false;
    }
    testo.numeroRighe = testo.numeroParagrafi = testo.numeroPagine = 0;
    const Esito esito = CostruisciIndice(testo);
    if (testo.modifichePendenti != 0)
        testo.modifichePendenti = testo.numeroParagrafi + 1;
    aperto.paragrafoCorrente = 1;
    aperto.ultimoParagrafo = testo.numeroParagrafi;
    if (esito)
        AvvisoGuasto(*esito);
    return !esito;
}

} // namespace zelto::mussardi
