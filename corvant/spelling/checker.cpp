/*
 * Goes through a text word by word, corrects or passes over the suspect ones and returns the
 * resulting text. Svolgi calls EsaminaProssima until posizione_ is past the end; a word is either
 * accepted or sent to ParolaSospetta, which tries the ignore list, then the personal corrections,
 * then a dialog. A replacement leaves posizione_ at its first character, so the new text is
 * checked like the old, and FrenoAutomatiche keeps automatic corrections from repeating this for
 * ever. Dictionary, ignore list and corrections are reached through file_, whose word lists are
 * reloaded after a change.
 */
#include "corvant/spelling/checker.h"

#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/spelling_files.h"
#include "corvant/spelling/suggestions.h"
#include "corvant/spelling/words.h"
#include "lib/field/word_commands.h"
#include "lib/frame/chain.h"
#include "lib/frame/settings.h"
#include "lib/screen/messages.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/names.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/speech/unit_reader.h"
#include "lib/text/accents.h"
#include "lib/text/work_files.h"

#include <set>

namespace zelto::corvant {
namespace {

// Keeps automatic corrections from going round in circles: within the text that they have produced at one
// place, each is applied once. That text is known by its distance from the end, which they do not change.
class FrenoAutomatiche {
public:
    // In a text of 10 characters, correcting the word at 3 to 5 (dopo 6) sets dopoIlLuogo_ to 10 -
    // 6 + 1 = 5, the characters after it. A later word with 5 or more characters after its first
    // one lies in the corrected place, where a second use of the same record is refused; with
    // fewer it lies beyond, and the set is cleared. A correction that reaches further right lowers
    // the number and so widens the place.
    bool Consente(const RecordCorrezione& record, const Parola& parola, int lunghezzaTesto)
    {
        if (lunghezzaTesto - parola.inizio < dopoIlLuogo_)
            applicate_.clear();
        if (applicate_.empty())
            dopoIlLuogo_ = lunghezzaTesto;
        dopoIlLuogo_ = std::min(dopoIlLuogo_, lunghezzaTesto - parola.dopo + 1);
        return applicate_.insert(record.errata).second;
    }

private:
    std::set<std::string> applicate_;
    int dopoIlLuogo_ = 0;
};

// For the ignore list and the dictionary editor: a stem spelt otherwise would never be found.
std::string Chiave(const Parola& parola)
{
    return FormaNormale(SenzaAccenti(parola.testo));
}

class Correttore {
public:
    Correttore(std::string_view testo, Ambito ambito) : testo_(testo), ambito_(ambito) {}

    std::string Svolgi()
    {
        while (posizione_ <= Lunghezza(testo_))
            EsaminaProssima();
        return testo_;
    }

private:
    void EsaminaProssima()
    {
        RaccoltaParola raccolta(testo_, posizione_);
        std::optional<Parola> primaDellaLocuzione;
        while (const std::optional<Parola> raccolto = raccolta.ProssimaParola()) {
            const Classe classe = AnalizzaScritta(file_.dizionario, SenzaAccenti(raccolto->testo) +
                                                                        (raccolto->conPunto ? "." : ""));
            if (classe == Classe::InizioLocuzione) {
                // The first word of a possible expression is kept while the following ones are
                // joined to it. If the whole turns out to be unknown, only this word becomes the
                // suspect, and the rest is left to the next rounds.
                primaDellaLocuzione = primaDellaLocuzione.value_or(*raccolto);
                raccolta.UnisciSeguente();
                continue;
            }
            // This test comes before the acceptance, because both halves can be known words and be
            // wrong only together.
            if (const std::optional<Sospetto> elisione = ElisioneErrata(*raccolto)) {
                ParolaSospetta(elisione->parola, false, elisione->proposta);
                return;
            }
            if (classe != Classe::Sconosciuta)
                return Accetta(*raccolto);

            // Of an expression that came to nothing, the other words are looked at afresh.
            if (primaDellaLocuzione) {
                ParolaSospetta(*primaDellaLocuzione, false);
                return;
            }
            if (ParolaSospetta(*raccolto, ParolaAttaccata(testo_, *raccolto)))
                return;
            // Nothing was found for this piece alone, so it is tried again with more of the text
            // that it touches.
            raccolta.Prolunga();
        }
        Termina();
    }

    // "qual'è", and "un'" before a masculine word, as in "un'altro": the two words are one suspect, and
    // are offered apart.
    std::optional<Sospetto> ElisioneErrata(const Parola& parola) const
    {
        if (!parola.testo.ends_with('\''))
            return std::nullopt;
        const std::optional<Parola> seguente = RaccoltaParola(testo_, parola.dopo).ProssimaParola();
        if (!seguente || seguente->inizio != parola.dopo ||
            !ElisioneScorretta(file_.dizionario, parola.testo, seguente->testo))
            return std::nullopt;

        // The copy takes the end, the full stop and the end of sentence from the second word; the
        // start comes from the first. "qual'" and "è" give the suspect "qual'è" and the proposal
        // "qual è".
        Parola insieme = *seguente;
        insieme.inizio = parola.inizio;
        insieme.testo = parola.testo + seguente->testo;
        return Sospetto{.parola = insieme,
                        .proposta = parola.testo.substr(0, parola.testo.size() - 1) + ' ' + seguente->testo};
    }

    // False for a word that is attached to more text and has no correction: it may be only part of one.
    bool ParolaSospetta(const Parola& parola, bool attaccata, std::optional<std::string> proposta = {})
    {
        if (file_.ignorate.CercaParola(Chiave(parola)).trovato != 0) {
            Accetta(parola);
            return true;
        }

        Sospetto sospetto{
            .testo = testo_, .parola = parola, .ambito = ambito_, .proposta = std::move(proposta)};
        if (const std::optional<RecordCorrezione> personale = CorrezionePersonale(parola)) {
            // Consente records the use, so it is asked only for a record that is about to be
            // applied. When it refuses, the correction becomes the proposal of the dialog, in
            // place of one from ElisioneErrata.
            if (personale->automatica && freno_.Consente(*personale, parola, Lunghezza(testo_))) {
                SegnaleErrore();
                Correggi(parola, {.testo = personale->correzione});
                return true;
            }
            sospetto.proposta = personale->correzione;
        }
        if (attaccata && !sospetto.proposta) {
            // For an attached word the search comes before the announcement, so that a mere
            // fragment can be turned down without a sound.
            sospetto.proposta = Proponi(parola, attaccata);
            if (!sospetto.proposta)
                return false;
        }

        if (Presenta(sospetto))
            Esegui(parola, ChiediSoluzione(file_.dizionario, sospetto));
        else
            Supera(parola);
        return true;
    }

    // A record may hold the full stop of its word too.
    std::optional<RecordCorrezione> CorrezionePersonale(const Parola& parola) const
    {
        // The record with the full stop is tried first, so it wins over one without.
        const auto conPunto = parola.conPunto ? file_.correzioni.Cerca(parola.testo + '.') : std::nullopt;
        return conPunto ? conPunto : file_.correzioni.Cerca(parola.testo);
    }

    // Announces the word and looks for a correction. Tells whether the dialog is to follow.
    bool Presenta(Sospetto& sospetto)
    {
        SegnaleErrore();
        if (senzaDialoghi_)
            return false;

        bool ricercaInterrotta = false;
        {
            const std::string titolo = TitoloSospetto(sospetto.parola.testo);
            const FinestraDiLavoro finestra(titolo + sospetto.parola.testo);
            Annuncia(titolo, sospetto.parola.testo);

            // Someone who types on through the announcement does not want to be held up.
            senzaDialoghi_ = VoceAccesa() && SintesiAttuale().ParlaInSottofondo() && ParlatoInterrotto();
            // The flag stays set to the end of the text: from then on suspects are signalled and
            // passed over, while automatic corrections still go on. This return comes before
            // SvuotaTastiera, so what was typed is kept.
            if (senzaDialoghi_)
                return false;
            if (!sospetto.proposta) {
                sospetto.proposta = Proponi(sospetto.parola, false);
                // Keys waiting after the search are left for the dialog. Otherwise the keyboard is
                // emptied below, lest a key pressed during the announcement answer it.
                ricercaInterrotta = !tastiInAttesa.empty();
            }
        }

        statoInterruzione = {};
        if (!ricercaInterrotta)
            SvuotaTastiera();
        return true;
    }

    static void Annuncia(std::string_view titolo, std::string_view parola)
    {
        Tono3();
        Parla(titolo);
        Tono2();
        if (ParlatoInterrotto())
            return;
        if (parola.size() == 1)
            Parla(NomeCarattere(parola.front()));
        else
            LeggiStringa(parola);
    }

    std::optional<std::string> Proponi(const Parola& parola, bool attaccata) const
    {
        const std::string& scritta = parola.testo;
        if (scritta.size() == 1) {
            // The byte E8 is "è" in the Windows character set. Another single character is offered
            // without its accent, provided that the dictionary knows it that way.
            constexpr char eGraveDiWindows = '\xE8';
            if (scritta.front() == eGraveDiWindows)
                return "è"_it;
            const std::optional<char> semplice = SenzaAccento(scritta.front());
            return semplice && ParolaScritta(file_.dizionario, {&*semplice, 1})
                       ? std::optional(std::string(1, *semplice))
                       : std::nullopt;
        }

        const std::string proposta = ScegliProposta(file_.PerProposte(), scritta, !attaccata);
        if (proposta.empty())
            return std::nullopt;
        const Limiti precedente = ParolaPrecedente(testo_, parola.inizio).limiti;
        return Concorda(file_.dizionario, proposta, scritta,
                        SenzaSeparatoriIniziali(Tratto(testo_, precedente.inizio, precedente.fine)));
    }

    // Whatever leaves the position at the word has it checked again.
    void Esegui(const Parola& parola, const Decisione& decisione)
    {
        posizione_ = parola.inizio;
        switch (decisione.azione) {
        case Azione::Correggi:
            Correggi(parola, decisione);
            break;
        case Azione::Unisci:
            Sostituisci(decisione.tratto, decisione.testo);
            break;
        case Azione::Ignora:
            InserisciParole(file_.nomeIgnora, std::array{RecordParola{Chiave(parola)}});
            // The list is read again so that ParolaSospetta finds the next occurrence in it.
            file_.ignorate = CaricaParole(file_.nomeIgnora);
            [[fallthrough]];
        case Azione::Accetta:
            Accetta(parola);
            break;
        case Azione::Aggiungi:
            EseguiProgramma(programma::corvant, codice::corvant::nuovaParola, Chiave(parola));
            // The position is still at the word, which is now looked up in the new dictionary: if
            // it was not added there, it is a suspect once more.
            file_.dizionario = CaricaParole(FileDizionario());
            break;
        case Azione::Riesamina:
            break;
        case Azione::Salta:
            Supera(parola);
            break;
        case Azione::SaltaNellaFrase:
            // Unlike Supera, this does not look at fineFrase, so the next word does not become the
            // start of a sentence.
            posizione_ = parola.dopo;
            break;
        case Azione::Termina:
            Termina();
            break;
        }
    }

    void Correggi(const Parola& parola, const Decisione& decisione)
    {
        std::string corretta =
            decisione.maiuscoleFisse ? decisione.testo : ConMaiuscoleDi(parola, decisione.testo);
        // With the correction "ecc." for a word that already has a full stop after it, the text
        // would end up with two; the one in the correction is dropped.
        if (corretta.ends_with('.') && CarattereA(testo_, parola.dopo) == '.')
            corretta.pop_back();
        Sostituisci({parola.inizio, parola.dopo - 1}, corretta);
        if (!decisione.daRicordare)
            return;

        // The record holds the correction as it was decided, before its capitals were adapted,
        // under the lower-case form of the word, so that ConMaiuscoleDi can fit it to later
        // occurrences.
        const RecordCorrezione record{Minuscole(parola.testo), decisione.testo, decisione.automatica};
        if (record.Memorizzabile())
            file_.correzioni.Memorizza(record);
        else if (record.automatica)
            Messaggio("Correziòne troppo lunga, per èssere ripetùta automaticaménte."_it);
    }

    std::string ConMaiuscoleDi(const Parola& parola, std::string_view correzione) const
    {
        // The comparison relies on the order of Capitali: Molte and the values after it take this
        // branch, before the start of a sentence or a proper name is considered.
        const Capitali capitali = ClasseMaiuscole(parola.testo);
        if (capitali >= Capitali::Molte)
            return TrasformaParola(correzione);

        const Classe classe = AnalizzaParola(file_.dizionario, correzione);
        const bool iniziale = capitali == Capitali::Iniziale ||
                              (inizioFrase_ && ambito_ == Ambito::Servizio) ||
                              classe == Classe::ProprioMaschile || classe == Classe::ProprioFemminile;
        return iniziale ? MaiuscolaIniziale(correzione) : TrasformaTesto(correzione);
    }

    void Sostituisci(Limiti tratto, std::string_view nuovo)
    {
        // The limits count from 1 and include both ends: 3 to 5 becomes replace(2, 3), three
        // characters from index 2.
        testo_.replace(tratto.inizio - 1, tratto.fine - tratto.inizio + 1, nuovo);
        posizione_ = tratto.inizio;
    }

    void Accetta(const Parola& parola)
    {
        // The flag is cleared before Supera, which sets it again if this very word ends a
        // sentence.
        inizioFrase_ = false;
        Supera(parola);
    }

    void Supera(const Parola& parola)
    {
        inizioFrase_ = inizioFrase_ || parola.fineFrase;
        posizione_ = parola.dopo;
    }

    void Termina() { posizione_ = Lunghezza(testo_) + 1; }

    FileOrtografia& file_ = ApriFileOrtografia(TipoTabella::Tastiera, FileParoleIgnorate());
    std::string testo_;
    Ambito ambito_;
    int posizione_ = 1;
    // The text that a program hands over is a word cut out of the user's, which may stand anywhere in a
    // sentence: only a full stop within it starts one.
    bool inizioFrase_ = false;
    bool senzaDialoghi_ = false;
    FrenoAutomatiche freno_;
};

} // namespace

std::string CorreggiTesto(std::string_view testo, Ambito ambito)
{
    // Each text gets its own Correttore, so the brake and senzaDialoghi_ start afresh.
    return Correttore(testo, ambito).Svolgi();
}

} // namespace zelto::corvant
