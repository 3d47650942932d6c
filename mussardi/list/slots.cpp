#include "mussardi/list/slots.h"

#include "lib/speech/signals.h"
#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "lib/text/work_files.h"
#include "mussardi/hand_overs.h"
#include "mussardi/index/anchors.h"
#include "mussardi/index/indexer.h"
#include "mussardi/list/date_check.h"
#include "mussardi/save/merge.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

constexpr int slotDiAppoggio = 0;

constexpr std::array fileDiLavoro{FileParagrafi,   FileAncore,         FileIndicePrivato, FileCopiaTesto,
                                  FileCopiaIndice, FileTipoPrecedente, FileImpronta};

void SpostaSegno(Segno& segno, int da, int a)
{
    if (segno.slot == da && segno.posizione != 0)
        segno.slot = a;
}

} // namespace

bool StessoFile(std::string_view primo, std::string_view secondo)
{
    return Maiuscole(primo) == Maiuscole(secondo) || platform::IsSamePlace(primo, secondo);
}

std::optional<int> SlotDelFile(std::string_view percorso)
{
    for (int slot = 1; slot <= testi.NumeroTesti() && !percorso.empty(); ++slot) {
        if (StessoFile(testi.Slot(slot).nomeFile, percorso))
            return slot;
    }
    return std::nullopt;
}

std::vector<int> AltriSlotDelFile(int slot)
{
    std::vector<int> altri;
    for (int altro = 1; altro <= testi.NumeroTesti(); ++altro) {
        if (altro != slot && StessoFile(testi.Slot(altro).nomeFile, testi.Slot(slot).nomeFile))
            altri.push_back(altro);
    }
    return altri;
}

std::optional<int> CercaTestoCaricato()
{
    return SlotDelFile(testi.Corrente().testoOrigine);
}

void SelezionaTesto(int slot)
{
    constexpr double hertzDelCambio = 555;
    constexpr double hertzPerSlot = 100;

    TestoCaricato& scelto = testi.Slot(slot);
    if (scelto.ultimoImpiego == Impiego{} && testi.Corrente().numeroRighe != 0)
        scelto.ultimoImpiego = testi.Corrente().ultimoImpiego;
    testi.testoCorrente = slot;
    Segnale(hertzDelCambio, 1);
    Segnale(slot * hertzPerSlot, 2);
    consegna.codiceConsegna = codice::mussardi::riprendi;
}

bool AggiungiTesto(std::string percorso, std::string_view prefissoTitolo)
{
    const TestoCaricato origine = testi.Corrente();
    if (const auto presente = SlotDelFile(percorso)) {
        testi.testoCorrente = *presente;
    } else {
        testi.slot.push_back({.nomeFile = std::move(percorso), .tipoTesto = TipoTesto::Ascii});
        testi.testoCorrente = testi.NumeroTesti();
        CancellaFileDiLavoro(testi.testoCorrente);
    }

    TestoCaricato& testo = testi.Corrente();
    testo.titoloTesto = prefissoTitolo + origine.titoloTesto;
    testo.larghezzaRiga = origine.larghezzaRiga;
    testo.testoOrigine = origine.nomeFile;
    return AggiornaIndice();
}

void ChiudiTesto(int slot)
{
    zelto::ChiudiTesto();
    CancellaFileDiLavoro(slot);
    TogliBlocco(slot);
    for (Segnalibro& segnalibro : testi.segnalibri) {
        if (segnalibro.segno.slot == slot)
            segnalibro = {};
    }

    for (int seguente = slot + 1; seguente <= testi.NumeroTesti(); ++seguente)
        SpostaTesto(seguente, seguente - 1);
    testi.slot.pop_back();
    testi.testoCorrente = std::min(testi.testoCorrente, testi.NumeroTesti());
    SalvaTesti();
    if (testi.NumeroTesti() == 0)
        Termina(codice::mussardi::nuoviTesti);
}

void SpostaTesto(int da, int a)
{
    testi.Slot(a) = testi.Slot(da);
    for (const auto nomeDelFile : fileDiLavoro)
        RinominaSeEsiste(nomeDelFile(da), nomeDelFile(a));

    if (testi.testoCorrente == da)
        testi.testoCorrente = a;
    SpostaSegno(testi.marcheBlocco.inizio, da, a);
    SpostaSegno(testi.marcheBlocco.fine, da, a);
    for (Segnalibro& segnalibro : testi.segnalibri)
        SpostaSegno(segnalibro.segno, da, a);
}

void RiordinaTesto(int da, int a)
{
    zelto::ChiudiTesto();
    CancellaFileDiLavoro(slotDiAppoggio);
    SpostaTesto(da, slotDiAppoggio);
    const int passo = a > da ? 1 : -1;
    for (int libero = da; libero != a; libero += passo)
        SpostaTesto(libero + passo, libero);
    SpostaTesto(slotDiAppoggio, a);
    SalvaTesti();
}

void CancellaFileDiLavoro(int slot)
{
    // Only a file marked read-only from outside stays, since the system marks none of its own.
    for (const auto nomeDelFile : fileDiLavoro)
        std::ignore = platform::DeleteFile(nomeDelFile(slot));
}

void RinominaSeEsiste(std::string_view da, std::string_view a)
{
    // Only a file marked read-only from outside stays, since the system marks none of its own.
    if (DimensioneFile(da))
        std::ignore = platform::RenameOver(da, a);
}

void TogliBlocco(int slot)
{
    for (Segno* segno : {&testi.marcheBlocco.inizio, &testi.marcheBlocco.fine}) {
        if (segno->slot == slot)
            *segno = {};
    }
}

bool RifaiIndice()
{
    if (!IndicizzaTesto())
        return false;
    AnnotaImpronta(testi.testoCorrente);
    return true;
}

bool AggiornaIndice()
{
    return ModificheDaUnire(testi.Corrente()) || RifaiIndice();
}

} // namespace zelto::mussardi
