#include "vuvoved/keyboard_trial.h"

#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/special_keys.h"
#include "lib/screen/messages.h"
#include "lib/speech/names.h"
#include "lib/speech/speak.h"

#include <utility>

namespace zelto::vuvoved {
namespace {

using platform::Modifiers;

// Keys that are let go within this time of each other were pressed together.
constexpr platform::Seconds rilascioInsieme{0.2};

constexpr std::pair<Modifier, Literal> blocchi[] = {{Modifier::ScrollLock, "Blocco Scorrimento"_it},
                                                    {Modifier::NumLock, "Tastierino numèrico"_it},
                                                    {Modifier::CapsLock, "Blocco maiùscole"_it},
                                                    {Modifier::Insert, "Inserimento"_it}};

// Shift, Ctrl and Alt, without the locks.
std::uint8_t Tenuti()
{
    return StatoModificatori().bits & 0x0F;
}

class Prova {
public:
    void Esegui();

private:
    bool NominaSpeciali();
    bool NominaBlocchi();
    std::optional<TastoGrezzo> SeguiTenuti();
    void NominaTenuti(Modifiers rilasciati);
    void NominaTasto(TastoGrezzo grezzo);

    Modifiers blocchi_ = StatoModificatori();
    std::uint8_t tenuti_ = Tenuti();
    bool giaNominati_ = true; // those held now were part of a key's name, or of the key that started the test
    Premuto comePremuto_ = Premuto::Nessuno;
    int escDiSeguito_ = 0;
};

void Prova::Esegui()
{
    while (escDiSeguito_ < 2 && !consegna.uscitaTotale) {
        auto grezzo = LeggiTasto();
        const bool speciale = NominaSpeciali();
        const bool blocco = NominaBlocchi();
        if (!grezzo && tenuti_ != Tenuti())
            grezzo = SeguiTenuti();
        else if (!grezzo && !speciale && !blocco)
            platform::Wait();

        if (grezzo)
            NominaTasto(*grezzo);
    }
}

bool Prova::NominaSpeciali()
{
    if (GestoreZavaroSchermo())
        Parla("Stampa schermo.");
    else if (LeggiTastoPausa())
        Parla("Pausa.");
    else
        return false;
    return true;
}

bool Prova::NominaBlocchi()
{
    const Modifiers prima = std::exchange(blocchi_, StatoModificatori());
    bool nominato = false;
    for (const auto& [blocco, nome] : blocchi) {
        if (prima.Has(blocco) != blocchi_.Has(blocco)) {
            Parla(nome + (blocchi_.Has(blocco) ? " attivàto."_it : " disattivàto."_it));
            nominato = true;
        }
    }
    return nominato;
}

// They are named when they are let go, unless a key comes first: that one is given back.
std::optional<TastoGrezzo> Prova::SeguiTenuti()
{
    Modifiers rilasciati{std::exchange(tenuti_, Tenuti())};
    if ((tenuti_ & ~rilasciati.bits) != 0) {
        giaNominati_ = false;
        comePremuto_ = Premuto::Nessuno;
        return std::nullopt;
    }
    if (giaNominati_)
        return std::nullopt;

    const platform::Instant scadenza = platform::Now() + rilascioInsieme;
    while (platform::Wait({.deadline = scadenza}) == platform::Wake::Input) {
        if (const auto grezzo = LeggiTasto())
            return grezzo;
        tenuti_ = Tenuti();
        rilasciati.bits |= tenuti_;
    }
    NominaTenuti(rilasciati);
    return std::nullopt;
}

// Ctrl and Alt then count as held for the next key.
void Prova::NominaTenuti(Modifiers rilasciati)
{
    std::string nomi;
    if (rilasciati.Ctrl()) {
        nomi += "Còntrol, "_it;
        comePremuto_ = Premuto::Ctrl;
    }
    if (rilasciati.Shift())
        nomi += "Maiùscolo, "_it;
    if (rilasciati.Alt()) {
        nomi += "Alt, ";
        comePremuto_ = Premuto::Alt;
    }

    ModoInterruzione(Interruzione::OgniTasto);
    Parla(nomi.substr(0, nomi.rfind(',')) + ".");
    ModoInterruzione(Interruzione::Mai);
}

void Prova::NominaTasto(TastoGrezzo grezzo)
{
    // With Ctrl really held, the keyboard would have sent the letter as its control byte.
    constexpr int bitDiControllo = 0x1F;
    if (comePremuto_ == Premuto::Ctrl && LetteraAscii(static_cast<char>(grezzo.character)))
        grezzo.character &= bitDiControllo;

    const Tasto tasto = LeggiComando(grezzo, Comandi::Nessuno, std::exchange(comePremuto_, Premuto::Nessuno));
    tenuti_ = Tenuti();
    giaNominati_ = true;

    // The second Esc need not wait for the name of the first.
    escDiSeguito_ = tasto.Annullato() ? escDiSeguito_ + 1 : 0;
    ModoInterruzione(tasto.Annullato() ? Interruzione::OgniTasto : Interruzione::Mai);

    // Ins is named as a lock, and the mouse when it is let go.
    if (escDiSeguito_ < 2 && tasto != CodiceTasto::Ins && tasto != CodiceTasto::MousePremuto)
        Parla(NomeTasto(tasto) + ".");
}

} // namespace

void ProvaTastiera()
{
    platform::ClearScreen();
    {
        const AscoltoTastiSpeciali ascolto;
        Parla(
            Esperto()
                ? "Quando vorrai conclùdere la prova tastièra, dovrai prèmere: Esc, due volte di séguito."_it
                : "Prova, liberamente, a prèmere i vari tasti della tastiera. Quando vorrai sméttere e tornare al menù principàle, dovrai prèmere il tasto: Esc, due volte di séguito."_it);
        ModoInterruzione(Interruzione::Mai);
        Prova().Esegui();
        ModoInterruzione(Interruzione::OgniTasto);
    }
    MessaggioErrore("Fine prova tastièra."_it);
}

} // namespace zelto::vuvoved
