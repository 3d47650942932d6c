#include "farmoldi/browser/folder_items.h"

#include "farmoldi/names/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/menu/table.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

using enum AzioneCartella;

// The places of the menu, by what each offers; a folder leaves empty those that it does not call for.
const TabellaMenu<AzioneCartella> posti{
    {"Conferma", Conferma},
    {"Sottocartelle", Sottocartelle},
    {"Unico file", UnicoFile},
    {"Indicazione nome", IndicaNome},
    {"Menu completo", MenuCompleto},
    {"File con estensione", PerEstensione},
    {"Tutti", Tutti},
    PostoVuoto{},
    PostoVuoto{},
    {"Creazione file", CreaFile},
    {"Ricerca", Ricerca},
    {"Creazione cartella", CreaCartella},
    PostoVuoto{},
    PostoVuoto{},
    {"Rinominare cartella", Rinomina},
    {"Cartella radice", Radice},
    {"Cartella precedente", Superiore},
    PostoVuoto{},
    {"Impostazione etichetta disco", Etichetta},
    {"Ricerca testi con parola", RicercaParola},
};

// With no drive in front.
std::string NomeParlato(std::string_view cartella)
{
    return PercorsoParlato({}, cartella.substr(1));
}

std::string Luogo(std::string_view cartella)
{
    return DescriviArchivio(cartella) +
           (AllaRadice(cartella) ? ", radice" : ", cartèlla "_it + NomeParlato(cartella));
}

std::string AmbitoRicerca(const Elenco& elenco)
{
    if (elenco.cartelle.empty())
        return PercorsoParlato("in", elenco.cartella);
    if (AllaRadice(elenco.cartella))
        return "in qualsiasi cartèlla del disco: "_it + elenco.cartella.front();
    return PercorsoParlato("in", elenco.cartella) + ", e in tutte le sue sottocartèlle"_it;
}

std::string FraseCartellaVuota(Genere genere)
{
    switch (genere) {
    case Genere::Programmi:
        return "Nessun ≡file eseguìbile."_it;
    case Genere::Archivi:
        return "Nessun archìvio, nessuna cartèlla."_it;
    case Genere::Compressi:
        return "Non contiène ≡file compressi."_it;
    default:
        return "Non contiène nulla."_it;
    }
}

bool SiScelgonoFile(Genere genere)
{
    return genere != Genere::Cartella && genere != Genere::Importazione;
}

void Offri(std::vector<VoceMenu>& voci, AzioneCartella azione, std::string_view testo,
           std::string_view descrizione = {}, std::optional<Tasto> tasto = std::nullopt)
{
    const auto posto = static_cast<std::size_t>(PostoCartella(azione));
    voci.resize(std::max(voci.size(), posto));
    voci[posto - 1] = descrizione.empty() ? std::string(testo) : testo + "␂"_it + descrizione;
    voci[posto - 1].tasto = tasto;
}

void OffriUnicoFile(std::vector<VoceMenu>& voci, const Elenco& elenco)
{
    if (elenco.filtro != Genere::Importazione) {
        Offri(voci, UnicoFile,
              "Unico " + Singolare(elenco.filtro) + ": ≡≡"_it + VoceCorrente(elenco.file, 1) + marcatore,
              DettaglioFile(elenco.file.front().Dettaglio()));
        return;
    }
    const std::string qui = PercorsoParlato("in", elenco.cartella);
    const std::string_view frase = DatiDaImportare().fraseFileImport;
    Offri(voci, UnicoFile, "≡File d"_it + frase + ' ' + qui + ", conferma",
          qui + " è presente un ≡file che contiène dati che pòssono essere utilizzàti n"_it + frase +
              "; la scèlta di questa voce conferma la scèlta di quel ≡file e consente di procedere "
              "all'importazione dei dati."_it);
}

void OffriPiuFile(std::vector<VoceMenu>& voci, const Elenco& elenco, bool multipla)
{
    const Genere genere = elenco.filtro;
    const std::string qui = PercorsoParlato("in", elenco.cartella);
    const std::string tutti = Plurale(genere, "i") + " presenti " + qui;
    Offri(voci, IndicaNome, "Indicazione nome " + Singolare(genere),
          "Immissione diretta del nome " + Singolare(genere, "del") + " da scègliere, o di più "_it +
              Plurale(genere) + " mediante l'uso dei caratteri ≡jolly"_it);
    Offri(voci, MenuCompleto, "Menù "_it + Plurale(genere) + " completo", "Menù con tutti "_it + tutti);
    if (genere == Genere::Programmi || genere == Genere::Testi)
        Offri(voci, PerEstensione, "≡File con estensione"_it,
              "Chiama un menù delle estensioni di ≡file disponìbili "_it + qui);
    if (multipla && (genere == Genere::Testi || genere == Genere::Archivi))
        Offri(voci, Tutti, "Tutti " + Plurale(genere, "i"), "Carica tutti " + tutti);
}

void OffriFile(std::vector<VoceMenu>& voci, const Elenco& elenco, bool multipla)
{
    const Genere genere = elenco.filtro;
    if (elenco.file.size() == 1)
        OffriUnicoFile(voci, elenco);
    if (!elenco.file.empty() || !elenco.cartelle.empty())
        Offri(voci, Ricerca, "Ricerca " + Plurale(genere),
              "Cerca uno o più "_it + Plurale(genere) + ' ' + AmbitoRicerca(elenco));
    if (!SiScelgonoFile(genere))
        return;

    if (elenco.file.size() > 1)
        OffriPiuFile(voci, elenco, multipla);
    const std::string dove = PercorsoParlato("in", elenco.cartella) + ", con nome a scèlta dell'utente"_it;
    Offri(
        voci, CreaFile, "Creazione " + Singolare(genere),
        genere == Genere::Archivi
            ? "Apre un nuovo archivio " + dove
            : "Apre un nuovo ≡file di testo "_it + dove +
                  ", e quindi passa alla scrittura di un testo che sarà salvato in formato ASCII sul nuovo ≡file"_it);
    if (genere == Genere::Testi && (elenco.file.size() > 1 || !elenco.cartelle.empty())) {
        Offri(voci, RicercaParola, "Ricerca testi con parola",
              "Cerca i testi contenenti una parola da specificare, " + AmbitoRicerca(elenco));
    }
}

void OffriCartelle(std::vector<VoceMenu>& voci, const Elenco& elenco)
{
    const std::string& cartella = elenco.cartella;
    const std::string sotto = ParolaSottocartella(cartella, false);
    const std::string diQui = sotto + ' ' + PercorsoParlato("di", cartella);
    if (elenco.cartelle.size() == 1) {
        const std::string nome = VoceCorrente(elenco.cartelle, 1);
        Offri(voci, Sottocartelle, sotto + ": " + nome, "Consente di passare alla " + sotto + ' ' + nome);
    } else if (!elenco.cartelle.empty()) {
        Offri(voci, Sottocartelle, ParolaSottocartella(cartella, true),
              "Chiama un menù che consente di scègliere una "_it + diQui + " e di passare ad essa");
    }
    if (elenco.filtro != Genere::Importazione)
        Offri(voci, CreaCartella, "Creazione " + sotto, "Apre una nuova " + diQui);
    if (AllaRadice(cartella))
        return;

    if (elenco.filtro != Genere::Importazione) {
        Offri(voci, Rinomina, "Rinominare cartèlla"_it,
              "Assegna un altro nome, scèlto dall'utente, alla cartèlla: "_it + NomeParlato(cartella));
    }
    Offri(voci, AzioneCartella::Radice, "cartèlla radìce"_it,
          "Torna alla cartèlla radice del disco: "_it + cartella.front(), TastoCarattere('\\'));
    if (const std::string superiore = CartellaSuperiore(cartella); !AllaRadice(superiore))
        Offri(voci, Superiore, "cartèlla precedènte"_it, "Torna alla cartèlla: "_it + NomeParlato(superiore),
              TastoCarattere('.'));
}

FunzioniLocali Funzioni(const Elenco& elenco)
{
    const char unita = elenco.cartella.front();
    std::vector<FunzioneLocale> voci = {{CodiceTasto::F4, "Spazio occupato sul disco: "_it + unita},
                                        {CodiceTasto::F5, "Spazio disponìbile sul disco: "_it + unita},
                                        {CodiceTasto::F6, "Etichetta del disco: "_it + unita}};
    if (elenco.filtro == Genere::Cartella && (!elenco.file.empty() || !elenco.cartelle.empty())) {
        voci.emplace_back(CodiceTasto::F9, "Svuotamento " + PercorsoParlato("di", elenco.cartella));
        voci.emplace_back(CodiceTasto::F8, "Esame contenuto cartèlla"_it);
    }
    if (unita < 'C')
        voci.emplace_back(TastoCtrl('R'), "Rilettura disco, dopo sostituzione");
    voci.emplace_back(TastoCtrl('V'), "Controllo antivìrus del disco: "_it + unita);
    if (!AllaRadice(elenco.cartella) && AllaRadice(CartellaSuperiore(elenco.cartella)))
        voci.emplace_back(TastoCarattere('.'), "cartèlla radìce"_it);
    return {voci};
}

} // namespace

int PostoCartella(AzioneCartella azione)
{
    return posti.Posto(azione);
}

AzioneCartella AzioneAlPosto(int posto)
{
    return posti.AzioneA(posto).value_or(Nessuna);
}

std::string ParolaSottocartella(std::string_view cartella, bool plurale)
{
    return (AllaRadice(cartella) ? "" : "sotto") + ParolaCartella(plurale);
}

std::string AnnuncioCartella(const Elenco& elenco)
{
    std::string annuncio = Luogo(elenco.cartella) + '.';
    if (!elenco.file.empty())
        return annuncio;
    if (elenco.cartelle.empty())
        return annuncio + ' ' + FraseCartellaVuota(elenco.filtro);

    const bool molte = elenco.cartelle.size() > 1;
    return annuncio + " Nessun " + Singolare(elenco.filtro) + ';' +
           (molte ? NumeroConSegno(std::ssize(elenco.cartelle)) : " una") + ' ' +
           ParolaSottocartella(elenco.cartella, molte) + '.';
}

Menu VociCartella(const Elenco& elenco, bool multipla)
{
    Menu menu = {.titolo = Luogo(elenco.cartella), .funzioniLocali = Funzioni(elenco)};
    if (elenco.filtro == Genere::Cartella)
        Offri(menu.voci, Conferma, "Conferma " + menu.titolo);
    else
        OffriFile(menu.voci, elenco, multipla);
    OffriCartelle(menu.voci, elenco);
    Offri(menu.voci, Etichetta, "Impostazione etichetta disco",
          "Consente di assegnare al disco contenuto nell'unità: "_it + elenco.cartella.front() +
              ", un'etichetta, cioè un nome per identificàrlo, o di modificarla se già assegnata"_it);
    return menu;
}

} // namespace zelto::farmoldi
