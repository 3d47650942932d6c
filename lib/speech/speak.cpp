/*
 * Sends text to the reading engine, plain or in the way a list kind asks for. Parla is the common
 * way through: it clears the interruption state, expands the marked items and hands the result to
 * MotoreLettura. ParlaPerTipo reshapes an item and ends in Parla, in LeggiUnita for spelled kinds,
 * or in ParlaEtichetta for a label and its value.
 */
#include "lib/speech/speak.h"

#include "lib/frame/hooks.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/frame/timing.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/interruption.h"
#include "lib/speech/names.h"
#include "lib/speech/spoken_values.h"
#include "lib/speech/unit_reader.h"

namespace zelto {
namespace {

// In a list of keys, a label of at most this many characters is read as a key code and replaced by
// the key's name.
constexpr std::size_t cifreDiUnTasto = 3;

std::string_view PuntoMancante(std::string_view testo)
{
    return testo.ends_with('.') ? "" : ".";
}

std::string Etichetta(std::string_view testo, TipoLista tipo)
{
    if (!Contiene(testo, ':'))
        return {};

    const std::string nome(PrimaDi(testo, ':'));
    if (tipo == TipoLista::Tasti && nome.size() <= cifreDiUnTasto)
        return NomeTasto({static_cast<CodiceTasto>(ValoreNumerico(nome)), nome}) + ':';
    return nome + ':';
}

void ParlaInDettaglio(std::string_view prefisso, std::string_view testo, Dettaglio dettaglio)
{
    // The number is spoken on its own, so the detail applies to the item alone.
    Parla(prefisso);
    LeggiUnita({.testo = testo, .limiti = {1, Lunghezza(testo)}, .unita = Unita::Riga},
               {.dettaglio = dettaglio});
}

} // namespace

void Parla(std::string_view testo)
{
    DimenticaInterruzione();
    // MotoreLettura gets a view of this string, so it must live until the call returns.
    const std::string preparato = PreparaTesto(RifilaDestra(testo));
    MotoreLettura({.testo = preparato, .limiti = {1, Lunghezza(preparato)}});
}

void ParlaSubito(std::string_view testo)
{
    const ValoreTemporaneo obbligatorio(parlatoFacoltativo, false);
    Parla(testo);
}

void ParlaPerTipo(std::string_view testo, TipoLista tipo, int numero)
{
    // Also protects testo.front() in the Caratteri case.
    if (testo.empty())
        return;

    // Kinds with labels, Testo and TestoNumerato leave this prefix unused.
    const std::string prefisso = numero == 0 ? "" : NumeroConSegno(numero) + ", ";
    switch (tipo) {
    case TipoLista::ConPunteggiatura:
        return ParlaInDettaglio(prefisso, testo, Dettaglio::Punteggiatura);
    case TipoLista::Compitata:
        return ParlaInDettaglio(prefisso, testo, Dettaglio::OgniCarattere);
    case TipoLista::Alfabeto:
        return ParlaInDettaglio(prefisso, testo, Dettaglio::Alfabeto);
    case TipoLista::Etichette:
    case TipoLista::Tasti:
        return ParlaEtichetta(testo, tipo);
    case TipoLista::File:
    case TipoLista::NomiFile:
        return Parla(prefisso + agganciNucleo.NomeFileParlato(testo) + '.');
    case TipoLista::Cifre:
        return Parla(prefisso + CifreRaggruppate(testo) + '.');
    case TipoLista::Caratteri:
        return Parla(prefisso + NomeLetteraCaso(testo.front()) + '.');
    case TipoLista::ConDettagli:
        return Parla(prefisso + testo + '.');
    case TipoLista::Testo:
    case TipoLista::TestoNumerato:
        return Parla(testo);
    case TipoLista::Numeri:
        return Parla(prefisso + NumeroParlato(testo) + '.');
    default:
        return Parla(prefisso + testo + PuntoMancante(testo));
    }
}

void ParlaEtichetta(std::string_view testo, TipoLista tipo)
{
    const PilaTono tono;
    Tono4();
    Parla(Etichetta(testo, tipo));
    Tono2();
    // Must be tested between the two calls, since the next Parla forgets the interruption and
    // would speak the value anyway.
    if (ParlatoInterrotto())
        return;

    // Without a colon the label is empty and the whole text is the value.
    Parla((Contiene(testo, ':') ? Dopo(testo, ':') : testo) + PuntoMancante(testo));
    if (const double pausa = SintesiAttuale().PausaDopoEtichetta(); pausa > 0)
        Attendi(pausa);
}

} // namespace zelto
