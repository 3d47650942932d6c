#include "zavaro/store/edit_options.h"

#include "lib/files/file_helpers.h"
#include "lib/files/record.h"
#include "lib/frame/folders.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/loaded_texts.h"
#include "zavaro/store/number_field.h"

#include <algorithm>

namespace zelto::zavaro {
namespace {

std::string FileOpzioni()
{
    return FileDati("EDITCNF.DAT");
}

void PerOgniRecord(const auto& visita)
{
    OpzioniEdit& o = opzioniEdit;
    const auto tutti = [&](auto&... record) { (visita(record), ...); };
    tutti(o.letturaInScrittura, o.letturaInMovimento, o.controlloOrtografico, o.tipoCorrezione,
          o.formattazioneAutomatica, o.primoRiservato, o.modoParagrafo, o.modoRientro, o.caratteriRientro,
          o.righeVuoteParagrafo, o.secondoRiservato);
}

Status Salva()
{
    ScrittoreRecord file;
    PerOgniRecord([&](auto valore) { file.Intero<std::int16_t>(static_cast<int>(valore)); });
    return platform::ReplaceFile(FileOpzioni(), file.Contenuto());
}

// The lines of the menu files MODPARAG and RIENPAR, in their order, by their texts.
const TabellaMenu<Allineamento> allineamenti{
    {"Giustificàto"_it, Allineamento::Giustificato},
    {"Allineàto a sinìstra"_it, Allineamento::Sinistra},
    {"Allineàto a dèstra"_it, Allineamento::Destra},
    {"Centràto"_it, Allineamento::Centro},
};
const TabellaMenu<Rientro> rientri{
    {"Nessùn riéntro"_it, Rientro::Nessuno},
    {"Riéntro della prima riga"_it, Rientro::PrimaRiga},
    {"Riéntro sporgènte"_it, Rientro::Sporgente},
};

template <class Scelta>
bool ScegliESalva(std::string_view menu, std::string_view titolo, const TabellaMenu<Scelta>& voci,
                  Scelta& opzione)
{
    const EsitoMenu esito = MenuDaFile(menu, {.titolo = std::string(titolo), .scelta = voci.Posto(opzione)});
    const std::optional<Scelta> scelta = voci.AzioneA(esito.scelta);
    if (!esito.tasto.Confermato() || !scelta)
        return false;
    opzione = *scelta;
    ScriviEditCnf();
    return true;
}

// A limit of 0 is none.
bool ChiediESalva(std::string_view etichetta, std::string_view storico, int& opzione, int limite = 0)
{
    const auto numero = ChiediNumero({2, etichetta, storico, std::to_string(opzione)}, [&](double valore) {
        if (valore < 0)
            return std::string("Erròre. Il nùmero non può èssere negatìvo."_it);
        if (limite > 0 && Arrotonda(valore) >= limite)
            return "Erròre. Il riéntro deve èssere inferiòre a:"_it + NumeroConSegno(limite) +
                   " caràtteri."_it;
        return std::string();
    });
    if (numero) {
        opzione = Arrotonda(*numero);
        ScriviEditCnf();
    }
    return numero.has_value();
}

bool ChiediLarghezza(int& larghezza, int massima)
{
    const int proposta = massima > 0 ? std::min(larghezza, massima) : larghezza;
    const auto numero = ChiediNumero(
        {3, "Larghézza màssima righe"_it, "CARRIGA", proposta > 0 ? std::to_string(proposta) : ""},
        [&](double valore) {
            if (massima > 0 && Arrotonda(valore) > massima)
                return "Erròre. La larghézza màssima non può superàre:"_it + NumeroConSegno(massima) +
                       " caràtteri."_it;
            return MaggioreDiZero(valore);
        });
    if (numero)
        larghezza = Arrotonda(*numero);
    return numero.has_value();
}

bool ChiediDisposizione(int larghezza)
{
    Parla("Modalità paragrafo:"_it);
    if (!ScegliESalva("MODPARAG", "modalità di formattaziòne paragrafo"_it, allineamenti,
                      opzioniEdit.modoParagrafo))
        return false;
    if (opzioniEdit.modoParagrafo > Allineamento::Sinistra)
        return true;
    if (!ScegliESalva("RIENPAR", "rientro paragrafo", rientri, opzioniEdit.modoRientro))
        return false;
    return opzioniEdit.modoRientro == Rientro::Nessuno ||
           ChiediESalva("Numero di caratteri per il rientro", "CARRIEN", opzioniEdit.caratteriRientro,
                        larghezza);
}

} // namespace

void LeggiEditCnf()
{
    const std::string contenuto = platform::ReadFile(FileOpzioni()).ValueOr({});
    LettoreRecord file(contenuto);
    PerOgniRecord(
        [&]<class Valore>(Valore& valore) { valore = static_cast<Valore>(file.Intero<std::int16_t>()); });

    if (opzioniEdit.modoParagrafo < Allineamento::Nessuno || opzioniEdit.modoParagrafo > Allineamento::Centro)
        opzioniEdit.modoParagrafo = Allineamento::Nessuno;
}

void ScriviEditCnf()
{
    if (!Salva())
        AvvisoNonScritto(FileOpzioni());
}

Allineamento ModoParagrafoAttuale()
{
    if (opzioniEdit.modoParagrafo == Allineamento::Nessuno)
        LeggiEditCnf();
    if (opzioniEdit.modoParagrafo == Allineamento::Nessuno) {
        opzioniEdit.modoParagrafo = Allineamento::Giustificato;
        std::ignore = Salva(); // the next run would come to the same choice
    }
    return opzioniEdit.modoParagrafo;
}

bool OpzioniParagrafo(int opzioni, int larghezzaMassima)
{
    ModoParagrafoAttuale();
    int larghezza = testi.Corrente().larghezzaRiga;
    if ((opzioni & opzioneFormato::secondoLarghezza) != 0 &&
        !(ChiediLarghezza(larghezza, larghezzaMassima) && ChiediDisposizione(larghezza)))
        return false;
    if ((opzioni & opzioneFormato::aggiungiRigheVuote) != 0 &&
        !ChiediESalva("Numero di righe vuote a fine paragrafo", "RIGVUOT", opzioniEdit.righeVuoteParagrafo))
        return false;
    testi.Corrente().larghezzaRiga = larghezza;
    return true;
}

} // namespace zelto::zavaro
