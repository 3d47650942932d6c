#include "lib/menu/item.h"

#include "lib/frame/hooks.h"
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
    while (livelli > 0 && Contiene(Dopo(testo, riferimento), ',')) {
        espanso += PrimaDi(testo, riferimento);
        testo = Dopo(testo, riferimento);
        const int numero = ValoreNumerico(PrimaDi(testo, ','));
        if (numero >= 1 && numero <= std::ssize(listaStringhe))
            espanso += Espandi(listaStringhe[numero - 1], livelli - 1);
        testo = Dopo(testo, ',');
    }
    return espanso.append(testo);
}

// Cuts off the end of the item, from the byte that introduces a field.
std::string StaccaCampo(std::string_view& voce, char introduzione)
{
    std::string campo = RifilaDestra(Dopo(voce, introduzione));
    voce = PrimaDi(voce, introduzione);
    return campo;
}

Voce VoceConDettaglio(std::string_view voce, TipoLista tipo)
{
    const int lunghezzaTesto = std::max(0, Lunghezza(voce) - lunghezzaDettaglio);
    return {.testo = RifilaDestra(voce.substr(0, lunghezzaTesto)),
            .descrizione = std::string(voce.substr(lunghezzaTesto)),
            .tipo = tipo};
}

Voce VoceDiCarattere(const VoceMenu& voce)
{
    const int codice = Codice(CarattereA(voce, 1));
    return {.testo = voce,
            .descrizione = "Codice ASCII" + NumeroConSegno(codice),
            .guida = "ASCII" + std::to_string(codice),
            .tipo = TipoLista::Caratteri};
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

Voce ScomponiVoce(std::string_view voce, TipoLista tipoLista)
{
    const std::string espansa = EspandiRiferimenti(voce);
    std::string_view resto = PrimaDi(espansa, campoVoce::fine);

    Voce campi;
    const std::string tipo = StaccaCampo(resto, campoVoce::tipo);
    campi.tipo = tipo.empty() ? tipoLista : static_cast<TipoLista>(ValoreNumerico(tipo));
    if (const std::string tasto = StaccaCampo(resto, campoVoce::tasto); !tasto.empty())
        campi.tasto = CodiceDaNomeTasto(tasto);
    campi.guida = StaccaCampo(resto, campoVoce::guida);
    campi.descrizione = InizialeMaiuscola(StaccaCampo(resto, campoVoce::descrizione));
    if (!campi.descrizione.empty() && !campi.descrizione.ends_with('.'))
        campi.descrizione += '.';
    campi.extra = StaccaCampo(resto, campoVoce::extra);
    campi.testo = InizialeMaiuscola(RifilaDestra(resto));
    return campi;
}

VoceMenu VoceDiTipo(std::string_view voce, TipoLista tipo)
{
    return voce + campoVoce::tipo + std::to_string(static_cast<int>(tipo));
}

VoceMenu VoceConTasto(std::string_view voce, const Tasto& tasto)
{
    return voce + campoVoce::tasto + NomeDelTasto(tasto);
}

std::string TestoVoce(const Voce& voce)
{
    if (voce.tipo != TipoLista::Tasti || !voce.tasto)
        return voce.testo;
    return NomeTasto(*voce.tasto, NomeLettere::Semplice) + ": " + voce.testo;
}

std::string TestoConTasto(const Voce& voce)
{
    return (voce.tasto ? NomeDelTasto(*voce.tasto) : "") + ": " + voce.testo;
}

Voce CampiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo)
{
    const VoceMenu voce = agganci.LeggiVoce(voci, indice, tipo);
    switch (tipo) {
    case TipoLista::File:
    case TipoLista::ConDettagli:
        return VoceConDettaglio(voce, tipo);
    case TipoLista::Caratteri:
        return VoceDiCarattere(voce);
    default:
        return ScomponiVoce(voce, tipo);
    }
}

TestoEAiuto ScomponiCampo(std::string_view definizione)
{
    if (!Contiene(definizione, campoVoce::descrizione))
        return {.testo = std::string(definizione)};
    return {.testo = RifilaDestra(PrimaDi(definizione, campoVoce::descrizione)),
            .aiuto = " " + RifilaSinistra(Dopo(definizione, campoVoce::descrizione))};
}

} // namespace zelto
