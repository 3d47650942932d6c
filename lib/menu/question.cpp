/*
 * Asks a question answered with yes, no or, if offered, all, and gives back the answer or the key
 * that ended it. PoniDomanda first tries an answer recorded in a macro; failing that,
 * DialogoDomanda draws the box, announces it and passes keys to Esegui until one yields an
 * outcome. An answer given live is then recorded, in the form that RispostaDallaMacro reads. The
 * flag consegna.uscitaTotale is lowered while the dialog runs and restored only after a real
 * answer.
 */
#include "lib/menu/question.h"

#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/macro.h"
#include "lib/menu/key_box.h"
#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/speak.h"

#include <algorithm>
#include <utility>

namespace zelto {
namespace {

struct Pulsante {
    Risposta risposta;
    std::string_view nome;
    int colonna; // of the blank before its name

    // One blank on each side of the name belongs to the button, for the colour as well as for the
    // mouse.
    int Larghezza() const { return Lunghezza(nome) + 2; }
};

std::vector<Pulsante> DisponiPulsanti(int larghezza, bool conTutti)
{
    // For two buttons and a width of 30 this is 13, which puts Si at 11 and No at 17. A width of
    // 31 also gives 13, and the odd column moves No to 18.
    const int centro = (larghezza - 2) / 2 - 1;
    if (!conTutti)
        return {{Risposta::Si, "Si", centro - 2}, {Risposta::No, "No", centro + 4 + larghezza % 2}};

    const int sinistra = (centro + 1) / 2 - 1;
    const int destra = (larghezza + centro + 3) / 2;
    // Pulls the outer buttons inwards by a ninth of the width, rounded only at the end. At a width
    // of 30, Si goes from 6 to 9 and No from 23 to 20, with Tutti between them at 13.
    const double rientro = larghezza / 9.0;
    return {{Risposta::Si, "Si", Arrotonda(sinistra + rientro)},
            {Risposta::Tutti, "Tutti", centro},
            {Risposta::No, "No", Arrotonda(destra - rientro)}};
}

std::optional<Risposta> RispostaOfferta(std::string_view lettera, const Domanda& domanda)
{
    // Expects a capital letter. The cast works because each Risposta has its letter as its value,
    // so "T" must pass only when all is on offer.
    if (lettera == "S" || lettera == "N" || (lettera == "T" && domanda.conTutti))
        return static_cast<Risposta>(lettera.front());
    return std::nullopt;
}

void DiciRisposta(Risposta risposta)
{
    // Whatever is neither yes nor all is spoken as no, so callers must rule out Risposta::Nessuna
    // first.
    Parla(risposta == Risposta::Si ? "si." : risposta == Risposta::Tutti ? "tutti." : "no.");
}

// A question on the screen.
class DialogoDomanda {
public:
    explicit DialogoDomanda(const Domanda& domanda);

    EsitoDomanda Chiedi();

private:
    void Disegna();
    void ColoraPulsanti() const;
    void Annuncia() const;
    void ElencaTasti() const;
    void Sposta(int passo);
    std::optional<EsitoDomanda> Esegui(Tasto tasto);
    std::optional<EsitoDomanda> EseguiMouse(bool rilasciato);

    // Held by reference, so the question must outlive the dialog.
    const Domanda& domanda_;
    std::string testo_;
    std::string_view suggerimento_;
    // Risposta::Nessuna means that no button is selected; Enter then answers nothing.
    Risposta selezionata_;
    LivelloSchermo livello_;
    std::vector<Pulsante> pulsanti_;
    int rigaPulsanti_ = 0;
    int larghezza_ = 0;
};

// All is never preselected, so that a mere Enter cannot give the widest answer. The text always
// ends with a question mark, added here if the caller left it out.
DialogoDomanda::DialogoDomanda(const Domanda& domanda)
    : domanda_(domanda), testo_(ScomponiCampo(domanda.testo).testo),
      suggerimento_(domanda.conTutti ? "èsse, per: sì; tì, per: tutti, ènne, per: no."_it
                                     : "èsse, per sì; ènne, per no."_it),
      selezionata_(domanda.predefinita == Risposta::Tutti ? Risposta::Nessuna : domanda.predefinita)
{
    if (!testo_.ends_with('?'))
        testo_ += '?';
}

EsitoDomanda DialogoDomanda::Chiedi()
{
    Disegna();
    ColoraPulsanti();
    Annuncia();
    // The buttons are coloured again after each key that did not end the question, so a selection
    // changed by the mouse shows at once.
    for (;; ColoraPulsanti()) {
        if (const auto esito = Esegui(LeggiComando())) {
            // Esc and local functions bring no answer, so there is nothing to confirm aloud.
            if (esito->risposta != Risposta::Nessuna && Principiante())
                DiciRisposta(esito->risposta);
            return *esito;
        }
    }
}

void DialogoDomanda::Disegna()
{
    // Three buttons need more room than a short text may give, hence the least width of 15.
    const Rettangolo finestra =
        DisegnaFinestra(testo_, {.larghezzaMinima = domanda_.conTutti ? 15 : 0, .colore = Colore::Inverso});
    larghezza_ = finestra.larghezza;
    rigaPulsanti_ = finestra.riga + finestra.altezza;

    // The frame of the buttons shares an edge with the box, and the two read as one.
    const int bordo = rigaPulsanti_ - 1;
    DisegnaCornice({bordo, 1, 3, larghezza_}, Colore::Inverso, 2);
    // Replaces the two ends of the shared edge with plain side strokes, so that the sides run
    // through from the box to the buttons.
    ScriviTesto("│ "_it, {bordo, 1}, Colore::Inverso);
    ScriviTesto(" │"_it, {bordo, larghezza_ - 1}, Colore::Inverso);

    pulsanti_ = DisponiPulsanti(larghezza_, domanda_.conTutti);
    // The column of a button is that of its leading blank, so the name starts one further on.
    for (const Pulsante& pulsante : pulsanti_)
        ScriviTesto(pulsante.nome, {rigaPulsanti_, pulsante.colonna + 1}, Colore::Inverso);
    if (!domanda_.funzioniLocali.voci.empty())
        RiquadroTasti(domanda_.funzioniLocali.voci);
}

void DialogoDomanda::ColoraPulsanti() const
{
    // Clears the former highlight by giving every button the colour of the box before one is
    // picked out.
    for (const Pulsante& pulsante : pulsanti_)
        ColoraCelle({rigaPulsanti_, pulsante.colonna}, pulsante.Larghezza(), Colore::Inverso);

    // Last, because in a narrow box the buttons overlap.
    const auto scelto = std::ranges::find(pulsanti_, selezionata_, &Pulsante::risposta);
    // With nothing selected no button is highlighted and the cursor stays where it is.
    if (scelto != pulsanti_.end()) {
        ColoraCelle({rigaPulsanti_, scelto->colonna}, scelto->Larghezza(), Colore::Normale);
        Cursore({rigaPulsanti_, scelto->colonna + 1}, FormaCursore::Sottile);
    }
}

void DialogoDomanda::Annuncia() const
{
    // The word "Domànda" is spoken for beginners, and for everyone when the synthesiser cannot
    // make a question heard by its tone.
    const bool perNome = Principiante() || SintesiAttuale().DomandeSenzaIntonazione();
    Parla(perNome ? PrefissoDomanda(testo_) : testo_);
    if (selezionata_ != Risposta::Nessuna)
        DiciRisposta(selezionata_);
    if (Principiante())
        Parla("Rispondi: " + suggerimento_);
}

void DialogoDomanda::ElencaTasti() const
{
    // An entry that does not apply becomes an empty item instead of being left out, so the
    // initialiser can list all five.
    const auto se = [](bool presente, std::string_view voce) { return VoceMenu(presente ? voce : ""); };
    const bool conFunzioni = !domanda_.funzioniLocali.voci.empty();
    SceltaMenu({.titolo = "Tasti domànda"_it,
                .voci = {"Esse: rispònde di sì alla domànda"_it,
                         se(domanda_.conTutti, "Ti: rispònde di sì, in tutti i casi, alla domànda"_it),
                         "Enne: rispònde di no alla domànda"_it,
                         se(conFunzioni, "Maiùscolo, F 2: Menù funziòni locàli"_it),
                         se(conFunzioni, "Alt, F 2: Lista tasti locàli"_it)},
                .modo = ModoMenu::Lista,
                .tipo = TipoLista::Etichette});
}

void DialogoDomanda::Sposta(int passo)
{
    const auto quanti = std::ssize(pulsanti_);
    // Equals the number of buttons when none is selected. Then a step forward starts at yes and a
    // step back at no.
    const auto posto = std::ranges::find(pulsanti_, selezionata_, &Pulsante::risposta) - pulsanti_.begin();
    if (posto == quanti)
        selezionata_ = passo > 0 ? Risposta::Si : Risposta::No;
    else
        selezionata_ = pulsanti_[(posto + quanti + passo) % quanti].risposta;
    ColoraPulsanti();
    DiciRisposta(selezionata_);
}

std::optional<EsitoDomanda> DialogoDomanda::Esegui(Tasto tasto)
{
    using enum CodiceTasto;
    switch (tasto.codice) {
    case Invio:
        // Without a selected button Enter is no answer and ends in the hint below.
        if (selezionata_ != Risposta::Nessuna)
            return EsitoDomanda{.risposta = selezionata_};
        break;
    case F1:
        Parla(PrefissoDomanda(testo_));
        Parla("Rispòndere: "_it + suggerimento_);
        return std::nullopt;
    case F2:
        ElencaTasti();
        return std::nullopt;
    case Sinistra:
    case Sopra:
    case Destra:
    case Sotto:
        Sposta(tasto == Sinistra || tasto == Sopra ? -1 : 1);
        return std::nullopt;
    case MaiuscF2:
    case AltF2:
        // The key is replaced by what was picked in the function menu. If that is no function, the
        // question stays open.
        tasto = MenuFunzioniLocali(domanda_.funzioniLocali, ContestoFunzioni::Domanda, testo_, tasto.codice);
        return FunzioneScelta(tasto) ? std::optional(EsitoDomanda{tasto}) : std::nullopt;
    case MousePremuto:
    case MouseRilasciato:
        return EseguiMouse(tasto == MouseRilasciato);
    case Esc:
        if (domanda_.conEsc)
            return EsitoDomanda{tasto};
        // A refused Shift+Esc would otherwise come back as Esc for ever.
        consegna.uscitaTotale = false;
        [[fallthrough]];
    default:
        // Small letters count as answers too, as RispostaOfferta knows only capitals. The answers
        // are tried before the local functions, so a function on S or N cannot take their place.
        tasto.testo = Maiuscole(tasto.testo);
        if (const auto risposta = RispostaOfferta(tasto.testo, domanda_))
            return EsitoDomanda{.risposta = *risposta};
        if (const auto locale = TastoLocale(tasto, domanda_.funzioniLocali))
            return EsitoDomanda{*locale};
    }
    // Reached by a key without a meaning here, by Enter with nothing selected and by an Esc that
    // is not allowed: all get the list of valid answers.
    Messaggio(suggerimento_);
    return std::nullopt;
}

std::optional<EsitoDomanda> DialogoDomanda::EseguiMouse(bool rilasciato)
{
    const auto pulsante = std::ranges::find_if(pulsanti_, [this](const Pulsante& p) {
        return rigaMouse == rigaPulsanti_ && colonnaMouse >= p.colonna &&
               colonnaMouse < p.colonna + p.Larghezza();
    });
    if (pulsante != pulsanti_.end()) {
        // Pressing only selects; letting go answers. The button under the mouse at the release
        // counts, even if the press was on another.
        selezionata_ = pulsante->risposta;
        return rilasciato ? std::optional(EsitoDomanda{.risposta = selezionata_}) : std::nullopt;
    }

    // The row below the buttons is the lower edge of their frame. Inside the box a release beside
    // the buttons does nothing, and a press is ignored everywhere but on a button.
    if (!rilasciato || (rigaMouse <= rigaPulsanti_ + 1 && colonnaMouse <= larghezza_))
        return std::nullopt;
    const Tasto tasto = TastoDaMouse(domanda_.funzioniLocali.voci);
    // A click that amounts to cancelling obeys the same rule as Esc.
    if (tasto.Annullato() && !domanda_.conEsc)
        return std::nullopt;
    return EsitoDomanda{tasto};
}

// Gives nothing both when no answer is recorded and when the recorded one does not fit this
// question. In the second case the macro is stopped, since its further keys would follow an answer
// that was never given; the user is then asked.
std::optional<EsitoDomanda> RispostaDallaMacro(const Domanda& domanda)
{
    const auto registrata = ProssimaRisposta();
    if (!registrata)
        return std::nullopt;

    if (const auto codice = registrata->tasto) {
        if (*codice == CodiceTasto::Esc) {
            if (domanda.conEsc)
                return EsitoDomanda{{*codice}};
        } else {
            // Only a function of this very question ends it; one of another dialog would reach a caller
            // that does not expect it.
            Tasto premuto = ComePremuto(*codice);
            // Keys with these codes are told apart by their text, so the recorded text has to be
            // put back before the comparison.
            if (*codice < CodiceTasto::Invio)
                premuto.testo = registrata->testo;
            if (const auto locale = TastoLocale(premuto, domanda.funzioniLocali))
                return EsitoDomanda{*locale};
        }
    } else if (const auto risposta = RispostaOfferta(registrata->testo, domanda)) {
        return EsitoDomanda{.risposta = *risposta};
    }
    InterrompiMacro();
    return std::nullopt;
}

} // namespace

EsitoDomanda PoniDomanda(const Domanda& domanda)
{
    // An answer from the macro returns before anything is drawn or recorded, and leaves
    // uscitaTotale as it was.
    if (const auto esito = RispostaDallaMacro(domanda))
        return *esito;

    // Even someone who is leaving everything must answer, or work could be lost.
    const bool uscitaInCorso = std::exchange(consegna.uscitaTotale, false);
    EsitoDomanda esito = [&] {
        // Bound to the lambda, so the macro is suspended for just as long as the dialog runs and
        // is back before the answer is recorded.
        const MacroSospesa sospesa;
        return DialogoDomanda(domanda).Chiedi();
    }();
    const bool risposto = esito.tasto.Confermato();
    // Leaving everything goes on only if it was under way and the question was really answered;
    // Esc or a local function calls it off.
    consegna.uscitaTotale = uscitaInCorso && risposto;

    // An answer is stored as its letter, which is the value of the enumerator; otherwise the text
    // of the key is stored. The code goes along in both cases.
    RegistraRisposta(risposto ? std::string{static_cast<char>(esito.risposta)} : esito.tasto.testo,
                     esito.tasto.codice);
    return esito;
}

// Puts the word for question before the last sentence only, searching from the end: "Disco pieno.
// Continuo?" becomes "Disco pieno. Domànda: Continuo?". The blank after the dot stays with the
// rest and separates the two. A text of one sentence gets the word at its start.
std::string PrefissoDomanda(std::string_view domanda)
{
    // The dot of a file name or of a number ends no sentence.
    for (int punto = Lunghezza(domanda); punto >= 1; --punto) {
        if (CarattereA(domanda, punto) == '.' && Bianco(CarattereA(domanda, punto + 1)))
            return domanda.substr(0, punto) + " Domànda:"_it + domanda.substr(punto);
    }
    return "Domànda: "_it + domanda;
}

} // namespace zelto
