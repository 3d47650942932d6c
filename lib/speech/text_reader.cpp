/*
 * Runs a reading session over a Lettore: it carries out keys, finds the unit at the new position,
 * speaks it and reports why it stopped. With Avvio::Dialogo, Seduta keeps fetching commands while
 * its steps return Fatto; otherwise it does one step. EseguiTasto moves or reads on the spot, then
 * Leggi speaks unless the key has already done so. Position, direction and attributes live in the
 * Lettore and carry over from step to step, so their order matters.
 */
#include "lib/speech/text_reader.h"

#include "lib/frame/hooks.h"
#include "lib/input/command_loop.h"
#include "lib/screen/messages.h"
#include "lib/speech/reader_moves.h"

#include <algorithm>

namespace zelto {
namespace {

using enum EsitoLettura;

// The order must match Unita, since the index plus 1 is cast to it: C at 0 gives 1, Carattere.
constexpr std::string_view lettereDelleUnita = "CTYFPG"; // Alt with these reads Carattere to Tutto
constexpr std::string_view spazioVuoto = " \r\n";

struct ComandoUnita {
    Unita unita;
    Dettaglio dettaglio;
};

std::optional<ComandoUnita> ComandoDellaLettera(char lettera, bool maiusc, bool documento)
{
    // E and L read a word in detail but are not in lettereDelleUnita, so EseguiComandoUnita leaves
    // the reader's unit as it was.
    if (lettera == 'E')
        return ComandoUnita{Unita::Parola, Dettaglio::Alfabeto};
    if (lettera == 'L')
        return ComandoUnita{Unita::Parola, Dettaglio::OgniCarattere};
    if (!Contiene(lettereDelleUnita, lettera))
        return std::nullopt;

    const auto unita = static_cast<Unita>(lettereDelleUnita.find(lettera) + 1);
    if (unita == Unita::Tutto && !documento)
        return std::nullopt;
    return ComandoUnita{unita,
                        maiusc || unita == Unita::Carattere ? Dettaglio::Alfabeto : Dettaglio::Nessuno};
}

bool TastoConAlt(const Tasto& tasto)
{
    return tasto == CodiceTasto::AltCarattere || tasto == CodiceTasto::AltMaiuscCarattere;
}

// One call of LeggiTesto. Its steps give Fatto for as long as the call may go on.
class Seduta {
public:
    Seduta(Lettore& lettore, Avvio avvio) : lettore_(lettore), avvio_(avvio)
    {
        lettore_.finito = false;
        // Other ways of starting keep the mode and giaLetto that the reader brings along.
        if (avvio_ == Avvio::Dialogo)
            DimenticaTasto();
    }

    EsitoLettura Svolgi(Preludio preludio)
    {
        // Carries out the key but skips the reading that would follow a movement.
        if (avvio_ == Avvio::SoloMuovi)
            return EseguiTasto();
        if (preludio == Preludio::VerificaPosizione && (lettore_.posizione == 0 || OltreLaFine()))
            return Finito();
        // A field has no continuous reading and no unit above Frase, so these fall back to single
        // characters.
        if (lettore_.campo && (lettore_.unita == Unita::FinoAllaFine || lettore_.unita > Unita::Frase))
            lettore_.unita = Unita::Carattere;

        EsitoLettura esito = preludio == Preludio::EseguiTasto ? EseguiELeggi() : Leggi(preludio);
        while (esito == Fatto && avvio_ == Avvio::Dialogo) {
            lettore_.tasto = LeggiComando();
            esito = EseguiELeggi();
        }
        return esito;
    }

private:
    bool OltreLaFine() const { return lettore_.posizione > lettore_.Ultimo(); }
    // The position is compared as well because some moves, such as CaratterePrecedente, leave the
    // direction at Ferma. Without movement or direction, both this and AllIndietro are false.
    bool InAvanti() const
    {
        return lettore_.posizione > partenza_ || lettore_.direzione == Direzione::Avanti;
    }
    bool AllIndietro() const
    {
        return lettore_.posizione < partenza_ || lettore_.direzione == Direzione::Indietro;
    }
    bool InParteSaltata() const { return ParteSaltata(lettore_.opzioni, lettore_.attributi); }
    char Byte(int posizione) const { return CarattereA(lettore_.testo, posizione); }

    bool SaltaParentesi() const
    {
        return (lettore_.opzioni & (opzioneLettura::saltaTonde | opzioneLettura::saltaQuadre)) != 0;
    }

    void DimenticaTasto()
    {
        lettore_.modoLettura = ModoLettura::Avanza;
        lettore_.giaLetto = false;
    }

    // Sets finito, which DopoMovimento does not: the same results returned from there mean that a
    // key led outside.
    EsitoLettura Finito()
    {
        lettore_.finito = true;
        DimenticaTasto();
        return lettore_.unita == Unita::Carattere ? FuoriPerCaratteri : FuoriTesto;
    }

    EsitoLettura EseguiELeggi()
    {
        const EsitoLettura esito = EseguiTasto();
        return esito == Fatto ? Leggi(Preludio::Nessuno) : esito;
    }

    EsitoLettura Leggi(Preludio preludio)
    {
        // Single characters, and any unit in a field short of continuous reading, leave the
        // position where it is.
        if (lettore_.unita == Unita::Carattere || (lettore_.campo && lettore_.unita != Unita::FinoAllaFine))
            lettore_.modoLettura = ModoLettura::Resta;
        if (lettore_.campo && OltreLaFine())
            return lettore_.Documento() ? Finito() : TastoEstraneo;

        const UnitaTrovata trovata = TrovaUnita();
        // Takes up a broken reading: outside a field it speaks only on the last character, and it
        // returns without checking for the end.
        if (preludio == Preludio::LetturaSpezzata) {
            if (lettore_.unita > Unita::Carattere)
                lettore_.modoLettura = ModoLettura::Spezzata;
            if (lettore_.campo || lettore_.posizione == lettore_.Ultimo())
                Pronuncia(trovata);
            return Fatto;
        }

        // giaLetto is set when a unit command has just spoken, which keeps the text from being
        // read twice.
        if (!lettore_.giaLetto && trovata.limiti.inizio <= lettore_.Ultimo())
            Pronuncia(trovata);
        // With GiaFuori, a position past the end is accepted as long as the key is not a confirmed
        // one.
        if (!OltreLaFine() || (preludio == Preludio::GiaFuori && !lettore_.tasto.Confermato()))
            return Fatto;
        if (lettore_.unita != Unita::Tutto)
            return Finito();
        // Having read everything is not leaving the text, so the position returns to the last
        // character and the session goes on.
        lettore_.posizione = lettore_.Ultimo();
        return Fatto;
    }

    UnitaTrovata TrovaUnita()
    {
        UnitaTrovata trovata =
            LimitiUnita(lettore_.testo, lettore_.posizione, lettore_.unita, lettore_.direzione);
        // Units are searched in the whole text, so one may begin before the readable part; that
        // piece is not spoken.
        trovata.limiti.inizio = std::max(trovata.limiti.inizio, lettore_.primo);
        lettore_.posizione = trovata.posizione;
        lettore_.direzione = trovata.direzione;
        return trovata;
    }

    void Pronuncia(const UnitaTrovata& trovata)
    {
        Limiti limiti = trovata.limiti;
        const bool perRighe = !lettore_.campo && lettore_.unita == Unita::Riga;
        if (perRighe && !trovata.UnitaNonVuota()) {
            ContaRigheVuote(limiti.inizio);
            return;
        }
        // A reading that opens before the text stays there: the first Right finds the first character.
        if (lettore_.unita == Unita::Nessuna ||
            (lettore_.unita == Unita::Carattere && limiti.fine < limiti.inizio))
            return;

        // Brackets cannot be followed backwards, so after a move back their state is rebuilt from
        // the first character up to the one before the unit.
        if (SaltaParentesi() && AllIndietro()) {
            lettore_.attributi = lettore_.attributiIniziali;
            SeguiAttributi({lettore_.primo, limiti.inizio - 1});
        }
        // Each skipped unit leaves the position after it, and TrovaUnita fetches the next, until
        // one is spoken or the text ends.
        while (PronunciaOSalta(limiti) && !OltreLaFine())
            limiti = TrovaUnita().limiti;

        // Down would pass over a page break that it starts from.
        const int posizione = lettore_.posizione;
        // From one place earlier, RigaSeguente meets the break after its start and stops on it.
        if (perRighe && posizione > lettore_.primo + 1 && posizione < lettore_.Ultimo() &&
            limiti.fine > limiti.inizio && Byte(posizione) == '\f' && !Contiene(aCapo, Byte(posizione - 1)))
            --lettore_.posizione;
    }

    // Whether the whole unit lay in a part that is left out, in which case the position is now after it.
    bool PronunciaOSalta(Limiti limiti)
    {
        // Must be read before LeggiUnita, whose result replaces the attributes.
        const bool daSaltare = InParteSaltata() && InAvanti();
        ultimoLettura = lettore_.Ultimo();
        const UnitaLetta letta =
            LeggiUnita({lettore_.testo, limiti, lettore_.posizione, lettore_.modoLettura, lettore_.unita},
                       {.opzioni = lettore_.opzioni, .attributi = lettore_.attributi});
        lettore_.posizione = letta.posizione;
        lettore_.attributi = letta.attributi;
        // The unit counts as left out if the skipped part is still open at its end, or if its last
        // character is the closing bracket. An interruption ends the skipping.
        if (!daSaltare || ParlatoInterrotto() || !(InParteSaltata() || Contiene(")]", Byte(limiti.fine))))
            return false;

        int& posizione = lettore_.posizione;
        // Feeds the characters after the unit to the bracket state until the part closes, which
        // leaves the position just after the closing bracket.
        for (posizione = limiti.fine + 1; InParteSaltata() && !OltreLaFine(); ++posizione)
            SeguiAttributi({posizione, posizione});
        // Otherwise the rest of the skipped line's break would be taken for an empty line.
        while (lettore_.unita == Unita::Riga && Contiene(aCapo, Byte(posizione)))
            ++posizione;
        lettore_.direzione = Direzione::Avanti;
        return true;
    }

    void SeguiAttributi(Limiti tratto)
    {
        // The state builds up character by character, so a stretch has to be passed in order and
        // without gaps.
        for (const char carattere : Tratto(lettore_.testo, tratto.inizio, tratto.fine))
            lettore_.attributi = agganciNucleo.AttributiZavaro(lettore_.attributi, carattere);
    }

    int PrimaRigaVuota(int inizio) const
    {
        // Goes back line by line while the line before is empty; if there is none, the start comes
        // back unchanged.
        while (inizio > lettore_.primo) {
            const UnitaTrovata precedente = LimitiUnita(lettore_.testo, inizio - 1, Unita::Riga);
            if (precedente.UnitaNonVuota())
                break;
            inizio = std::max(precedente.limiti.inizio, lettore_.primo);
        }
        return inizio;
    }

    void ContaRigheVuote(int inizio)
    {
        // Unless the reading goes forward, the empty lines above belong to the count too.
        if (lettore_.direzione != Direzione::Avanti)
            inizio = PrimaRigaVuota(inizio);
        const bool indietro = lettore_.direzione == Direzione::Indietro;

        std::string_view vuoto =
            Tratto(lettore_.testo, inizio, indietro ? lettore_.posizione : lettore_.Ultimo());
        // Only the blank stretch at the front counts: "\r\n\r\nab" keeps four characters and gives
        // two lines.
        vuoto = vuoto.substr(0, vuoto.find_first_not_of(spazioVuoto));
        const auto righe = std::ranges::count(vuoto, '\r');
        if (righe == 0)
            return;

        Messaggio(righe == 1 ? std::string("Riga vuòta"_it) : std::to_string(righe) + " righe vuòte"_it);
        // Going forward, the position rests on the last counted \r, so the next Down reaches the
        // text: in "\r\n\r\nab" from 1 that is 1 + 2 = 3, and Down leads to 5. Going back, it
        // rests on the first empty line.
        lettore_.posizione = indietro ? inizio : inizio + static_cast<int>(vuoto.rfind('\r'));
    }

    EsitoLettura EseguiTasto()
    {
        // Repeats only after a unit command during which another key was typed; that key is then
        // carried out at once.
        for (;;) {
            DimenticaTasto();
            // Clears the last key's direction, so that only this key's movement decides between
            // InAvanti and AllIndietro.
            lettore_.direzione = Direzione::Ferma;
            partenza_ = lettore_.posizione;

            // Not in a field, where what follows a Backspace or an arrow is the user's typing.
            if (Numero(lettore_.tasto.codice) > 0 && avvio_ != Avvio::SoloMuovi)
                SvuotaTastiera();

            if (lettore_.tasto.Annullato())
                return Esc;
            if (!TastoConAlt(lettore_.tasto))
                return MuoviLettore(lettore_) ? DopoMovimento() : TastoEstraneo;
            if (const EsitoLettura esito = EseguiComandoUnita(); esito != Fatto)
                return esito;

            const std::optional<TastoGrezzo> battuto = TastoPronto();
            if (!battuto)
                return DopoMovimento();
            lettore_.tasto = LeggiComando(*battuto, Comandi::Nessuno);
        }
    }

    EsitoLettura DopoMovimento()
    {
        int& posizione = lettore_.posizione;
        if (lettore_.unita == Unita::Carattere && !lettore_.Documento()) {
            // Marks in a one-line text are stepped over in the direction of the key, so the
            // reading never stops on one.
            while (lettore_.Corrente() == marcatore)
                posizione += lettore_.tasto == CodiceTasto::Sinistra ? -1 : 1;
        }
        if (posizione < 1 || OltreLaFine()) {
            lettore_.direzione = posizione < 1 ? Direzione::Indietro : Direzione::Avanti;
            // However far the key overshot, the position becomes 0 or one past the last character.
            posizione = posizione < 1 ? 0 : lettore_.Ultimo() + 1;
            return lettore_.unita == Unita::Carattere ? FuoriPerCaratteri : FuoriTesto;
        }

        posizione = std::max(posizione, lettore_.primo);
        if (SaltaParentesi() && InAvanti())
            SeguiAttributi({partenza_ + 1, posizione - 1});
        return Fatto;
    }

    EsitoLettura EseguiComandoUnita()
    {
        const char lettera = CarattereA(lettore_.tasto.testo, 2);
        const bool maiusc = lettore_.tasto == CodiceTasto::AltMaiuscCarattere;
        const std::optional<ComandoUnita> comando =
            ComandoDellaLettera(lettera, maiusc, lettore_.Documento());
        if (!comando && lettera != 'A')
            return TastoEstraneo;

        // partenza_ moves along, so that raising the position to primo does not look like a move
        // forward.
        partenza_ = lettore_.posizione = std::max(lettore_.posizione, lettore_.primo);
        if (!comando) {
            DiciCodice();
            return Fatto;
        }
        if (Contiene(lettereDelleUnita, lettera))
            lettore_.unita = comando->unita;
        return LeggiSulPosto(*comando);
    }

    void DiciCodice()
    {
        if (!OltreLaFine())
            FinestraParlata("Còdice ASCII:"_it + NumeroConSegno(Codice(lettore_.Corrente())), Tono::Avviso);
        // With no unit set, the reading that follows stays silent.
        lettore_.unita = Unita::Nessuna;
    }

    EsitoLettura LeggiSulPosto(ComandoUnita comando)
    {
        const int sonda = std::min(lettore_.posizione, lettore_.Ultimo());
        // Past the end, the last character is examined instead; if it is blank, the search goes
        // back to find the last real unit.
        const Direzione verso = OltreLaFine() && Bianco(Byte(sonda)) ? Direzione::Indietro : Direzione::Ferma;
        Limiti limiti = LimitiUnita(lettore_.testo, sonda, comando.unita, verso).limiti;
        if (limiti.inizio < 1)
            return FuoriPerCaratteri;

        limiti.inizio = std::max(limiti.inizio, lettore_.primo);
        ultimoLettura = lettore_.Ultimo();
        // The returned position is dropped on purpose: the text is read around the reader, which
        // stays where it was.
        LeggiUnita({lettore_.testo, limiti, lettore_.posizione, ModoLettura::Spezzata, comando.unita},
                   {.opzioni = lettore_.opzioni, .dettaglio = comando.dettaglio});
        lettore_.giaLetto = true;
        return Fatto;
    }

    // Must be declared before partenza_, whose initialiser reads it.
    Lettore& lettore_;
    Avvio avvio_;
    int partenza_ = lettore_.posizione; // where the last key found the position
};

} // namespace

EsitoLettura LeggiTesto(Lettore& lettore, Avvio avvio, Preludio preludio)
{
    // The session ends with the call, so whatever the next call needs has to be in lettore.
    return Seduta(lettore, avvio).Svolgi(preludio);
}

} // namespace zelto
