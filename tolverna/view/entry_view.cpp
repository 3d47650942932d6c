/*
 * Turns an entry into labelled lines and hands the same lines to a menu or to the printer. RigheDi
 * builds them and Aggiungi drops blank values on the way, so neither the menus nor the printing
 * test for missing fields. DatiNominativo then chooses the output: a plain list, the printer, or
 * VistaCompleta, which splits the lines into visible and hidden ones and loops on its menu until a
 * key that it does not handle ends it. When a caller is waiting for a telephone number, as
 * consegna tells, that menu becomes a choice and RiportaTelefono hands the number back.
 */
#include "tolverna/view/entry_view.h"

#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/frame/timing.h"
#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/number_words.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/speech/spoken_values.h"
#include "tolverna/book/archive.h"
#include "tolverna/devices/modem.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

constexpr CodiceTasto tastoUlteriori = CodiceTasto::F4;
constexpr CodiceTasto tastoModem = CodiceTasto::F5;
constexpr CodiceTasto tastoStampa = CodiceTasto::F6;
constexpr CodiceTasto tastoRilettura = CodiceTasto::F8;
constexpr CodiceTasto tastoModifica = CodiceTasto::F10;
// The spoken help of F8 names the 10 seconds in words of its own and has to agree with this value.
constexpr double secondiDiPausa = 10;

// One line of the view. The bare value stays beside the spoken item, whose text can begin with the
// label, because dialling and handing back a number need it without the label.
struct Riga {
    CampoRubrica campo;
    std::string valore;
    VoceMenu voce;
};

using Righe = std::vector<Riga>;

void Aggiungi(Righe& righe, CampoRubrica campo, const std::string& valore, std::string_view ordinale = {})
{
    if (Rifila(valore).empty())
        return;
    DescrittoreCampo didascalia = DidascalieCampi(campo);
    didascalia.etichetta += ordinale;

    VoceMenu voce = didascalia.etichetta.empty() ? valore : EtichettaCampo(didascalia, valore) + valore;
    if (campo == CampoRubrica::Telefono)
        voce = VoceDiTipo(voce, TipoLista::Cifre);
    righe.push_back({campo, valore, voce});
}

Righe RigheDi(const Nominativo& nominativo, const Categorie& categorie)
{
    using enum CampoRubrica;
    const RecordNominativo& record = nominativo.record;
    Righe righe;
    // When NomeUnico holds, the whole name goes on the surname line and the empty first name adds
    // none.
    Aggiungi(righe, Cognome, record.NomeUnico() ? NominativoCompleto(record) : record.cognome);
    Aggiungi(righe, Nome, record.NomeUnico() ? std::string() : record.nome);
    // The reversal has to come here, while only the name lines are in the list; later it would
    // turn the other fields round as well.
    if (impostazioni.ordineNomi == OrdineNomi::PrimaIlNome)
        std::ranges::reverse(righe);

    Aggiungi(righe, Qualifica, record.qualifica);
    const bool numerati = nominativo.telefoni.size() > 1;
    for (int numero = 0; const std::string& telefono : nominativo.telefoni)
        Aggiungi(righe, Telefono, telefono, numerati ? Ordinale(++numero, FormaOrdinale::Maschile) : "");
    for (const std::string& indirizzo : nominativo.indirizzi)
        Aggiungi(righe, Indirizzo, indirizzo);
    Aggiungi(righe, Nascita, DataParlata(record.dataNascita, FormaAnno::Intera));
    Aggiungi(righe, Note, nominativo.noteVoce);
    for (const std::string& categoria : CategorieDi(categorie, record.categorie))
        Aggiungi(righe, Categoria, categoria);
    return righe;
}

std::vector<VoceMenu> VociDi(const Righe& righe)
{
    std::vector<VoceMenu> voci;
    std::ranges::transform(righe, std::back_inserter(voci), &Riga::voce);
    return voci;
}

// Each field has its character in campiVisibili at the place that its enum value gives: the fourth
// decides for Telefono. With an empty setting every field shows.
bool Visibile(const Riga& riga)
{
    constexpr char visibile = 's';
    const std::string& campi = impostazioni.campiVisibili;
    return campi.empty() || CarattereA(campi, static_cast<int>(riga.campo)) == visibile;
}

// Stops at the first line that fails to print and gives false. An item with empty text counts as
// printed.
bool StampaRighe(Zavaronte& stampante, const Righe& righe)
{
    return std::ranges::all_of(righe, [&](const Riga& riga) {
        const std::string& testo = riga.voce.testo;
        return testo.empty() || ZavaroRiga(stampante, testo);
    });
}

void StampaPagina(const Righe& righe)
{
    if (auto stampante = ApriZavaronte()) {
        StampaRighe(*stampante, righe);
        FineStampa(*stampante);
    }
}

bool TelefonoRichiesto()
{
    return consegna.codiceConsegna == codice::tolverna::riportaTelefono;
}

FunzioniLocali FunzioniDellaVista(const std::string& nome, bool conNascoste)
{
    std::vector<FunzioneLocale> voci;
    if (TelefonoRichiesto())
        voci.emplace_back(TastoCarattere('0'), "Ripòrta il nùmero di telèfono scèlto"_it);
    if (conNascoste) {
        voci.emplace_back(CodiceTasto::F4,
                          "Consultaziòne ulteriòri dati␂Consultazione dei dati, relativi a: "_it + nome +
                              ", che non compàiono in questa lista"_it);
    }
    if (programmaCorrente == programmaRubrica && !TelefonoRichiesto()) {
        voci.emplace_back(CodiceTasto::F5,
                          "Chiamàta con mòdem␂Composiziòne automàtica del nùmero telefònico, mediànte un "
                          "mòdem collegàto al ≡computer"_it);
    }
    voci.emplace_back(CodiceTasto::F6, "Stàmpa␂Stampa su carta dei dati di rubrìca relatìvi a: "_it + nome);
    voci.emplace_back(CodiceTasto::F8,
                      "Rilettùra dopo 10 secòndi␂Dopo una pàusa di 10 secondi, rilegge il dato selezionàto. "
                      "È ùtile quando ci si allontàna dal ≡computer per andare a telefonare"_it);
    voci.emplace_back(CodiceTasto::F10, "Modìfica␁di questi dati"_it);
    return {voci};
}

// Returns only when the line leads to no single number.
void RiportaTelefono(const Nominativo& nominativo, const Riga& riga)
{
    const bool suTelefono = riga.campo == CampoRubrica::Telefono;
    // A telephone line gives its own number; any other line will do when the entry has just one.
    if (suTelefono || nominativo.telefoni.size() == 1) {
        consegna.argomentoConsegna = TogliCifre(NomeDi(nominativo.record)) + ' ' +
                                     (suTelefono ? riga.valore : nominativo.telefoni.front());
        // Control does not come back from here, otherwise a number chosen among several would run
        // into the error below.
        TornaAlChiamante();
    }
    // With no telephone at all nothing is said, and the view opens again.
    if (nominativo.telefoni.size() > 1) {
        SegnaleErrore();
        FinestraParlata("Risùlta più di un nùmero di telèfono. Dévi scègliere quéllo che vuòi usàre."_it);
    }
}

bool VistaCompleta(const Nominativo& nominativo, const Righe& tutte)
{
    Righe righe;
    Righe nascoste;
    // Both parts keep the order of the lines, so a position in the menu is also a position in
    // righe.
    std::ranges::partition_copy(tutte, std::back_inserter(righe), std::back_inserter(nascoste), Visibile);

    const std::string nome = NomeDi(nominativo.record);
    // The view opens on the first visible telephone. If that is the third line, its offset is 2
    // and the choice 3; without one the choice is 1.
    const auto telefono = std::ranges::find(righe, CampoRubrica::Telefono, &Riga::campo);
    Menu menu{.titolo = "Dati di rubrìca relatìvi a: "_it + nome,
              .voci = VociDi(righe),
              .scelta = telefono == righe.end() ? 1 : static_cast<int>(telefono - righe.begin()) + 1,
              .modo = TelefonoRichiesto() ? ModoMenu::Scelta : ModoMenu::Lista,
              .funzioniLocali = FunzioniDellaVista(nome, !nascoste.empty())};
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        menu.scelta = esito.scelta;
        // Confirming hands back a number only when one was asked for; otherwise it falls to the
        // last branch and closes the view.
        if (esito.tasto.Confermato() && TelefonoRichiesto()) {
            RiportaTelefono(nominativo, righe[esito.scelta - 1]);
        } else if (esito.tasto == tastoUlteriori) {
            SceltaMenu({.titolo = "Ulteriòri dati di rubrica relatìvi a: "_it + nome,
                        .voci = VociDi(nascoste),
                        .modo = ModoMenu::Lista});
        } else if (esito.tasto == tastoModem) {
            if (const Riga& riga = righe[esito.scelta - 1]; riga.campo == CampoRubrica::Telefono)
                ChiamataModem(riga.valore);
        } else if (esito.tasto == tastoStampa) {
            StampaPagina(righe);
        } else if (esito.tasto == tastoRilettura) {
            ParlaSubito("Pàusa."_it);
            // Nothing is read here: after the pause the next round opens the menu on the same
            // line, which is then heard again.
            Attendi(secondiDiPausa);
        } else {
            return esito.tasto == tastoModifica;
        }
    }
}

} // namespace

DescrittoreCampo DidascalieCampi(CampoRubrica campo)
{
    static const DescrittoreCampo didascalie[] = {{larghezzaNome, tipoCampo::libero, "cognome"},
                                                  {larghezzaNome, tipoCampo::libero, "nome"},
                                                  {larghezzaQualifica, tipoCampo::libero, "qualìfica"_it},
                                                  {.tipo = tipoCampo::cifre, .etichetta = "telèfono "_it},
                                                  {.etichetta = "indirizzo "},
                                                  {.etichetta = "Data di nàscita"_it},
                                                  {.etichetta = "annotazioni"},
                                                  {}};
    // The table follows the enum, which starts at 1, so Telefono with value 4 is found at index 3.
    // A new field needs its row at the same place.
    return didascalie[static_cast<int>(campo) - 1];
}

bool DatiNominativo(const Nominativo& nominativo, const Categorie& categorie, ModoVista modo)
{
    const Righe righe = RigheDi(nominativo, categorie);
    if (modo == ModoVista::Completa)
        return VistaCompleta(nominativo, righe);

    if (modo == ModoVista::Lista) {
        SceltaMenu({.titolo = "dati di rubrica relatìvi a: "_it + NomeDi(nominativo.record),
                    .voci = VociDi(righe),
                    .modo = ModoMenu::Lista});
    } else if (auto stampante = ApriZavaronte()) {
        StampaRighe(*stampante, righe);
        ChiudiZavaronte(*stampante);
    }
    return false;
}

bool StampaNominativo(Zavaronte& stampante, const Nominativo& nominativo, const Categorie& categorie)
{
    return StampaRighe(stampante, RigheDi(nominativo, categorie));
}

void FineStampa(Zavaronte& stampante)
{
    // The form feed goes out without a line end, which would otherwise leave a blank line at the
    // top of the next page.
    ZavaroRiga(stampante, "\f", FineRiga::Nessuna);
    ChiudiZavaronte(stampante);
}

} // namespace zelto::tolverna
