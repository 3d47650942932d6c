// What each key means in a field. The text reader sees it first; what it does not use is the field's, and
// what the field does not use may be a local function of the caller.

#include "lib/field/editor.h"
#include "lib/field/word_commands.h"
#include "lib/frame/chain.h"
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/settings.h"
#include "lib/menu/key_box.h"
#include "lib/menu/key_lists.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

namespace zelto::editor {
namespace {

using enum CodiceTasto;

constexpr std::nullopt_t resta = std::nullopt;

bool EcoAttivo()
{
    return (config.opzioniEco & eco::attivo) != 0;
}

Uscita Locale(const Stato& stato, const Tasto& tasto)
{
    return TastoLocale(tasto, stato.campo.funzioniLocali);
}

// Ends the field with its value tidied, unless the program refuses that value.
Uscita Lascia(Stato& stato, const Tasto& tasto)
{
    SegnaleErrore();
    if (stato.DiTipo(tipoCampo::nomeProprio))
        stato.valore = InizialiMaiuscole(stato.valore);
    if (!stato.DiTipo(tipoCampo::esatto))
        stato.valore = RiduciSpazi(stato.valore);

    // The echo has just said a value of one character.
    if (stato.modificato && !(EcoAttivo() && Rifila(stato.valore).size() < 2))
        ParlaValore(stato);
    if (!agganciDialoghi.ValidaCampo(stato.valore, stato.campo.descrittore.tipo, stato.posizione))
        return resta;

    if (tasto.Confermato() && !stato.campo.storico.empty()) {
        if (!stato.DiTipo(tipoCampo::esatto))
            stato.valore = Rifila(stato.valore);
        if (!stato.valore.empty())
            AggiungiStorico(FileStorico(stato.campo.storico), stato.valore);
    }
    return tasto;
}

Uscita Movimento(Stato& stato, const Tasto& tasto)
{
    if (stato.InModulo())
        return Lascia(stato, tasto);
    const bool verticale = tasto == Sopra || tasto == Sotto || tasto == PaginaSopra || tasto == PaginaSotto;
    if (!verticale || stato.campo.storico.empty())
        return Locale(stato, tasto);
    SfogliaStorico(stato, tasto.codice);
    return resta;
}

// The reader has run off the value. In a form, Left and Right then leave the field.
Uscita FuoriDalValore(Stato& stato, const Tasto& tasto, bool eraDopoLaFine)
{
    const bool fuoriCampo = stato.posizione < 1 || stato.posizione > stato.massimo;
    if (fuoriCampo)
        MessaggioErrore(stato.posizione < 1 ? "Inìzio campo"_it : "Fine campo"_it);
    else if (stato.DopoLaFine())
        AnnunciaFineScritto();

    if (!stato.InModulo())
        stato.posizione = std::min(stato.posizione, stato.massimo);
    else if ((tasto == Sinistra || tasto == Destra) && (fuoriCampo || eraDopoLaFine))
        return Lascia(stato, tasto);
    return resta;
}

Uscita Digitato(Stato& stato, char carattere, bool senzaEco = false)
{
    const bool segnoMeno = carattere == '-' && stato.posizione == 1 && stato.DiTipo(tipoCampo::numero);
    if (!CarattereParola(carattere) && !segnoMeno) {
        if (Uscita locale = TastoLocale(TastoCarattere(carattere), {.voci = stato.campo.funzioniLocali.voci}))
            return locale;
    }
    Scrivi(stato, carattere, senzaEco);
    return resta;
}

Uscita ConControl(Stato& stato, const Tasto& tasto)
{
    const char lettera = CarattereA(tasto.testo, 2);
    if (lettera == 'A') {
        const char attuale = CarattereA(stato.valore, stato.posizione);
        const auto scelto = ScegliCarattere(stato.DopoLaFine() ? std::nullopt : std::optional(attuale));
        return scelto ? Digitato(stato, *scelto, true) : resta;
    }

    if (lettera == 'B')
        ScambiaConAppunti(stato);
    else if (lettera == 'F')
        RiordinaSpazi(stato);
    else if (lettera == 'N')
        Calcola(stato, codice::rarured::calcolatrice);
    else if (lettera == 'Y')
        CancellaTratto(stato, {1, Lunghezza(stato.valore)});
    else if (lettera == 'Z')
        AnnullaModifiche(stato);
    else if (Contiene("TROSX", lettera))
        ComandoSullaParola(stato, lettera);
    else
        return Locale(stato, tasto);
    return resta;
}

Uscita ConAlt(const Stato& stato, const Tasto& tasto)
{
    if (tasto != AltDaSolo())
        return Locale(stato, tasto);
    ParlaValore(stato);
    if (!stato.valore.empty() && stato.DopoLaFine())
        AnnunciaFineScritto();
    return resta;
}

Uscita SaltaAlCarattere(Stato& stato, const Tasto& tasto)
{
    if (tasto == SequenzaMaiusc && stato.Esteso())
        return tasto;
    const std::size_t posto = Maiuscole(stato.valore).find(Maiuscole(tasto.testo), stato.posizione);
    if (posto != std::string::npos) {
        stato.posizione = static_cast<int>(posto) + 1;
        LeggiAlCursore(stato, Unita::Carattere);
    }
    return resta;
}

// On the value a click moves the cursor; on the frame's two ends it turns to the text out of sight.
void ClicSulValore(Stato& stato, bool rilasciato)
{
    const int larghezza = LarghezzaVisibile(stato);
    const bool seguito = stato.primoVisibile + larghezza <= Lunghezza(stato.valore);
    if (rilasciato && colonnaMouse == 1) {
        if (stato.primoVisibile == 1)
            MessaggioErrore("Inìzio campo"_it);
        stato.posizione = stato.primoVisibile;
        stato.primoVisibile = std::max(1, stato.primoVisibile - larghezza);
    } else if (rilasciato && colonnaMouse == larghezza + 2 && seguito) {
        stato.primoVisibile += larghezza + 1;
        stato.posizione = stato.primoVisibile;
    } else {
        stato.posizione = stato.primoVisibile + std::max(colonnaMouse - 2, 0);
    }
    LeggiAlCursore(stato, Unita::Carattere, rilasciato ? Direzione::Avanti : Direzione::Indietro);
}

Uscita Mouse(Stato& stato, bool rilasciato)
{
    const bool sullaCornice = colonnaMouse <= LarghezzaVisibile(stato) + 2;
    if (sullaCornice && rigaMouse == rigaValore)
        ClicSulValore(stato, rilasciato);
    else if (rilasciato && sullaCornice && std::abs(rigaMouse - rigaValore) == 1)
        stato.daRipetere = Tasto{rigaMouse < rigaValore ? Sopra : Sotto};
    else if (rilasciato)
        return TastoDaMouse(stato.campo.funzioniLocali.voci);
    return resta;
}

void Descrivi(const Stato& stato)
{
    const std::string massimo = NumeroConSegno(stato.massimo);
    if (Esperto()) {
        const bool illimitato = stato.campo.descrittore.lunghezza == 0;
        FinestraParlata("Campo: " + stato.Titolo() + ',' +
                        (illimitato ? std::string(" illimitàto"_it) : massimo + " caràtteri"_it));
    } else {
        EseguiProgramma(programma::vuvoved, codice::vuvoved::descriviCampo, massimo + ',' + stato.Titolo());
    }
}

void ElencaTastiFunzione(const Stato& stato)
{
    const auto vero = [](bool condizione) { return condizione ? -1 : 0; };
    const FunzioniLocali& locali = stato.campo.funzioniLocali;
    MenuMultiplo("TASTCAMP", {.titolo = "tasti funzionàli nel campo"_it,
                              .condizioni = {vero(locali.ogniTasto || !locali.voci.empty()),
                                             vero(EcoAttivo()), vero(stato.DiTipo(tipoCampo::numero))}});
}

// The four kinds of help. The menus among them may choose a function.
Uscita Aiuto(Stato& stato, const Tasto& tasto)
{
    if (tasto == F1) {
        Descrivi(stato);
    } else if (tasto == F2) {
        ElencaTastiFunzione(stato);
    } else if (tasto == F3 || tasto == MaiuscF3) {
        stato.daRipetere = MenuFunzioni(
            "TASTCAM3", {stato.Esteso(), stato.inserimento, !stato.campo.storico.empty()}, tasto.codice);
    } else if (stato.campo.funzioniLocali.ogniTasto) {
        return tasto;
    } else {
        Tasto scelto = MenuFunzioniLocali(stato.campo.funzioniLocali, ContestoFunzioni::Campo, stato.Titolo(),
                                          tasto.codice);
        if (FunzioneScelta(scelto))
            return scelto;
    }
    TreSuoni();
    return resta;
}

void Rileggi(const Stato& stato)
{
    if (Principiante()) {
        Clic();
        Parla(" F 4.");
    }
    ParlaValore(stato);
}

void CommutaEco()
{
    constexpr int ogniForma = eco::caratteri | eco::parole;

    config.opzioniEco ^= eco::attivo;
    if (EcoAttivo() && (config.opzioniEco & ogniForma) == 0)
        config.opzioniEco |= ogniForma;
    SalvaConfig();
    Messaggio(EcoAttivo() ? "Attivàto eco tastiera"_it : "Disattivàto eco tastiera"_it);
}

// The keys that never end the field. False for any other.
bool ComandoInterno(Stato& stato, CodiceTasto tasto)
{
    switch (tasto) {
    case F4:
        Rileggi(stato);
        return true;
    case F5:
        CompitaValore(stato);
        return true;
    case F7:
        AggiungiZeri(stato);
        return true;
    case F9:
        Messaggio("Posiziòne:"_it + NumeroConSegno(stato.posizione) + '.');
        return true;
    case F10:
        CommutaEco();
        return true;
    case Ins:
        stato.inserimento = !stato.inserimento;
        Messaggio(stato.inserimento ? "Inserimento"_it : "Sostituziòne"_it);
        return true;
    case Canc:
        CancellaAvanti(stato);
        return true;
    case Backspace:
        CancellaIndietro(stato);
        return true;
    case CtrlCanc:
        CancellaTratto(stato, {stato.posizione, Lunghezza(stato.valore)});
        return true;
    case CtrlBackspace:
        CancellaTratto(stato, {1, stato.posizione - 1});
        return true;
    default:
        return false;
    }
}

Uscita TastoDelCampo(Stato& stato, const Tasto& tasto)
{
    switch (tasto.codice) {
    case Carattere:
        // A macro keeps only the code of a key.
        return tasto.testo.empty() ? resta : Digitato(stato, tasto.testo.front());
    case CtrlCarattere:
        return ConControl(stato, tasto);
    case AltCarattere:
        return ConAlt(stato, tasto);
    case Sequenza:
    case SequenzaMaiusc:
        return SaltaAlCarattere(stato, tasto);
    case Invio:
        return Lascia(stato, tasto);
    case Esc:
        return tasto;
    case Sopra:
    case Sotto:
    case PaginaSopra:
    case PaginaSotto:
    case Tab:
    case MaiuscTab:
    case MaiuscInvio:
    case CtrlInizio:
    case CtrlFine:
        return Movimento(stato, tasto);
    case F1:
    case F2:
    case F3:
    case MaiuscF2:
    case MaiuscF3:
    case AltF2:
        return Aiuto(stato, tasto);
    case MousePremuto:
    case MouseRilasciato:
        return Mouse(stato, tasto == MouseRilasciato);
    default:
        return ComandoInterno(stato, tasto.codice) ? resta : Locale(stato, tasto);
    }
}

} // namespace

Uscita EseguiTasto(Stato& stato, const Tasto& tasto)
{
    const bool eraDopoLaFine = stato.DopoLaFine();
    Lettore lettore{.testo = stato.valore, .campo = true, .posizione = stato.posizione, .tasto = tasto};
    const EsitoLettura esito = LeggiTesto(lettore, Avvio::SoloMuovi);
    if (esito == EsitoLettura::TastoEstraneo || esito == EsitoLettura::Esc)
        return TastoDelCampo(stato, lettore.tasto);

    stato.posizione = lettore.posizione;
    if (esito != EsitoLettura::Fatto)
        return FuoriDalValore(stato, lettore.tasto, eraDopoLaFine);

    Mostra(stato);
    LeggiTesto(lettore, Avvio::SoloLeggi);
    stato.posizione = lettore.posizione;
    return resta;
}

} // namespace zelto::editor
