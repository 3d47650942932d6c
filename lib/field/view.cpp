// The field as it is seen and heard.

#include "lib/field/editor.h"
#include "lib/frame/settings.h"
#include "lib/input/echo.h"
#include "lib/menu/key_box.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto::editor {
namespace {

TipoLista ComeSiDice(const Stato& stato)
{
    if (stato.DiTipo(tipoCampo::numero))
        return TipoLista::Numeri;
    return stato.DiTipo(tipoCampo::cifre) ? TipoLista::Cifre : TipoLista::Semplice;
}

std::string_view Verbo(const Stato& stato)
{
    if (!Principiante())
        return {};
    if (stato.valore.empty())
        return "Immétti "_it;
    return stato.DopoLaFine() ? "Complèta "_it : "Modìfica "_it;
}

} // namespace

int LarghezzaVisibile(const Stato& stato)
{
    return std::min(stato.massimo, config.colonneSchermo - 2);
}

void Disegna(const Stato& stato)
{
    RiquadroTasti(stato.campo.funzioniLocali.voci);
    ScriviTesto(stato.etichetta.testo, {}, Colore::Inverso);
    DisegnaCornice({rigaValore - 1, 1, 3, LarghezzaVisibile(stato) + 2}, Colore::Inverso);
}

void Mostra(Stato& stato)
{
    const int larghezza = LarghezzaVisibile(stato);
    stato.posizione = std::clamp(stato.posizione, 1, Lunghezza(stato.valore) + 1);
    if (Lunghezza(stato.valore) <= larghezza)
        stato.primoVisibile = 1;
    else
        stato.primoVisibile =
            std::clamp(stato.primoVisibile, stato.posizione - larghezza + 1, stato.posizione);

    std::string visibile(Tratto(stato.valore, stato.primoVisibile, stato.primoVisibile + larghezza - 1));
    std::ranges::replace_if(
        visibile, [](char carattere) { return Contiene(aCapo, carattere); }, ' ');
    ScriviTesto(Adatta({}, larghezza), {rigaValore, 2}, Colore::Inverso);
    ScriviTesto(visibile, {rigaValore, 2}, Colore::Normale);
    Cursore({rigaValore, 2 + stato.posizione - stato.primoVisibile},
            stato.inserimento ? FormaCursore::Spesso : FormaCursore::Sottile);
}

void Annuncia(const Stato& stato)
{
    // Without a voice the label is read from the screen, which takes its time.
    const auto etichettaLetta = ScadenzaParlato(stato.etichetta.testo);
    Parla(Verbo(stato) + stato.etichetta.testo + ':');
    AnnunciaValore(stato);
    if (!VoceAccesa())
        platform::Wait({.input = false, .deadline = etichettaLetta});
}

void AnnunciaValore(const Stato& stato)
{
    if (!stato.valore.empty())
        ParlaPerTipo(stato.valore, ComeSiDice(stato));
    TreSuoni();
    if (!stato.valore.empty() && stato.DopoLaFine())
        AnnunciaFineScritto();
}

void AnnunciaFineScritto()
{
    Messaggio(Principiante() ? "Fine parte scritta. Spazio disponìbile per scrìvere."_it
                             : "Fine scrìtto."_it);
}

void ParlaValore(const Stato& stato)
{
    if (stato.valore.empty())
        Messaggio("Campo vuoto");
    else if (ComeSiDice(stato) != TipoLista::Semplice)
        ParlaPerTipo(stato.valore, ComeSiDice(stato));
    else
        LeggiUnita({.testo = stato.valore, .limiti = {1, Lunghezza(stato.valore)}, .posizione = 1});
    TreSuoni();
}

void CompitaValore(const Stato& stato)
{
    constexpr double hertzCursore = 5000;

    SvuotaTastiera();
    int posizione = 0;
    for (const char carattere : RifilaDestra(stato.valore)) {
        if (++posizione == stato.posizione)
            Segnale(hertzCursore);
        EcoCarattere(carattere);
        if (TastoDuranteParlato())
            break;
    }
    SvuotaTastiera();
}

void LeggiAlCursore(Stato& stato, Unita unita, Direzione direzione)
{
    Mostra(stato);
    Lettore lettore{.testo = stato.valore,
                    .campo = true,
                    .posizione = stato.posizione,
                    .unita = unita,
                    .direzione = direzione};
    LeggiTesto(lettore, Avvio::SoloLeggi);
}

} // namespace zelto::editor
