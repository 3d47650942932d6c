/*
 * Takes the text form of menu items apart into VoceMenu and puts it together again. ScomponiVoce
 * first expands the references and then cuts the fields off from the last to the first;
 * VoceMenu::Testo appends them in the opposite order. DaTesto chooses by the list's kind, so that
 * files and characters bypass the field marks. References are resolved from the shared
 * listaStringhe while an item is being made, and later changes to the list do not reach it.
 * CampiVoce fetches items through a hook and settles their kind.
 */
#include "lib/menu/item.h"

#include "lib/frame/dialog_hooks.h"
#include "lib/speech/names.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

constexpr char riferimento = "ƒ"_car;

// An element of the list may refer to others, and so to itself.
constexpr int annidamentoMassimo = 3;

namespace campoVoce {
constexpr char extra = "␁"_car;
constexpr char descrizione = "␂"_car;
constexpr char guida = "␃"_car;
constexpr char tasto = "␄"_car;
constexpr char tipo = "␅"_car;
constexpr char fine = "␆"_car;
} // namespace campoVoce

std::string Espandi(std::string_view testo, int livelli)
{
    std::string espanso;
    // A reference counts only with a comma somewhere after it. With "X" as second element, "aƒ2,b"
    // becomes "aXb"; a number outside the list is dropped together with its mark and comma.
    while (livelli > 0 && Contiene(Dopo(testo, riferimento), ',')) {
        espanso += PrimaDi(testo, riferimento);
        testo = Dopo(testo, riferimento);
        const int numero = ValoreNumerico(PrimaDi(testo, ','));
        // Each nesting uses up a level, which ends self-reference: an element "ƒ1," that stands
        // first in the list is opened three times, and then its text is left as it is.
        if (numero >= 1 && numero <= std::ssize(listaStringhe))
            espanso += Espandi(listaStringhe[numero - 1], livelli - 1);
        testo = Dopo(testo, ',');
    }
    return espanso.append(testo);
}

// Cuts off the end of the item, from the byte that introduces a field.
std::string StaccaCampo(std::string_view& voce, char introduzione)
{
    // The field is copied before voce is shortened. Calls must go from the last field to the
    // first: from "text␂help␄key", taking ␂ first would give "help␄key" as the description.
    std::string campo = RifilaDestra(Dopo(voce, introduzione));
    voce = PrimaDi(voce, introduzione);
    return campo;
}

VoceMenu VoceConDettaglio(std::string_view voce)
{
    // The details are the last lunghezzaDettaglio bytes. A shorter string is all details and has
    // an empty text.
    const int lunghezzaTesto = std::max(0, Lunghezza(voce) - lunghezzaDettaglio);
    VoceMenu campi;
    campi.testo = RifilaDestra(voce.substr(0, lunghezzaTesto));
    campi.descrizione = std::string(voce.substr(lunghezzaTesto));
    return campi;
}

VoceMenu VoceDiCarattere(std::string_view voce)
{
    const int codice = Codice(CarattereA(voce, 1));
    VoceMenu campi;
    campi.testo = std::string(voce);
    campi.descrizione = "Codice ASCII" + NumeroConSegno(codice);
    // Names a help entry for each code: "A" gives "ASCII65".
    campi.guida = "ASCII" + std::to_string(codice);
    return campi;
}

// A field of the text form, which an empty one does not have.
void AggiungiCampo(std::string& testo, char introduzione, std::string_view campo)
{
    if (!campo.empty())
        testo.append(1, introduzione).append(campo);
}

} // namespace

void CopiaLista(std::vector<std::string> stringhe)
{
    listaStringhe = std::move(stringhe);
}

void AzzeraLista()
{
    listaStringhe.clear();
}

std::string EspandiRiferimenti(std::string_view testo)
{
    return Espandi(testo, annidamentoMassimo);
}

VoceMenu ScomponiVoce(std::string_view voce)
{
    const std::string espansa = EspandiRiferimenti(voce);
    // A view into espansa, which therefore has to live as long as the cutting goes on.
    std::string_view resto = espansa;

    VoceMenu campi;
    // Cut off first, so that field marks after ␆ are not taken for fields of the item.
    campi.seguito = std::string(Dopo(resto, campoVoce::fine));
    resto = PrimaDi(resto, campoVoce::fine);
    // An empty field leaves the optional unset, and the kind of the list then holds.
    if (const std::string tipo = StaccaCampo(resto, campoVoce::tipo); !tipo.empty())
        campi.tipo = static_cast<TipoLista>(ValoreNumerico(tipo));
    if (const std::string tasto = StaccaCampo(resto, campoVoce::tasto); !tasto.empty())
        campi.tasto = CodiceDaNomeTasto(tasto);
    campi.guida = StaccaCampo(resto, campoVoce::guida);
    campi.descrizione = InizialeMaiuscola(StaccaCampo(resto, campoVoce::descrizione));
    // Added only where missing, so that text written by Testo and read again does not gain a
    // second full stop: "copia" becomes "Copia." and stays so.
    if (!campi.descrizione.empty() && !campi.descrizione.ends_with('.'))
        campi.descrizione += '.';
    campi.extra = StaccaCampo(resto, campoVoce::extra);
    campi.testo = InizialeMaiuscola(RifilaDestra(resto));
    return campi;
}

// ScomponiVoce starts from the default constructor, so this delegation does not call itself.
VoceMenu::VoceMenu(std::string_view testo) : VoceMenu(ScomponiVoce(testo)) {}

VoceMenu VoceMenu::DaTesto(std::string_view testo, TipoLista tipoLista)
{
    switch (tipoLista) {
    case TipoLista::File:
    case TipoLista::ConDettagli:
        return VoceConDettaglio(testo);
    case TipoLista::Caratteri:
        return VoceDiCarattere(testo);
    default:
        return ScomponiVoce(testo);
    }
}

std::string VoceMenu::Testo(TipoLista tipoLista) const
{
    // Joined without any mark, since VoceConDettaglio finds the details by their length.
    if (tipoLista == TipoLista::File || tipoLista == TipoLista::ConDettagli)
        return testo + descrizione;
    if (tipoLista == TipoLista::Caratteri)
        return testo;
    // The fields must follow in this order, because ScomponiVoce cuts them from the end. Unset
    // ones arrive empty and get no mark.
    std::string voce = testo;
    AggiungiCampo(voce, campoVoce::extra, extra);
    AggiungiCampo(voce, campoVoce::descrizione, descrizione);
    AggiungiCampo(voce, campoVoce::guida, guida);
    AggiungiCampo(voce, campoVoce::tasto, tasto ? NomeDelTasto(*tasto) : "");
    AggiungiCampo(voce, campoVoce::tipo, tipo ? std::to_string(static_cast<int>(*tipo)) : "");
    AggiungiCampo(voce, campoVoce::fine, seguito);
    return voce;
}

VoceMenu VoceDiTipo(VoceMenu voce, TipoLista tipo)
{
    voce.tipo = tipo;
    return voce;
}

VoceMenu VoceConTasto(VoceMenu voce, const Tasto& tasto)
{
    voce.tasto = tasto;
    return voce;
}

std::string TestoVoce(const VoceMenu& voce)
{
    // The key is shown only if the item itself carries the kind, as it does after CampiVoce; the
    // kind of the list is not known here.
    if (voce.tipo != TipoLista::Tasti || !voce.tasto)
        return voce.testo;
    return NomeTasto(*voce.tasto, NomeLettere::Semplice) + ": " + voce.testo;
}

std::string TestoConTasto(const VoceMenu& voce)
{
    return (voce.tasto ? NomeDelTasto(*voce.tasto) : "") + ": " + voce.testo;
}

VoceMenu CampiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo)
{
    VoceMenu voce = agganciDialoghi.LeggiVoce(voci, indice, tipo);
    // The item's own kind wins; that of the list only fills the gap.
    if (!voce.tipo)
        voce.tipo = tipo;
    return voce;
}

TestoEAiuto ScomponiCampo(std::string_view definizione)
{
    // Without a ␂ the text is kept untrimmed and the help stays empty, with no lone blank.
    if (!Contiene(definizione, campoVoce::descrizione))
        return {.testo = std::string(definizione)};
    return {.testo = RifilaDestra(PrimaDi(definizione, campoVoce::descrizione)),
            .aiuto = " " + RifilaSinistra(Dopo(definizione, campoVoce::descrizione))};
}

} // namespace zelto
