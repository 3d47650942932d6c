/*
 * Loads four reading settings, lets the user change them in dialogs and writes them back once the
 * dialog is confirmed. ConfiguraLettura decodes the file into a ConfigLettura, which the table
 * parti passes by reference to one function per part. Each of these functions changes its own
 * field, or its own bits of opzioni, after a confirmation and leaves the settings alone after Esc.
 * ScegliEChiediParti puts a menu in front when the caller has marked no part.
 */
#include "corvant/reading_settings.h"

#include "lib/field/field.h"
#include "lib/files/file_helpers.h"
#include "lib/files/record.h"
#include "lib/frame/folders.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/speech/unit_reader.h"

#include <algorithm>
#include <limits>

namespace zelto::corvant {
namespace {

// The settings are stored as 16-bit integers, so a duration above 32767 steps would not fit in its
// field.
constexpr int valoreMassimo = std::numeric_limits<std::int16_t>::max();

// The other bits stay as they are, so the dialogs for brackets and for emphasis can share the
// field opzioni.
void ImpostaOpzione(ConfigLettura& lettura, int opzione, bool attiva)
{
    lettura.opzioni = attiva ? lettura.opzioni | opzione : lettura.opzioni & ~opzione;
}

Marca MarcaOpzione(const ConfigLettura& lettura, int opzione)
{
    return (lettura.opzioni & opzione) != 0 ? Marca::Scelta : Marca::Libera;
}

bool ChiediNote(ConfigLettura& lettura)
{
    const EsitoMenu esito =
        MenuDaFile("LETTNOTE", {.titolo = "Modalità di lettura delle note"_it, .scelta = lettura.modoNote});
    if (esito.tasto.Annullato())
        return false;
    lettura.modoNote = esito.scelta;
    return true;
}

bool ChiediParentesi(ConfigLettura& lettura)
{
    const TabellaMenu<int> opzioni{{"Non legge tra parèntesi tonde"_it, opzioneLettura::saltaTonde},
                                   {"Non legge tra parèntesi quadre"_it, opzioneLettura::saltaQuadre}};
    // Menu lines and marks run in parallel and count from 1: the marks are added in the order of
    // the table, and after the dialog the mark of line n sets or clears the option of line n.
    MarcheMenu marche;
    for (int voce = 1; voce <= opzioni.Numero(); ++voce)
        marche.Aggiungi(MarcaOpzione(lettura, *opzioni.AzioneA(voce)));
    const EsitoMenu esito = SceltaMenu({.titolo = "Configuraziòne lettùra delle parti tra parèntesi"_it,
                                        .voci = opzioni.Voci(),
                                        .marche = marche,
                                        .modo = ModoMenu::MultiplaLibera});
    if (esito.tasto.Annullato())
        return false;
    for (int voce = 1; voce <= opzioni.Numero(); ++voce)
        ImpostaOpzione(lettura, *opzioni.AzioneA(voce), esito.marche.DellaVoce(voce) == Marca::Scelta);
    return true;
}

bool ChiediCaratterizzate(ConfigLettura& lettura)
{
    const TabellaMenu<bool> conCambioDiTono{{"Legge normalmènte"_it, false},
                                            {"Legge con cambio di tono", true}};
    const EsitoMenu esito =
        SceltaMenu({.titolo = "Configuraziòne lettura delle parti caratterizzàte"_it,
                    .voci = conCambioDiTono.Voci(),
                    .scelta = conCambioDiTono.Posto((lettura.opzioni & opzioneLettura::enfasi) != 0)});
    if (esito.tasto.Annullato())
        return false;
    ImpostaOpzione(lettura, opzioneLettura::enfasi, conCambioDiTono.AzioneA(esito.scelta).value_or(false));
    return true;
}

struct Durata {
    std::string etichetta;
    int passiPerUnita = 1; // what is stored counts these steps
    bool ancheZero = false;
    std::string troppoPiccola;
};

// With 10 steps to the unit the remainder is the decimal digit: 25 steps give "2.5", and 30 give
// "3". With 1 step to the unit there is never a remainder. Zero or less gives an empty field.
std::string DurataScritta(int passi, int passiPerUnita)
{
    if (passi <= 0)
        return {};
    const int resto = passi % passiPerUnita;
    return std::to_string(passi / passiPerUnita) + (resto == 0 ? "" : "." + std::to_string(resto));
}

bool ChiediDurata(const Durata& durata, int& passi)
{
    Campo campo{.descrittore = {4, tipoCampo::numero, durata.etichetta},
                .valore = DurataScritta(passi, durata.passiPerUnita),
                .storico = "MINULETT"};
    for (EsitoCampo esito = EditaCampo(campo); !esito.tasto.Annullato(); esito = EditaCampo(campo)) {
        campo.valore = esito.valore;
        const double valore = Valore(esito.valore);
        // The limits are checked on whole steps, after the conversion: with 10 steps to the unit,
        // 2.5 becomes 25, and 3276.7 becomes 32767, the largest that is accepted. A refused entry
        // stays in the field for another try, and passi keeps its old value.
        const int richiesti = Arrotonda(valore * durata.passiPerUnita);
        if (valore < 0 || (richiesti == 0 && !durata.ancheZero)) {
            MessaggioErrore(durata.troppoPiccola);
        } else if (richiesti > valoreMassimo) {
            MessaggioErrore("Erròre. Devi imméttere un nùmero non maggiòre di"_it +
                            NumeroConSegno(valoreMassimo / durata.passiPerUnita) + '.');
        } else {
            passi = richiesti;
            return true;
        }
    }
    return false;
}

bool ChiediPausa(ConfigLettura& lettura)
{
    return ChiediDurata({.etichetta = "Secòndi di pàusa, tra paràgrafi"_it,
                         .passiPerUnita = 10,
                         .ancheZero = true,
                         .troppoPiccola = "Erròre. Devi imméttere un nùmero positìvo."_it},
                        lettura.decimiDiPausa);
}

bool ChiediMinuti(ConfigLettura& lettura)
{
    return ChiediDurata({.etichetta = "Minùti di lettùra"_it,
                         .troppoPiccola = "Erròre. Devi imméttere un nùmero maggiòre di zero."_it},
                        lettura.minuti);
}

struct Parte {
    std::string_view voce;
    std::string_view invito;                // said when several parts follow one another
    bool (*Chiedi)(ConfigLettura& lettura); // false after Esc, which changes nothing
};

// The position in this table is the number of the mark that selects a part, both in the menu and
// in the marks that a caller passes: 1 for the notes, 5 for the minutes. An entry put in the
// middle would shift those after it.
constexpr std::array<Parte, 5> parti{{
    {"Lettùra delle note␂Configuraziòne del modo di lettura delle note, cioè delle parti di testo aggiuntìve "
     "collegàte a punti del testo in lettura"_it,
     "Scègli il modo di lettura delle note."_it, ChiediNote},
    {"Parti tra parèntesi"_it, "Scègli la lettura delle parti tra parèntesi."_it, ChiediParentesi},
    {"Parti caratterizzàte␂Configuraziòne del modo di lettura delle parti di testo con caratterizzaziòne. "
     "Ad esémpio, delle parti in nerétto, oppùre con sottolineatùra, eccètera"_it,
     "Scègli la lettura delle parti caratterizzàte."_it, ChiediCaratterizzate},
    {"Pàuse tra paràgrafi, nella lettùra contìnua"_it, {}, ChiediPausa},
    {"Duràta della lettùra contìnua, a tèmpo"_it, {}, ChiediMinuti},
}};

// Whether the last of them was confirmed.
bool ChiediParti(const MarcheMenu& marche, ConfigLettura& lettura)
{
    const bool conInviti = marche.Conta(Marca::Scelta) > 1;
    bool confermata = true;
    int numero = 0;
    for (const Parte& parte : parti) {
        if (marche.DellaVoce(++numero) != Marca::Scelta)
            continue;
        if (conInviti && !parte.invito.empty())
            Parla(parte.invito);
        // Each chosen part overwrites the result: with notes and pauses marked, Esc at the notes
        // and a confirmed pause give true, the reverse gives false. What an earlier part changed
        // stays in lettura either way. With no part marked the result is true.
        confermata = parte.Chiedi(lettura);
    }
    return confermata;
}

bool ScegliEChiediParti(ConfigLettura& lettura)
{
    Parla("Scègli cosa configuràre."_it);
    Menu menu{.titolo = "Configuraziòne lettùra"_it, .modo = ModoMenu::Multipla};
    for (const Parte& parte : parti)
        menu.voci.emplace_back(parte.voce);

    for (EsitoMenu esito = SceltaMenu(menu); !esito.tasto.Annullato(); esito = SceltaMenu(menu)) {
        if (ChiediParti(esito.marche, lettura))
            return true;
        // After Esc in the last part the menu comes back with the same marks and line, and changes
        // already made stay in lettura. Esc in the menu itself returns false, so they are not
        // saved.
        menu.marche = esito.marche;
        menu.scelta = esito.scelta;
    }
    return false;
}

} // namespace

std::string ConfigLettura::Codifica() const
{
    // The order of the fields is the layout of the file. Decodifica reads them in the same order,
    // so the two must change together.
    return CodificaInteri<std::int16_t>({modoNote, opzioni, decimiDiPausa, minuti});
}

ConfigLettura ConfigLettura::Decodifica(std::string_view byte)
{
    LettoreRecord record(byte);
    ConfigLettura lettura;
    for (int* valore : {&lettura.modoNote, &lettura.opzioni, &lettura.decimiDiPausa, &lettura.minuti})
        *valore = record.Intero<std::int16_t>();
    return lettura;
}

bool ConfiguraLettura(const MarcheMenu& selezione)
{
    const std::string percorso = FileDati("LETTCNF.DAT");
    const auto file = platform::File::Open(percorso, platform::OpenMode::UpdateOrCreate);
    ConfigLettura lettura = ConfigLettura::Decodifica(file ? file->Read(0, file->Size()).ValueOr({}) : "");

    Tono1();
    // The result is kept until Tono2 has sounded, which happens after Esc too; SalvaDati runs only
    // for a confirmed dialog.
    const bool confermata = selezione.Vuote() ? ScegliEChiediParti(lettura) : ChiediParti(selezione, lettura);
    Tono2();
    return confermata && SalvaDati(percorso, lettura.Codifica());
}

} // namespace zelto::corvant
