/*
 * Waits for a command and returns it as one key. A raw key is translated, offered to the global
 * commands, then adjusted to the mode and the modifiers; a step that yields no key sends the loop
 * back to wait. A running exercise or a full exit answers before the keyboard is looked at. The
 * last lock state seen outlives each call, so a change made between two waits is still announced.
 */
#include "lib/input/command_loop.h"

#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/hooks.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/input/global_commands.h"
#include "lib/input/raw_keys.h"
#include "lib/input/time_signals.h"
#include "lib/screen/messages.h"
#include "lib/speech/names.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "platform/screen.h"

#include <array>

namespace zelto {
namespace {

using enum CodiceTasto;

// The ending agrees with the name: 'a' makes "Lettùra complessa attivàta", 'o' makes "Blocco
// maiùscole attivàto".
struct Blocco {
    Modifier tasto;
    std::string_view nome;
    char desinenza;
};

constexpr auto blocchi = std::to_array<Blocco>({
    {Modifier::ScrollLock, "Lettùra complessa"_it, 'a'},
    {Modifier::NumLock, "Tastierino numèrico"_it, 'o'},
    {Modifier::CapsLock, "Blocco maiùscole"_it, 'o'},
});

// What the loop saw last; a lock key pressed during speech is announced after it.
std::optional<platform::Modifiers> statoModificatoriComando;

// Whether there was something to say.
bool AnnunciaBlocco()
{
    const platform::Modifiers ora = StatoModificatori();
    // Stores the new state while taking the old one, so a change is not announced twice. With no
    // earlier state both are equal and nothing is said.
    const platform::Modifiers prima = std::exchange(statoModificatoriComando, ora).value_or(ora);
    for (const auto& [tasto, nome, desinenza] : blocchi) {
        if (ora.Has(tasto) != prima.Has(tasto)) {
            Messaggio(nome + (ora.Has(tasto) ? " attivàt"_it : " disattivàt"_it) + desinenza);
            return true;
        }
    }
    return false;
}

TastiPremuti Premuti(Premuto forzato = Premuto::Nessuno)
{
    const platform::Modifiers stato = StatoModificatori();
    // A forced key is added to what is really held down; it never hides a modifier.
    return {.maiusc = stato.Shift(),
            .ctrl = stato.Ctrl() || forzato == Premuto::Ctrl,
            .alt = stato.Alt() || forzato == Premuto::Alt};
}

// Whoever waits for a command wants the lone taps, even if its own polls do without them.
std::optional<TastoGrezzo> LeggiTastoOTocco()
{
    // Needs its name: an unnamed object would put the flag back before the key is read.
    const ValoreTemporaneo conTocchi(tastiIsolatiBloccati, false);
    return LeggiTasto();
}

CodiceTasto ConFrecceAttive(CodiceTasto codice)
{
    // Alt gives the arrows their plain meaning back, so Alt+Left still arrives as Left.
    switch (codice) {
    case Sinistra:
        return Esc;
    case Destra:
        return Invio;
    case AltSinistra:
        return Sinistra;
    case AltDestra:
        return Destra;
    default:
        return codice;
    }
}

// The key that the user has no say in.
std::optional<Tasto> TastoImposto()
{
    // Tested before the full exit, so an exercise goes on supplying its keys even when
    // uscitaTotale is set.
    if (indiceEsercizio != 0)
        return agganciNucleo.ComandoEsercizio();
    if (consegna.uscitaTotale)
        return Tasto{Esc};
    return std::nullopt;
}

// One call of LeggiComando. The steps that give no key leave it waiting for another.
class CicloComandi {
public:
    explicit CicloComandi(Comandi comandi, bool soloTraduzione = false)
        : comandi_(comandi), soloTraduzione_(soloTraduzione)
    {
        NascondiMouse();
        if (!statoModificatoriComando)
            statoModificatoriComando = StatoModificatori();
    }

    Tasto Attendi(std::optional<Tasto> tasto = {})
    {
        // A key already worked out is returned without polling.
        while (!tasto)
            tasto = Passo();
        return *tasto;
    }

    std::optional<Tasto> Traduci(TastoGrezzo grezzo, TastiPremuti premuti)
    {
        NascondiMouse();
        const Tasto tasto = TraduciTasto(grezzo, premuti);
        // From here on Passo answers Esc, and so does TastoImposto unless an exercise is running.
        if (tasto == Esc && premuti.maiusc)
            consegna.uscitaTotale = true;
        // Clearing the screen does not use the key up; it still goes through Smista.
        if (tasto == AltBackspace)
            platform::ClearScreen();
        return Smista(tasto, premuti);
    }

    std::optional<Tasto> Smista(const Tasto& tasto, TastiPremuti premuti)
    {
        switch (EseguiComandoGlobale(tasto.codice, premuti.maiusc, comandi_)) {
        case EsitoComando::Ripeti:
            return Tasto{F1};
        case EsitoComando::Macro:
            return Tasto{CtrlMaiuscF3};
        case EsitoComando::Eseguito:
            // The key of an executed command is normally used up and the wait goes on. A caller
            // that brought its own raw key gets it back instead, so it need not wait for another.
            return soloTraduzione_ ? Completa(tasto, premuti) : std::nullopt;
        case EsitoComando::Estraneo:
            break;
        }
        return Completa(tasto, premuti);
    }

private:
    std::optional<Tasto> Passo()
    {
        // Looked at on each turn, since Traduci can set it during the wait.
        if (consegna.uscitaTotale)
            return Tasto{Esc};
        if (SequenzaFinita())
            return sequenza_;

        ControllaOrario();
        if (const auto grezzo = LeggiTastoOTocco())
            return Traduci(*grezzo, Premuti());
        // The modifiers may have changed since the test above. Returning empty starts the next
        // turn without sleeping, and that turn hands over the finished sequence.
        if (SequenzaFinita() || AnnunciaBlocco())
            return std::nullopt;

        agganciNucleo.AttesaComando(platform::Now() - inizio_);
        // Sleeps only with no input pending, and no longer than the deadline, so that
        // ControllaOrario gets its turn even if no key comes.
        if (!IngressoInAttesa())
            platform::Wait({.deadline = ProssimoControllo()});
        return std::nullopt;
    }

    std::optional<Tasto> Completa(Tasto tasto, TastiPremuti premuti)
    {
        if (config.modoTastiera == ModoTastiera::FrecceAttive)
            tasto.codice = ConFrecceAttive(tasto.codice);
        // Characters typed with Ctrl and Alt held are collected, not returned: "a" then "b" come
        // out as one key with the text "ab" once the modifiers are released. A lone tap of Alt is
        // kept out.
        if (tasto == AltCarattere && premuti.ctrl && tasto != AltDaSolo()) {
            AllungaSequenza(tasto.testo.back(), premuti.maiusc);
            return std::nullopt;
        }
        if (premuti.maiusc)
            tasto.codice = ConMaiusc(tasto.codice);

        // The range test needs F1 to F3 to stay consecutive in CodiceTasto.
        if (tasto.codice >= F1 && tasto.codice <= F3 && Principiante() &&
            programmaCorrente != programma::redazi) {
            Clic();
            Parla("Premùto F"_it + NumeroConSegno(Numero(tasto.codice)) + ".");
        }
        return tasto;
    }

    void AllungaSequenza(char carattere, bool maiusc)
    {
        // The first character fixes the kind. If Shift was held then, releasing Shift ends the
        // sequence too; otherwise only Ctrl and Alt count.
        if (!sequenza_)
            sequenza_ = Tasto{maiusc ? SequenzaMaiusc : Sequenza};
        sequenza_->testo += carattere;
        if ((config.opzioniEco & eco::attivo) != 0)
            Parla(NomeCarattereEco(carattere));
    }

    // By the state and not by its change, which may have gone by while a character was echoed.
    bool SequenzaFinita() const
    {
        const TastiPremuti premuti = Premuti();
        return sequenza_ && !(premuti.ctrl && premuti.alt && (premuti.maiusc || *sequenza_ == Sequenza));
    }

    Comandi comandi_;
    bool soloTraduzione_;
    platform::Instant inizio_ = platform::Now();
    std::optional<Tasto> sequenza_; // the characters typed so far with Ctrl and Alt held
};

} // namespace

Tasto LeggiComando(Comandi comandi)
{
    if (const auto imposto = TastoImposto())
        return *imposto;
    return CicloComandi(comandi).Attendi();
}

Tasto LeggiComando(TastoGrezzo tasto, Comandi comandi, Premuto premuto)
{
    if (const auto imposto = TastoImposto())
        return *imposto;

    // A caller that polls for its own keys still hears the clock, which may move the modifiers on.
    const TastiPremuti premuti = Premuti(premuto);
    ControllaOrario();
    CicloComandi ciclo(comandi, true);
    // If Traduci starts a sequence it gives no key, and Attendi then polls until there is one.
    return ciclo.Attendi(ciclo.Traduci(tasto, premuti));
}

Tasto LeggiComando(const Tasto& ripetuto, Comandi comandi)
{
    if (const auto imposto = TastoImposto())
        return *imposto;
    CicloComandi ciclo(comandi);
    // A repeated key is already translated, and counts as pressed without modifiers, whatever is
    // held down now.
    return ciclo.Attendi(ciclo.Smista(ripetuto, {}));
}

void ImpostaCalcolatrice(bool attiva)
{
    modoCalcolatrice = attiva;
}

void IgnoraBloccoScorrimento(bool ignorato)
{
    bloccoScorrimentoIgnorato = ignorato;
}

} // namespace zelto
