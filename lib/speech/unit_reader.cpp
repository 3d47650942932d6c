#include "lib/speech/unit_reader.h"

#include "lib/frame/hooks.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/echo.h"
#include "lib/screen/messages.h"
#include "lib/speech/interruption.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr double hertzControllo = 100;
constexpr char riempitivo = '\xFF';

bool Pronunciabile(char carattere)
{
    const bool accentata = Codice(carattere) >= Codice("à"_car) && Codice(carattere) <= Codice("ù"_car);
    return carattere == ' ' || LetteraAscii(carattere) || Cifra(carattere) || accentata;
}

void NominaSegno(char segno, int volte)
{
    if (volte == 1 || segno == marcatore)
        EcoCarattere(segno);
    else if (volte == 2)
        Messaggio(NomeCarattere(segno) + ", " + NomeCarattere(segno));
    else
        Messaggio(NomeCarattere(segno) + ", per" + NumeroConSegno(volte) + " volte,");
}

void Compita(char carattere, Dettaglio dettaglio)
{
    if (dettaglio == Dettaglio::OgniCarattere)
        EcoCarattere(carattere, NomeLettere::Semplice);
    else if (LetteraAscii(carattere))
        Parla(NomeLettera(carattere) + ".");
    else
        EcoCarattere(carattere);
}

void AnnunciaVuota(Unita unita)
{
    if (unita == Unita::Riga)
        Messaggio("Riga vuota");
    else if (unita == Unita::Frase)
        Messaggio("Frase vuota");
    else if (unita == Unita::Periodo)
        Messaggio("Perìodo vuoto"_it);
    else if (unita == Unita::Tutto)
        Messaggio("Paràgrafo vuoto"_it);
}

// Goes through a unit byte by byte. Ordinary text gathers into a run, which is spoken in one breath when
// something that needs other treatment turns up.
class Percorso {
public:
    Percorso(const Lettura& lettura, const StileLettura& stile, bool nominaSegni)
        : lettura_(lettura), stile_(stile),
          nominaSegni_(nominaSegni), letta_{lettura.posizione, stile.attributi}
    {
    }

    UnitaLetta Leggi()
    {
        saltando_ = ParteSaltata(stile_.opzioni, letta_.attributi);
        AdeguaTono();
        for (int posto = inizioTratto_; posto <= lettura_.limiti.fine && !Fermato(); ++posto)
            Esamina(posto);
        if (!Fermato())
            Concludi();

        if (statoInterruzione.esito == Interrotto::DaTasto && saltando_)
            letta_.attributi &= ~(attributo::traTonde | attributo::traQuadre);
        if (lettura_.unita == Unita::Carattere || lettura_.modo != ModoLettura::Avanza)
            letta_.posizione = inizio_;
        return letta_;
    }

private:
    bool Con(int opzione) const { return (stile_.opzioni & opzione) != 0; }
    bool Documento() const { return stile_.opzioni != 0; }
    bool Compitata() const { return stile_.dettaglio >= Dettaglio::OgniCarattere; }
    bool Fermato() const { return tastoInAttesa_ || ParlatoInterrotto(); }
    char Byte(int posto) const { return CarattereA(lettura_.testo, posto); }

    char DaLeggere(int posto) const
    {
        const char carattere = Byte(posto);
        if (Contiene(aCapo, carattere))
            return lettura_.unita == Unita::Carattere ? carattere : ' ';
        return stile_.dettaglio == Dettaglio::Nessuno ? carattere
                                                      : CarattereDaNominare(lettura_.testo, posto);
    }

    void Esamina(int posto)
    {
        const char carattere = DaLeggere(posto);
        if (carattere != segno_)
            NominaInSospeso(posto);
        if (Fermato())
            return;

        const bool controllo = Documento() && SeguiAttributi(carattere);
        if (Salta(posto))
            return;

        if (Compitata()) {
            Compita(carattere, stile_.dettaglio);
            tastoInAttesa_ = TastoDuranteParlato();
            inizioTratto_ = letta_.posizione = posto + 1;
        } else if (nominaSegni_ && !Pronunciabile(carattere)) {
            ChiudiTratto(posto);
            segno_ = carattere;
            ++ripetizioni_;
        } else if (controllo) {
            ChiudiTratto(posto);
        }
        if (controllo && !Fermato())
            SegnalaControllo(carattere, posto);
    }

    // Whether it is a control byte.
    bool SeguiAttributi(char carattere)
    {
        const Attributi prima = letta_.attributi;
        letta_.attributi = agganciNucleo.AttributiZavaro(prima, carattere);
        if (letta_.attributi != prima)
            return Codice(carattere) < ' ';
        if (carattere == codiceTesto::nota || carattere == riempitivo)
            return true;
        conContenuto_ = conContenuto_ || (!Bianco(carattere) && !saltando_);
        return false;
    }

    // Whether the byte belongs to a part in brackets that is left out, the brackets included.
    bool Salta(int posto)
    {
        const Parentesi parentesi = ControllaModificatori(saltando_, stile_.opzioni, letta_.attributi);
        if (parentesi == Parentesi::Fuori)
            return false;
        if (parentesi == Parentesi::Aperta)
            ChiudiTratto(posto);
        saltando_ = parentesi != Parentesi::Chiusa;
        inizioTratto_ = posto + 1;
        if (!Fermato())
            letta_.posizione = posto + 1;
        return true;
    }

    void SegnalaControllo(char carattere, int posto)
    {
        letta_.posizione = posto + 1;
        if (carattere == riempitivo)
            return;

        Segnale(hertzControllo);
        if (carattere != codiceTesto::nota) {
            AdeguaTono();
        } else if (Con(opzioneLettura::fermaAlleNote)) {
            letta_.posizione = posto;
            statoInterruzione.Registra(Interrotto::DaNota);
        } else if (lettura_.unita == Unita::Carattere) {
            Messaggio("Nota.");
        }
    }

    void AdeguaTono() const
    {
        if (Con(opzioneLettura::enfasi))
            ImpostaTono((letta_.attributi & attributo::enfasi) != 0 ? Tono::Enfasi : Tono::Lettura);
    }

    // A sign is named only when another byte follows, so that its repeats can be counted.
    void NominaInSospeso(int posto)
    {
        if (ripetizioni_ == 0)
            return;
        NominaSegno(segno_, std::exchange(ripetizioni_, 0));
        letta_.posizione = posto;
    }

    // Speaks the run that ends before that position; the next one starts after it.
    void ChiudiTratto(int posto)
    {
        const Limiti tratto{std::exchange(inizioTratto_, posto + 1), posto - 1};
        if (tratto.fine < tratto.inizio)
            return;

        if (stile_.dettaglio != Dettaglio::Nessuno) {
            const std::string preparato = PreparaTesto(Tratto(lettura_.testo, tratto.inizio, tratto.fine));
            MotoreLettura({preparato, {1, Lunghezza(preparato)}});
            return;
        }
        Lettura parte = lettura_;
        parte.limiti = tratto;
        letta_.posizione = MotoreLettura(parte);
    }

    void Concludi()
    {
        if (Documento() && AnnunciaImpaginazione())
            return;
        NominaInSospeso(lettura_.limiti.fine + 1);
        ChiudiTratto(lettura_.limiti.fine + 1);
        if (Documento() && !conContenuto_ && !saltando_ && !Fermato())
            AnnunciaVuota(lettura_.unita);
    }

    // Whether the unit is just a page break, or the line end of an empty line.
    bool AnnunciaImpaginazione()
    {
        if (lettura_.limiti.fine != inizio_)
            return false;
        if (lettura_.unita == Unita::Riga && Byte(inizio_) == '\f') {
            Messaggio("Cambio pagina");
            return true;
        }

        const int fineRiga = ACapoIn(lettura_.testo, inizio_ - 1) ? inizio_ - 1 : inizio_;
        const bool rigaVuota =
            Contiene(aCapo, Byte(fineRiga)) && (fineRiga == 1 || Contiene(aCapo, Byte(fineRiga - 1)));
        if (lettura_.unita != Unita::Carattere || !rigaVuota)
            return false;
        Messaggio("Riga vuota");
        if (lettura_.modo != ModoLettura::Avanza)
            inizio_ = fineRiga;
        return true;
    }

    Lettura lettura_;
    StileLettura stile_;
    bool nominaSegni_;
    UnitaLetta letta_;

    int inizio_ = std::max(lettura_.limiti.inizio, 1);
    int inizioTratto_ = inizio_;
    char segno_ = 0;
    int ripetizioni_ = 0;
    bool saltando_ = false;
    bool conContenuto_ = false;
    bool tastoInAttesa_ = false;
};

UnitaLetta LeggiTratto(const Lettura& lettura, const StileLettura& stile)
{
    const bool complessa = ModificatoreAttivo(Modifier::ScrollLock) && !bloccoScorrimentoIgnorato;
    if (stile.opzioni != 0 || stile.dettaglio != Dettaglio::Nessuno || complessa)
        return Percorso(lettura, stile, complessa || stile.dettaglio == Dettaglio::Punteggiatura).Leggi();

    const int raggiunta = MotoreLettura(lettura);
    const bool resta = lettura.unita == Unita::Carattere || lettura.modo != ModoLettura::Avanza;
    return {resta ? lettura.limiti.inizio : raggiunta, stile.attributi};
}

// The marked items are expanded in a copy, whose positions only roughly agree with the text's.
UnitaLetta LeggiPreparato(const Lettura& lettura, const StileLettura& stile)
{
    const auto [inizio, fine] = lettura.limiti;
    const int scarto = std::max(inizio, 1) - 1;
    const std::string preparato = PreparaTesto(Tratto(lettura.testo, inizio, fine));

    UnitaLetta letta = LeggiTratto(
        {preparato, {1, Lunghezza(preparato)}, lettura.posizione - scarto, lettura.modo, lettura.unita},
        stile);
    const bool finita = lettura.modo == ModoLettura::Avanza && letta.posizione > Lunghezza(preparato);
    letta.posizione = finita ? fine + 1 : std::min(letta.posizione + scarto, fine);
    return letta;
}

} // namespace

bool ParteSaltata(int opzioni, Attributi attributi)
{
    return ((opzioni & opzioneLettura::saltaTonde) != 0 && (attributi & attributo::traTonde) != 0) ||
           ((opzioni & opzioneLettura::saltaQuadre) != 0 && (attributi & attributo::traQuadre) != 0);
}

Parentesi ControllaModificatori(bool eraDentro, int opzioni, Attributi attributi)
{
    if (ParteSaltata(opzioni, attributi))
        return eraDentro ? Parentesi::Dentro : Parentesi::Aperta;
    return eraDentro ? Parentesi::Chiusa : Parentesi::Fuori;
}

UnitaLetta LeggiUnita(const Lettura& lettura, const StileLettura& stile)
{
    DimenticaInterruzione();
    if (lettura.limiti == Limiti{})
        return {lettura.posizione, stile.attributi};

    const bool superflua = lettura.unita > Unita::FinoAllaFine && UscitaDirettaAttiva() &&
                           config.voceAttiva == VoceAttiva::Ridotta;
    const ValoreTemporaneo facoltativo(parlatoFacoltativo, parlatoFacoltativo || superflua);

    const bool daPreparare = stile.opzioni == 0 && stile.dettaglio <= Dettaglio::Punteggiatura &&
                             lettura.unita != Unita::Carattere &&
                             lettura.limiti.fine >= lettura.limiti.inizio;
    return daPreparare ? LeggiPreparato(lettura, stile) : LeggiTratto(lettura, stile);
}

void LeggiStringa(std::string_view testo)
{
    LeggiUnita({.testo = testo,
                .limiti = {1, Lunghezza(testo)},
                .modo = ModoLettura::Spezzata,
                .unita = Unita::Parola},
               {.opzioni = opzioneLettura::documento, .dettaglio = Dettaglio::Punteggiatura});
}

} // namespace zelto
