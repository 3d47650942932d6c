#include "redazi/exercise.h"

#include "lib/frame/hand_over.h"
#include "lib/input/special_keys.h"
#include "lib/speech/number_words.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "redazi/lesson.h"
#include "redazi/substitutes.h"

#include <cstdlib>
#include <utility>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

constexpr std::string_view caratteriConMaiusc = "|!\"£$%&/()=?^␕é*ç°>;:_"_it;
constexpr std::string_view caratteriConAlt = "[]@#";

// Nothing for a whole row.
std::optional<Pressione> PressioneAttesa(const Atteso& atteso)
{
    if (const auto* codice = std::get_if<CodiceTasto>(&atteso))
        return ComePressione({*codice});
    if (const auto* carattere = std::get_if<char>(&atteso))
        return TastoCarattere(*carattere);
    if (const auto* modificatore = std::get_if<Modifier>(&atteso))
        return *modificatore;
    return std::nullopt;
}

Pressione InMaiuscolo(Pressione pressione)
{
    if (auto* tasto = std::get_if<Tasto>(&pressione))
        tasto->testo = Maiuscole(tasto->testo);
    return pressione;
}

// Whether the modifier has to be held for what is expected.
bool Accompagna(Modifier modificatore, const Atteso& atteso)
{
    if (const auto* carattere = std::get_if<char>(&atteso))
        return (modificatore == Modifier::RightShift && Contiene(caratteriConMaiusc, *carattere)) ||
               (modificatore == Modifier::Alt && Contiene(caratteriConAlt, *carattere));

    const auto* codice = std::get_if<CodiceTasto>(&atteso);
    if (codice == nullptr)
        return false;
    const int tenuto = Modificatore(*codice);
    if (tenuto == Modificatore(CtrlMaiusc(Invio)))
        return modificatore == Modifier::Ctrl || modificatore == Modifier::RightShift;
    return (tenuto == Modificatore(CtrlInvio) && modificatore == Modifier::Ctrl) ||
           (tenuto == Modificatore(AltInvio) && modificatore == Modifier::Alt);
}

std::string TastoDellaFila(int fila)
{
    return "un tasto " + DellaFila(fila);
}

std::string DoveCercare(int filaPremuta, int filaAttesa)
{
    const int distanza = std::abs(filaPremuta - filaAttesa);
    return "Cércalo"_it + (distanza == 1 ? " nella fila " : NumeroConSegno(distanza) + " file ") +
           (filaPremuta > filaAttesa ? "sòpra"_it : "sòtto"_it);
}

// The key that cut a correction short is no attempt, but Esc must always get through.
void ScartaTasti()
{
    if (tastiInAttesa.empty() || !TastoEsc(tastiInAttesa.front()))
        SvuotaTastiera();
}

// One run of an exercise.
class Esaminatore {
public:
    explicit Esaminatore(const Esercizio& esercizio)
        : esercizio_(esercizio), attesa_(PressioneAttesa(esercizio.atteso)),
          filaAttesa_(attesa_ ? FilaTastiera(*attesa_) : std::get<Fila>(esercizio.atteso).numero)
    {
    }

    EsitoEsercizio Svolgi()
    {
        Suggerisci();
        for (bool errore = false; !consegna.uscitaTotale;) {
            AttendiIngresso();
            const std::optional<Pressione> pressione = LeggiPressione(Comandi::SoloVelocita);
            if (!pressione || DaIgnorare(*pressione))
                continue;
            if (const auto* tasto = std::get_if<Tasto>(&*pressione); tasto != nullptr && Rinuncia(*tasto))
                return {*tasto, errore};
            if (Giusta(*pressione)) {
                if (esercizio_.lode)
                    Loda(*pressione);
                return {.errore = errore};
            }
            errore = true;
            Correggi(*pressione);
            Suggerisci();
            ScartaTasti();
        }
        return {{Esc}};
    }

private:
    void Suggerisci() const
    {
        if (attesa_)
            SuggerisciSostituto(*attesa_);
    }

    bool DaIgnorare(const Pressione& pressione) const
    {
        const auto* modificatore = std::get_if<Modifier>(&pressione);
        if (modificatore == nullptr)
            return false;
        const std::optional<TastoGrezzo> seguente = platform::PeekKey();
        return (seguente && TastoEsc(*seguente)) || Accompagna(*modificatore, esercizio_.atteso);
    }

    bool Rinuncia(const Tasto& tasto) const
    {
        return Interrompe(tasto) || (tasto == F1 && esercizio_.tastiFine != TastiFine::Nessuno) ||
               (tasto == F2 && esercizio_.tastiFine == TastiFine::F1EF2);
    }

    bool Giusta(const Pressione& pressione) const
    {
        return attesa_ ? InMaiuscolo(pressione) == InMaiuscolo(*attesa_)
                       : FilaTastiera(pressione) == filaAttesa_;
    }

    void Loda(const Pressione& pressione) const
    {
        const auto* tasto = std::get_if<Tasto>(&pressione);
        const bool comune = tasto != nullptr && tasto->codice < stampaSchermo;
        Parla((comune && !attesa_ ? "Bene, hai premuto "_it : "Bene, hai premùto "_it) + Descrivi(pressione));
    }

    void Correggi(const Pressione& pressione)
    {
        Parla("No. Hai premùto: "_it + Descrivi(pressione) + " Devi prèmere: "_it + Richiesta());

        const int fila = FilaTastiera(pressione);
        if (!attesa_ || fila == nessunaFila || filaAttesa_ == nessunaFila)
            return;
        if (std::exchange(fuoriFila_, fila != filaAttesa_) && fuoriFila_)
            Parla(DoveCercare(fila, filaAttesa_));
    }

    // By its row, when a row is what the exercise is about.
    std::string Descrivi(const Pressione& pressione) const
    {
        const int fila = FilaTastiera(pressione);
        if (attesa_ || fila == nessunaFila)
            return NomePressione(pressione) + '.';
        if (pressione == Pressione(Tasto{Invio}) && fila != filaAttesa_)
            return "un tasto che occupa la terza e la quarta fila.";
        return TastoDellaFila(fila);
    }

    std::string Richiesta() const
    {
        if (attesa_ == Pressione(Tasto{stampaSchermo}))
            return "Stampa schérmo."_it;
        return attesa_ ? NomePressione(*attesa_) + '.' : TastoDellaFila(filaAttesa_);
    }

    const Esercizio& esercizio_;
    std::optional<Pressione> attesa_;
    int filaAttesa_;
    bool fuoriFila_ = false; // the last wrong key was in a wrong row too
};

} // namespace

EsitoEsercizio EsercizioTasto(const Esercizio& esercizio)
{
    const AscoltoTastiSpeciali ascolto;
    SvuotaTastiera();
    if (!esercizio.invito.empty()) {
        ModoInterruzione(Interruzione::OgniTasto);
        Parla(esercizio.invito);
    }

    Tono1();
    const EsitoEsercizio esito = Esaminatore(esercizio).Svolgi();
    Tono2();
    return esito;
}

std::string DellaFila(int fila)
{
    return "del" + Ordinale(fila, FormaOrdinale::FemminileConArticolo) + " fila.";
}

} // namespace zelto::redazi
