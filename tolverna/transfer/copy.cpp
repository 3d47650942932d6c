/*
 * Copies entries from one address book into another, asking the user what to do when a name is
 * already there with other data. CopiaSelezionati takes the chosen entries one by one to
 * RegistraNominativo, which first translates the categories into the destination's numbers, then
 * inserts the entry or passes it to AggiornaPresente. The Copia carries the category map from one
 * entry to the next. Everything changes in memory, and the first result other than Regolare ends
 * the run, leaving the earlier entries copied.
 */
#include "tolverna/transfer/copy.h"

#include "lib/frame/hand_over.h"
#include "lib/input/command_loop.h"
#include "lib/libasm/bits.h"
#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/menu/search.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "tolverna/view/entry_view.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

// Interrompi has no line in the menu: it comes from leaving the menu, or when the choice has no
// action.
enum class Soluzione { Interrompi, Sovrascrivi, NonModificare, Fondi };

constexpr CodiceTasto tastoOrigine = CodiceTasto::F5;
constexpr CodiceTasto tastoDestinazione = CodiceTasto::F6;

std::string ChiaveCategoria(std::string_view riga)
{
    // Both books' categories pass through here before they are compared, so capitals, accents and
    // extra blanks do not make two of one.
    return SenzaAccenti(RiduciSpazi(Minuscole(DescrizioneSintetica(riga))));
}

// The element at numero - 1 is the destination's number for that category, or 0 if it has none.
// With "Amici" and "Lavoro" in the origin and only "LAVORO" in the destination, the map is 0, 1.
std::vector<int> MappaCategorie(const Categorie& origine, const Categorie& destinazione)
{
    const std::vector<std::string> presenti = LeggiCategorieDestinazione(destinazione);
    std::vector<int> mappa;
    for (int numero = 1; numero <= origine.Numero(); ++numero) {
        const auto uguale = std::ranges::find(presenti, ChiaveCategoria(origine.Riga(numero)));
        mappa.push_back(uguale == presenti.end() ? 0 : static_cast<int>(uguale - presenti.begin()) + 1);
    }
    return mappa;
}

// A category that the destination lacks is added to it while there is room, and dropped after that.
std::optional<std::uint32_t> TraduciCategorie(Copia& copia, std::uint32_t maschera)
{
    Categorie& categorie = copia.destinazione.categorie;
    std::uint32_t tradotta = 0;
    for (int numero = 1; numero <= std::ssize(copia.mappa); ++numero) {
        if (!BitAcceso(maschera, numero))
            continue;
        // A reference, so that a category added for this entry is found in the map by the next
        // ones, and not added twice.
        int& corrispondente = copia.mappa[numero - 1];
        // Done only for a category that an entry bears, so those not in use do not fill the
        // destination.
        if (corrispondente == 0 && categorie.Numero() < massimoCategorie) {
            if (!AggiungiCategoria(categorie, copia.categorieOrigine.Riga(numero)))
                return std::nullopt;
            // The new category stands last, so its number is the new count.
            corrispondente = categorie.Numero();
        }
        // With a map of 3, 1, an entry in categories 1 and 2 comes out in 3 and 1.
        tradotta = AccendiBit(tradotta, corrispondente);
    }
    return tradotta;
}

void PrendiCatene(RecordNominativo& record, const RecordNominativo& da)
{
    record.catenaTelefoni = da.catenaTelefoni;
    record.catenaIndirizzi = da.catenaIndirizzi;
    record.catenaNote = da.catenaNote;
}

bool StessiDati(Nominativo nuovo, const Nominativo& presente)
{
    // The stamp alone does not make the data differ. The chain numbers would, so they must have
    // been made equal before this call.
    nuovo.record.dataOraInserimento = presente.record.dataOraInserimento;
    return nuovo == presente;
}

Soluzione ChiediSoluzione(const Nominativo& nuovo, const Nominativo& presente, const Categorie& categorie)
{
    const std::string nome = NomeDi(nuovo.record);
    // With equal stamps the new data do not count as older, so overwriting is the choice offered
    // first.
    const bool superato = nuovo.record.dataOraInserimento < presente.record.dataOraInserimento;
    const TabellaMenu<Soluzione> soluzioni{
        {"Sovrascrivere i dati già presenti"_it, Soluzione::Sovrascrivi},
        {"Non modificare i dati già presenti"_it, Soluzione::NonModificare},
        {"Fòndere i dati già presenti, con quelli da copiare"_it, Soluzione::Fondi},
    };
    Menu menu{
        .titolo =
            "Il nominatìvo: "_it + nome +
            ", risulta già presente. I dati differìscono.\rI dati da copiare, sono stati aggiornàti "_it +
            (superato ? "meno"_it : "più"_it) +
            " recentemènte di quelli già presenti.␀Soluzioni per: nominatìvo: "_it + nome +
            ", già presente"_it,
        .voci = soluzioni.Voci(),
        .scelta = soluzioni.Posto(superato ? Soluzione::NonModificare : Soluzione::Sovrascrivi),
        .funzioniLocali = {
            {{CodiceTasto::F5, "Lettura dati origine␂Lettura dei dati che saranno sovrapposti agli altri, "
                               "se si effettuerà la copia"_it},
             {CodiceTasto::F6, "Lettura dati destinazione␂Lettura dei dati che saranno sostituiti con gli "
                               "altri, se si effettuerà la copia"_it}}}};

    // The book is half changed in memory: saving it would undo whatever the main menu did to it meanwhile.
    const ComandoInUso menuPrincipale(CodiceTasto::CtrlF11);
    SegnaleErrore();
    Parla("Attenzione.");
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        // Keeps the user's place in the menu after a reading with F5 or F6, or an interruption not
        // confirmed.
        menu.scelta = esito.scelta;
        if (esito.tasto.Confermato())
            return soluzioni.AzioneA(esito.scelta).value_or(Soluzione::Interrompi);
        // F5 reads the data to be copied, F6 those already in the book. The other keys ask to
        // interrupt, without the question when the whole program is being left.
        if (esito.tasto == tastoOrigine || esito.tasto == tastoDestinazione)
            DatiNominativo(esito.tasto == tastoOrigine ? nuovo : presente, categorie, ModoVista::Lista);
        else if (consegna.uscitaTotale || PoniDomanda({.testo = "Confermi l'interruzione"}).Si())
            return Soluzione::Interrompi;
    }
}

// Gathers both entries into nuovo, which is then written over the old one. The name and the stamp
// stay those of the new data.
void Fondi(Nominativo& nuovo, const Nominativo& presente)
{
    RecordNominativo& record = nuovo.record;
    // Equal texts are not doubled. Otherwise the present one goes first, so a cut at 60 characters
    // falls on the new one.
    if (record.qualifica != presente.record.qualifica)
        record.qualifica =
            NelCampo(RiduciSpazi(presente.record.qualifica + ' ' + record.qualifica), larghezzaQualifica);
    // A date already in the book prevails; the new one stays only where the old has the value 0.
    if (Valore(presente.record.dataNascita) != 0)
        record.dataNascita = presente.record.dataNascita;
    // Both masks use the destination's numbers by now, so they can be joined bit by bit.
    record.categorie |= presente.record.categorie;

    // The present numbers keep their places, and the new ones follow: "111" and then "222".
    nuovo.telefoni.insert(nuovo.telefoni.begin(), presente.telefoni.begin(), presente.telefoni.end());
    nuovo.indirizzi.insert(nuovo.indirizzi.begin(), presente.indirizzi.begin(), presente.indirizzi.end());
    nuovo.noteVoce = presente.noteVoce + ' ' + nuovo.noteVoce;
}

StatoCopia AggiornaPresente(Rubrica& rubrica, int numero, Nominativo nuovo)
{
    const auto presente = LeggiNominativo(rubrica, numero);
    if (!presente)
        return StatoCopia::Fallita;
    // Gives the new data the chains of the entry it may replace. StessiDati needs them equal, and
    // ScriviCatene reuses their records.
    PrendiCatene(nuovo.record, presente->record);
    // The same data need no question and no writing.
    if (StessiDati(nuovo, *presente))
        return StatoCopia::Regolare;

    const Soluzione soluzione = ChiediSoluzione(nuovo, *presente, rubrica.categorie);
    if (soluzione == Soluzione::Interrompi)
        return StatoCopia::Interrotta;
    if (soluzione == Soluzione::Fondi)
        Fondi(nuovo, *presente);
    if (soluzione != Soluzione::NonModificare) {
        // Must come before the record is written, because it puts the final chain numbers into it.
        rubrica.catene.ScriviCatene(nuovo);
        rubrica.nomi.Scrivi(numero, nuovo.record);
    }
    return StatoCopia::Regolare;
}

} // namespace

std::vector<std::string> LeggiCategorieDestinazione(const Categorie& destinazione)
{
    std::vector<std::string> chiavi;
    for (int numero = 1; numero <= destinazione.Numero(); ++numero)
        chiavi.push_back(ChiaveCategoria(destinazione.Riga(numero)));
    return chiavi;
}

StatoCopia RegistraNominativo(Copia& copia, Nominativo nominativo)
{
    // Done before the search, since a present entry is compared with its categories in the
    // destination's numbers.
    const auto categorie = TraduciCategorie(copia, nominativo.record.categorie);
    if (!categorie)
        return StatoCopia::Fallita;
    nominativo.record.categorie = *categorie;

    Rubrica& rubrica = copia.destinazione;
    const EsitoRicerca posto = rubrica.nomi.CercaNominativo(nominativo.record.Chiave());
    if (posto.trovato != 0)
        return AggiornaPresente(rubrica, posto.trovato, std::move(nominativo));

    // The origin's chain numbers mean nothing in this book, where they could lead into another
    // entry's chains. A default record sets all three to 0.
    PrendiCatene(nominativo.record, {});
    rubrica.catene.ScriviCatene(nominativo);
    // The place found above still holds, because nothing has changed the names since.
    rubrica.nomi.Inserisci(posto.inserimento, nominativo.record);
    return StatoCopia::Regolare;
}

StatoCopia CopiaNominativo(Copia& copia, const Rubrica& origine, int numero)
{
    auto nominativo = LeggiNominativo(origine, numero);
    return nominativo ? RegistraNominativo(copia, std::move(*nominativo)) : StatoCopia::Fallita;
}

void AvvisoFineCopia(std::string_view lavoro, StatoCopia stato)
{
    MessaggioErrore(std::string(lavoro) +
                    (stato == StatoCopia::Interrotta
                         ? " interrótta. I nominatìvi già copiàti sono registràti, gli altri no."_it
                         : " completàta."_it));
}

StatoCopia CopiaSelezionati(const Rubrica& origine, const Elenco& elenco, Rubrica& destinazione)
{
    // The map is made once for the whole run, and TraduciCategorie fills in what it adds.
    Copia copia{destinazione, origine.categorie, MappaCategorie(origine.categorie, destinazione.categorie)};
    for (const int numero : elenco.Selezionati()) {
        if (const StatoCopia stato = CopiaNominativo(copia, origine, numero); stato != StatoCopia::Regolare)
            return stato;
    }
    return StatoCopia::Regolare;
}

} // namespace zelto::tolverna
