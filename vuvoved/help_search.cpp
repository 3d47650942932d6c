#include "vuvoved/help_search.h"

#include "lib/field/field.h"
#include "lib/files/blocks.h"
#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/input/command_loop.h"
#include "lib/input/long_job.h"
#include "lib/libasm/text_search.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/question.h"
#include "lib/menu/search.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "vuvoved/help_reader.h"

namespace zelto::vuvoved {
namespace {

void ChiediOpzioni(OpzioniRicerca& opzioni)
{
    const std::pair<const char*, bool&> domande[] = {{"Solo parola intera?", opzioni.parolaIntera},
                                                     {"Rilevanza maiuscole e minuscole?", opzioni.maiuscole},
                                                     {"Rilevanza vocali accentate?", opzioni.accenti}};
    for (const auto& [testo, opzione] : domande) {
        const EsitoDomanda esito = PoniDomanda({.testo = testo, .conEsc = true});
        if (!esito.tasto.Confermato())
            return;
        opzione = esito.Si();
    }
}

// Empty when the user gives up.
std::string ChiediTesto(OpzioniRicerca& opzioni)
{
    Campo campo{.descrittore = {255, tipoCampo::libero, "Ricerca di"},
                .storico = "CERCGUID",
                .funzioniLocali = {{{CodiceTasto::F5, "Opzioni di ricerca"}}}};
    for (;;) {
        const EsitoCampo esito = EditaCampo(campo);
        if (esito.tasto != CodiceTasto::F5)
            return esito.tasto.Confermato() ? RiduciSpazi(esito.valore) : std::string();
        campo.valore = esito.valore;
        ChiediOpzioni(opzioni);
    }
}

bool RicercaInterrotta()
{
    const auto tasto = ComandoDuranteLavoro("Esc: Interruzione ricerca nella guida.", Comandi::Nessuno);
    if (tasto == CodiceTasto::F1)
        Messaggio("Ricerca nella guida, attendere,");
    else if (tasto == CodiceTasto::Esc)
        MessaggioErrore("Interruzione.");
    return tasto == CodiceTasto::Esc;
}

// A menu item for each file that holds the text; nothing when the user interrupts.
std::optional<ScrittoreRighe> GuideContenenti(std::string_view cercato, const OpzioniRicerca& opzioni)
{
    ScrittoreRighe trovate;
    for (const platform::FolderEntry& file : platform::Search(FileGuida("*")).ValueOr({})) {
        if (RicercaInterrotta())
            return std::nullopt;
        const std::string_view nome = PrimaDi(file.name, '.');
        const std::string guida = CaricaBloccoFile(FileGuida(nome)).ValueOr({});
        // A help that is itself a menu file begins with the bytes of its choice, which are no title.
        const std::string_view titolo = PrimaDi(guida, '\r');
        if (!Contiene(titolo, '\0') && ContieneTesto(guida, cercato, opzioni))
            trovate.Riga(titolo + "␃"_car + nome);
    }
    return trovate;
}

void OffriGuide(const ScrittoreRighe& trovate, std::string_view cercato)
{
    const std::string elenco = FileTemporaneo("GUIDA.TMP");
    if (!trovate.Salva(elenco)) {
        MessaggioErrore("Non è possìbile scrìvere sul disco l'elenco delle guide trovate."_it);
        return;
    }
    for (;;) {
        const EsitoMenu esito = MenuDaFile(elenco, {.titolo = "Guide contenenti: " + cercato});
        if (!esito.tasto.Confermato())
            break;
        if (const auto percorso = CercaAiuto(esito.voce.guida))
            LeggiAiuto(*percorso);
    }
    std::ignore = platform::DeleteFile(elenco); // the next search writes it anew
}

} // namespace

bool ContieneTesto(std::string_view guida, std::string_view cercato, const OpzioniRicerca& opzioni)
{
    std::string modello = opzioni.maiuscole ? std::string(cercato) : Minuscole(cercato);
    if (!opzioni.accenti) {
        for (char& carattere : modello)
            carattere = SenzaAccento(carattere).value_or(carattere);
    }

    Ricerca ricerca{.modello = modello,
                    .opzioni = (opzioni.maiuscole ? opzioneRicerca::maiuscole : 0) |
                               (opzioni.accenti ? opzioneRicerca::accenti : 0),
                    .limite = Lunghezza(guida)};
    while (const auto trovato = CercaNelBuffer(guida, ricerca)) {
        const bool dentroUnaParola = CarattereParola(CarattereA(guida, trovato->inizio - 1)) ||
                                     CarattereParola(CarattereA(guida, trovato->fine + 1));
        if (!opzioni.parolaIntera || !dentroUnaParola)
            return true;
        ricerca.posizione = trovato->inizio;
    }
    return false;
}

void CercaNegliAiuti()
{
    Tono1();
    OpzioniRicerca opzioni;
    const std::string scritto = ChiediTesto(opzioni);
    if (scritto.empty())
        return;

    const std::string cercato = opzioni.maiuscole ? scritto : Minuscole(scritto);
    const auto trovate = GuideContenenti(cercato, opzioni);
    if (!trovate)
        return;
    if (trovate->Contenuto().empty())
        FinestraParlata("Non trovàto: "_it + cercato);
    else
        OffriGuide(*trovate, cercato);
}

} // namespace zelto::vuvoved
