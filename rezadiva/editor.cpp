/*
 * Runs the form as a loop over its steps: Esegui asks the current one and gives the key that
 * closed it, and Successivo turns that key into the next step. The answers gather in a Modulo, so
 * Esc simply drops them. When a new street's name and type are left for a later step, the
 * directory is searched, and a match can turn the form into a change of that street.
 * stradaCorrente follows the street last loaded or written.
 */
#include "rezadiva/editor.h"

#include "lib/field/field.h"
#include "lib/field/word_commands.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "rezadiva/street_list.h"
#include "rezadiva/words.h"

#include <algorithm>

namespace zelto::rezadiva {
namespace {

// The order counts: Successivo moves by adding or taking 1, and ImmissioneStrada compares steps
// with <= and std::max.
enum Passo { Nome, Tipo, Quartiere, Cap, Conferma };

// Room for "circonvallazione", the longest type word, written out in full.
constexpr int lunghezzaTipo = 16;

struct Modulo {
    RecordStrada strada;
    int posizione = 0;      // of the street being changed; 0 for a new one
    Passo raggiunto = Nome; // the furthest step so far
};

// The field grows to hold a stored value that is longer.
EsitoCampo Chiedi(DescrittoreCampo descrittore, const std::string& valore)
{
    descrittore.lunghezza = std::max(descrittore.lunghezza, Lunghezza(valore));
    return EditaCampo({.descrittore = descrittore, .valore = valore, .opzione = OpzioneCampo::InModulo});
}

Tasto ChiediNome(RecordStrada& strada)
{
    for (std::string valore = strada.nome;;) {
        const EsitoCampo esito = Chiedi({30, tipoCampo::libero, "Nome strada"}, valore);
        if (esito.tasto.Annullato())
            return esito.tasto;

        // Only the first word is tested: "p.zza navona" is refused and comes back as "Navona",
        // while "Appia Nuova" passes.
        const std::string prima = PrimaParola(esito.valore);
        if (!prima.empty() && !ParolaTipoStrada(prima)) {
            strada.nome = InizialiMaiuscole(esito.valore);
            return esito.tasto;
        }

        SegnaleErrore();
        valore = InizialiMaiuscole(Dopo(esito.valore, ' '));
        if (prima.empty()) {
            FinestraParlata(chiediUnNome);
            continue;
        }
        FinestraParlata(
            "Attenzione. In questo campo, devi scrivere solo il nome effettivo della strada, cioè: \""_it +
            valore + "\". Il tipo di strada, cioè: \""_it + NormalizzaTipo(prima) +
            "\", deve andare nel campo successivo.");
        // The refused word fills an empty type, so that the next step opens with it; a type
        // already given is kept.
        if (strada.tipo.empty())
            strada.tipo = NormalizzaTipo(prima);
    }
}

bool TipoAccettato(std::string_view tipo)
{
    // The rest is not looked at, so "Piazza di" passes at once. A first word outside the list, or
    // an empty type, needs a Yes.
    if (ParolaTipoStrada(PrimaParola(tipo)))
        return true;
    SegnaleErrore();
    constexpr Literal avviso =
        "Attenzione. In questo campo, deve andare il tipo di strada, cioè: via, oppure: "
        "piazza, oppure: corso, eccètera. Sei sicuro di voler immettere: "_it;
    return PoniDomanda({.testo = avviso + tipo, .conEsc = true}).Si();
}

Tasto ChiediTipo(RecordStrada& strada)
{
    for (std::string valore = strada.tipo;;) {
        const EsitoCampo esito = Chiedi({lunghezzaTipo, tipoCampo::libero, "Tipo strada"}, valore);
        if (esito.tasto.Annullato())
            return esito.tasto;
        valore = esito.valore;
        if (TipoAccettato(valore)) {
            strada.tipo = NormalizzaTipo(valore);
            return esito.tasto;
        }
    }
}

Tasto ChiediDato(const DescrittoreCampo& descrittore, std::string& dato)
{
    const EsitoCampo esito = Chiedi(descrittore, dato);
    // Stored even after Esc, which does no harm because ImmissioneStrada then drops the whole
    // form.
    dato = esito.valore;
    return esito.tasto;
}

// A street that is safely written ends the form, like Esc. One that is not stays in it.
Tasto ChiediConferma(const Modulo& modulo)
{
    const auto esito = PoniDomanda(
        {.testo = "Confermi "_it + (modulo.posizione != 0 ? "le modifiche, " : "") + "e registri?",
         .conEsc = true});
    if (!esito.Si())
        return esito.tasto;

    if (const int posizione = RegistraStrada(modulo.strada, modulo.posizione); posizione != 0) {
        // A new name or type can move the street in ROMA.IN2, so the position given back replaces
        // the old one.
        stradaCorrente = posizione;
        Messaggio("Strada registràta."_it);
        return {CodiceTasto::Esc};
    }
    MessaggioErrore("Attenziòne. Non è stato possìbile registràre la strada."_it);
    return esito.tasto;
}

Tasto Esegui(Passo passo, Modulo& modulo)
{
    switch (passo) {
    case Nome:
        return ChiediNome(modulo.strada);
    case Tipo:
        return ChiediTipo(modulo.strada);
    case Quartiere:
        return ChiediDato({20, tipoCampo::libero, "Quartiere"}, modulo.strada.quartiere);
    case Cap:
        return ChiediDato({larghezzaCap, tipoCampo::numero, "Cap"}, modulo.strada.cap);
    case Conferma:
        break;
    }
    return ChiediConferma(modulo);
}

// Forward from Conferma wraps to Nome, but back from Nome goes only as far as raggiunto: with Cap
// reached, Up on Nome gives Cap; with nothing further reached, it stays on Nome. A key not named
// here asks the same step again.
Passo Successivo(Passo passo, Passo raggiunto, CodiceTasto tasto)
{
    using enum CodiceTasto;
    switch (tasto) {
    case MaiuscTab:
    case Sinistra:
    case Sopra:
        return passo == Nome ? raggiunto : static_cast<Passo>(passo - 1);
    case Invio:
    case Tab:
    case Destra:
    case Sotto:
        return passo == Conferma ? Nome : static_cast<Passo>(passo + 1);
    case PaginaSopra:
        return Nome;
    case PaginaSotto:
        return raggiunto;
    default:
        return passo;
    }
}

Modulo ModuloDi(int posizione)
{
    stradaCorrente = posizione;
    return {.strada = LeggiStrada(posizione), .posizione = posizione, .raggiunto = Cap};
}

// A new street that is there already can only be changed. False when the user does not want that.
bool ControllaDoppione(Modulo& modulo)
{
    modulo.raggiunto = Cap;
    const int doppione = CercaStrada(modulo.strada.nome, modulo.strada.tipo).trovato;
    if (doppione == 0)
        return true;
    if (!PoniDomanda({.testo = "Strada già registrata. Modificàrne i dati?"_it, .conEsc = true}).Si())
        return false;
    // What was typed gives way to the stored record. Its position is not 0, so the check is not
    // repeated and RegistraStrada will replace rather than add.
    modulo = ModuloDi(doppione);
    return true;
}

} // namespace

void ImmissioneStrada(Immissione immissione)
{
    if (immissione == Immissione::Nuova && NumeroStrade() == massimoStrade) {
        MessaggioErrore("Lo stradàrio è pièno: non è possìbile aggiùngere altre strade."_it);
        return;
    }

    Modulo modulo = immissione == Immissione::Modifica ? ModuloDi(stradaCorrente) : Modulo{};
    for (Passo passo = Nome;;) {
        const Tasto tasto = Esegui(passo, modulo);
        if (tasto.Annullato())
            return;

        // Raised first, because Successivo may jump to it.
        modulo.raggiunto = std::max(modulo.raggiunto, passo);
        const Passo successivo = Successivo(passo, modulo.raggiunto, tasto.codice);
        // Moving between Nome and Tipo asks nothing; Enter on Tipo gives Quartiere, and the pair
        // is looked up. Going back to change the name of a new street brings the check again.
        if (modulo.posizione == 0 && passo <= Tipo && successivo > Tipo && !ControllaDoppione(modulo))
            return;
        passo = successivo;
    }
}

} // namespace zelto::rezadiva
