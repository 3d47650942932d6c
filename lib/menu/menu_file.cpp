/*
 * Runs a menu whose items are the lines of a file and writes the last choice back into that file.
 * ApriFileMenu finds and reads the file, RigheDelFile cuts out the items, and SceltaMenu then asks
 * for them one at a time by number. They reach it through the shared span sorgente, which
 * SorgenteVoci fills for the length of a scope and VoceDaFile reads.
 */
#include "lib/menu/menu_file.h"

#include "lib/files/blocks.h"
#include "lib/files/record.h"
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/folders.h"

#include <utility>

namespace zelto {
namespace {

// The last choice in 16 bits, then CR LF.
constexpr int lunghezzaRigaScelta = 4;

// At the start of a title it stands for Menu::esceConTab.
constexpr char segnoTab = "␒"_car;

std::span<const std::string> sorgente;

std::string RigaScelta(int scelta)
{
    return ScrittoreRecord().Intero<std::int16_t>(scelta).Contenuto() + aCapo;
}

std::optional<int> SceltaRicordata(const FileMenu& file)
{
    // Positions count from 1 and both ends belong to the range: with a start of 120 the choice
    // line fills 120 to 123 and the items begin at 124.
    const auto riga = Tratto(file.contenuto, file.inizio, file.inizio + lunghezzaRigaScelta - 1);
    if (Lunghezza(riga) < lunghezzaRigaScelta || !riga.ends_with(aCapo))
        return std::nullopt;
    return LettoreRecord(riga).Intero<std::uint16_t>();
}

// Works on its own copy of the file, so the caller's contents still lack the new line and its
// items still begin at file.inizio.
bool InserisciRigaScelta(FileMenu file)
{
    file.contenuto.insert(file.inizio - 1, RigaScelta(0));
    return static_cast<bool>(platform::ReplaceFile(file.percorso, file.contenuto));
}

// The choice is a convenience: a file that cannot be written simply forgets it.
void RicordaScelta(const FileMenu& file, int scelta)
{
    if (auto aperto = File::Open(file.percorso, OpenMode::Update))
        std::ignore = aperto->Write(file.inizio - 1, RigaScelta(scelta));
}

std::vector<std::string> RigheDelFile(const FileMenu& file)
{
    const std::string_view contenuto = file.contenuto;
    const int primaVoce = file.inizio + (SceltaRicordata(file) ? lunghezzaRigaScelta : 0);
    std::vector<std::string> voci;
    if (primaVoce <= Lunghezza(contenuto)) {
        for (const int inizio : cercarighe1(contenuto, primaVoce))
            voci.emplace_back(PrimaDi(contenuto.substr(inizio - 1), '\r'));
    }
    return voci;
}

} // namespace

// A start below 1 becomes 1. Since an unreadable file counts as empty, the test of the start
// against the length rejects it too.
std::optional<FileMenu> ApriFileMenu(std::string_view nome)
{
    FileMenu file;
    if (Contiene(nome, '>')) {
        file.inizio = std::max(1, Arrotonda(Valore(nome)));
        nome = Dopo(nome, '>');
    }
    file.percorso = Contiene(nome, '\\') ? std::string(nome) : cartellaBase + "MENU\\" + nome + ".MNU";
    file.contenuto = platform::ReadFile(file.percorso).ValueOr({});
    if (file.inizio > Lunghezza(file.contenuto))
        return std::nullopt;
    return file;
}

EsitoMenu MenuDaFile(std::string_view nome, Menu menu)
{
    // A menu without a mode answers with what it was given, before any file is touched.
    if (menu.modo == ModoMenu::Nessuno)
        return {.scelta = menu.scelta, .marche = menu.marche};
    const auto file = ApriFileMenu(nome);
    if (!file)
        return {.tasto = {CodiceTasto::Esc}};

    const bool lista = menu.modo == ModoMenu::Lista;
    if (menu.titolo.starts_with(segnoTab)) {
        menu.titolo.erase(0, 1);
        menu.esceConTab = true;
    }

    const auto ricordata = SceltaRicordata(*file);
    // RicordaScelta overwrites four bytes in place. If the line is neither there nor could be
    // inserted, those bytes belong to the items, so nothing may be written later.
    const bool haRigaScelta = ricordata || InserisciRigaScelta(*file);
    // The caller's own choice goes first, and a remembered item that is now marked absent is not
    // opened on.
    if (ricordata && menu.scelta == 0 && !lista && menu.marche.DellaVoce(*ricordata) != Marca::Assente)
        menu.scelta = *ricordata;

    // Must outlive sorgenteVoci, which holds only a view of these strings. Declared first, it is
    // destroyed last.
    const std::vector<std::string> voci = RigheDelFile(*file);
    const SorgenteVoci sorgenteVoci(voci);
    // With no items of its own, the menu makes LeggiVoce turn to the hook for each index.
    menu.voci.clear();
    menu.numeroVoci = static_cast<int>(voci.size());
    EsitoMenu esito = SceltaMenu(menu);

    if (haRigaScelta && !lista && !esito.tasto.Annullato())
        RicordaScelta(*file, esito.scelta);
    return esito;
}

void ElencoTastiLettura()
{
    MenuDaFile(FileGuida("LUNGLET2"),
               {.titolo = "tasti lettura", .modo = ModoMenu::Lista, .tipo = TipoLista::Tasti});
}

std::vector<std::string> RigheDelMenu(std::string_view nome)
{
    const auto file = ApriFileMenu(nome);
    return file ? RigheDelFile(*file) : std::vector<std::string>();
}

std::vector<VoceMenu> VociDelMenu(std::string_view nome)
{
    const std::vector<std::string> righe = RigheDelMenu(nome);
    return {righe.begin(), righe.end()};
}

// Keeps the span that was in force, so that a file menu opened from within another gives the outer
// one its items back.
SorgenteVoci::SorgenteVoci(std::span<const std::string> voci) : precedenti_(std::exchange(sorgente, voci)) {}

SorgenteVoci::~SorgenteVoci()
{
    sorgente = precedenti_;
}

VoceMenu LeggiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo)
{
    return indice >= 1 && indice <= std::ssize(voci) ? voci[indice - 1]
                                                     : agganciDialoghi.VoceDaFile(indice, tipo);
}

VoceMenu VoceDaFile(int indice, TipoLista tipo)
{
    return indice >= 1 && indice <= std::ssize(sorgente) ? VoceMenu::DaTesto(sorgente[indice - 1], tipo)
                                                         : VoceMenu();
}

} // namespace zelto
