/*
 * Replaces the page in the current slot with the one a link names, and keeps the way back on disk.
 * To follow a link, the code resolves it to an existing file, lets the user save the page, pushes
 * that page on the stack, and only then changes the slot. Going back takes the same path with the
 * stack popped. The stack counts only while the list is marked as having links and the current
 * text is the page last reached, so both must be kept in step with the slot.
 */
#include "mussardi/links.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/files/paths.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/screen/messages.h"
#include "mussardi/disk_errors.h"
#include "mussardi/hand_overs.h"
#include "mussardi/index/anchors.h"
#include "mussardi/list/private_folder.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/saving.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

struct VoceCollegamento {
    std::string percorso;
    std::string titolo;
    int posizione = 0;
};

// Oldest first.
using Pila = std::vector<VoceCollegamento>;

std::string FilePila()
{
    return CartellaTempBase() + "COLLEGA.DAT";
}

// Names the page at the top of the stack, so that going back never replaces another loaded text.
std::string FilePaginaRaggiunta()
{
    return CartellaTempBase() + "COLLEGA.TMP";
}

// Empty unless it leads back from the current text.
Pila LeggiPila()
{
    const std::string raggiunta = LettoreRighe::DaFile(FilePaginaRaggiunta()).Riga();
    // A stack left over from another text is ignored rather than deleted. With no reached page on
    // record, the state of the list decides alone.
    if (testi.statoListaTesti != StatoLista::ConCollegamenti ||
        (!raggiunta.empty() && !StessoFile(raggiunta, testi.Corrente().nomeFile)))
        return {};

    Pila pila;
    for (auto file = LettoreRighe::DaFile(FilePila()); !file.Finito();) {
        // Initializers in braces run from left to right, so the three reads follow the order in
        // which SalvaPila writes them. An entry cut short is dropped.
        VoceCollegamento voce{.percorso = file.Riga(), .titolo = file.Riga(), .posizione = file.Numero()};
        if (!file.Incompleto())
            pila.push_back(std::move(voce));
    }
    return pila;
}

bool SalvaPila(const Pila& pila, std::string_view raggiunta)
{
    ScrittoreRighe file;
    for (const auto& [percorso, titolo, posizione] : pila)
        file.Riga(percorso).Riga(titolo).Numero(posizione);
    if (!file.Salva(FilePila()) || !ScrittoreRighe().Riga(raggiunta).Salva(FilePaginaRaggiunta())) {
        AvvisoNonScritto(FilePila());
        return false;
    }
    const StatoLista senzaPila = EsecuzioneAnnidata() ? StatoLista::Annidata : StatoLista::Normale;
    // Set only once both files are written. The callers stop on false, before the slot is touched.
    testi.statoListaTesti = pila.empty() ? senzaPila : StatoLista::ConCollegamenti;
    return true;
}

bool PaginaLasciabile()
{
    return Concluso(SalvaTesto(testi.testoCorrente, ModoSalvataggio::Chiedi));
}

// Nothing that belongs to the old page may stay with the slot.
void CambiaPagina(const VoceCollegamento& pagina)
{
    // The old page's work files and block go first, while the slot still describes that page.
    CancellaFileDiLavoro(testi.testoCorrente);
    TogliBlocco(testi.testoCorrente);
    TestoCaricato& testo = testi.Corrente();
    testo.nomeFile = pagina.percorso;
    testo.titoloTesto = pagina.titolo;
    testo.posizioneLettura = pagina.posizione;
    testo.statoIndiceVoci = StatoIndiceVoci::Nessuno;
    testo.modifichePendenti = 0;
    // Marks the text as not indexed until RifaiIndice has filled in the counts.
    testo.numeroRighe = 0;

    const bool indicizzata = RifaiIndice();
    // Saved even when the indexing failed, so that the list names the new page before Termina is
    // called.
    SalvaTesti();
    if (!indicizzata)
        Termina(codice::mussardi::nuoviTesti);
    if (!consegna.uscitaTotale)
        Messaggio(testo.titoloTesto);
}

PercorsoDiviso DividiCollegamento(std::string_view collegamento)
{
    std::string percorso(collegamento);
    std::ranges::replace(percorso, '/', '\\');
    return DividiPercorso(percorso);
}

bool RestaNelDisco(std::string_view percorso)
{
    // Depth below the root, tested at each name and not just at the end. "C:\A\..\B.HTM" goes 1,
    // 0, 1 and passes; "C:\A\..\..\B\C.HTM" reaches -1 and is refused, though it would come down
    // again.
    int profondita = 0;
    for (const std::string& nome : Dividi(Dopo(percorso, '\\'), '\\')) {
        if (nome == "..")
            --profondita;
        else if (!nome.empty() && nome != ".")
            ++profondita;
        if (profondita < 0 || platform::IsDeviceName(nome))
            return false;
    }
    return true;
}

// A page that was copied from a disk without long names bears one like "CAPITO~1.HTM".
std::optional<std::string> CercaNomeCorto(std::string_view cartella, std::string_view nome)
{
    constexpr int tentativi = 20;

    const std::string_view base = PrimaDi(nome, '.');
    const std::string_view estensione = Dopo(nome, '.');
    // A name that already fits has no shortened form to look for.
    if (Lunghezza(base) <= larghezzaBase && Lunghezza(estensione) <= larghezzaEstensione)
        return std::nullopt;
    for (int numero = 1; numero <= tentativi; ++numero) {
        const std::string coda = '~' + std::to_string(numero);
        // The tail takes its room from the base: "capitolo12.html" is tried as "capito~1.htm", and
        // from the tenth attempt as "capit~10.htm".
        const std::string candidato = cartella + base.substr(0, larghezzaBase - coda.size()) + coda + '.' +
                                      estensione.substr(0, larghezzaEstensione);
        if (FileNonVuoto(candidato))
            return candidato;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RisolviCollegamento(std::string_view pagina, std::string_view collegamento)
{
    const auto [relativa, nome] = DividiCollegamento(collegamento);
    // A link like "/INDICE.HTM" is looked for in the root of the page's own drive, so the page's
    // path must begin with its drive letter.
    const std::string cartella = relativa == "\\" ? pagina.substr(0, 2) + relativa
                                                  : ConBarra(DividiPercorso(pagina).cartella) + relativa;
    // The colon shuts out links with a scheme, such as "http:" or "mailto:", as well as other
    // drives.
    if (nome.empty() || collegamento.find_first_of("*?:") != std::string_view::npos ||
        !RestaNelDisco(cartella + nome))
        return std::nullopt;

    const auto trovato = DimensioneFile(cartella + nome) ? cartella + nome : CercaNomeCorto(cartella, nome);
    if (!trovato)
        return std::nullopt;
    return platform::CanonicalPath(*trovato).ValueOr(*trovato);
}

void SeguiCollegamento(std::string collegamento)
{
    // Copied out before the link is cut at the "#" below.
    const std::string ancora(Dopo(collegamento, '#'));
    if (collegamento.starts_with('#'))
        return VaiAllAncora(ancora);

    collegamento.resize(PrimaDi(collegamento, '#').size());
    const TestoCaricato& testo = testi.Corrente();
    const auto meta = RisolviCollegamento(testo.nomeFile, collegamento);
    if (!meta)
        return ErroreNelTonoCorrente("Collegaménto non realizzàbile."_it);

    Pila pila = LeggiPila();
    if (!PaginaLasciabile())
        return;
    // testo refers to the slot itself, so its path, title and reading position must be copied
    // before CambiaPagina overwrites them.
    pila.push_back({testo.nomeFile, testo.titoloTesto, testo.posizioneLettura});
    if (!SalvaPila(pila, *meta))
        return;
    // The title is at first the bare file name: "CAPITOLO.HTM" gives "CAPITOLO".
    CambiaPagina({*meta, std::string(PrimaDi(DividiCollegamento(collegamento).nome, '.'))});
    VaiAllAncora(ancora);
}

bool CollegamentiInSospeso()
{
    return !LeggiPila().empty();
}

bool TornaDalCollegamento()
{
    Pila pila = LeggiPila();
    if (pila.empty() || !PaginaLasciabile())
        return false;
    if (consegna.uscitaTotale)
        pila.resize(1);
    // A copy, since pop_back destroys the entry.
    const VoceCollegamento pagina = pila.back();
    pila.pop_back();
    if (!SalvaPila(pila, pagina.percorso))
        return false;
    CambiaPagina(pagina);
    return true;
}

} // namespace zelto::mussardi
