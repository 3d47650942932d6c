/*
 * Settles which part of the loaded texts an operation works on. ScegliZona offers the zones that
 * the current state allows, and TestoUnita cuts a unit out of bufferUnita through LimitiUnita.
 * TestoDellaZona and TestoUnita depend on the shared bufferUnita; LeggiUnitaConsegnata returns
 * what the file holds without storing it there. The line width is asked for here too, and likewise
 * returned without being stored.
 */
#include "lib/text/zone.h"

#include "lib/files/record.h"
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/text/paragraphs.h"

namespace zelto {
namespace {

bool CursoreDentroIlTesto()
{
    const TestoCaricato& testo = testi.Corrente();
    // The entry after the last paragraph serves as the end of the text. With an end of 101,
    // position 98 is inside, while 99, where a closing CR LF would begin, is not.
    const int fine = LeggiParagrafo(testo.numeroParagrafi + 1).inizio;
    return testo.posizioneLettura > 1 && testo.posizioneLettura + Lunghezza(aCapo) < fine;
}

// The lines of the menu files SELZONA and SELPARAG, in their order, by the texts of SELZONA.
const TabellaMenu<Zona> zone{
    {"Intèro testo"_it, Zona::Testo},
    {"Paràgrafo"_it, Zona::Paragrafo},
    {"Blocco", Zona::Blocco},
    {"Dall'inìzio al cursòre"_it, Zona::FinoAlCursore},
    {"Dal cursòre alla fine"_it, Zona::DalCursore},
    {"Tutti i testi", Zona::TuttiITesti},
};

} // namespace

UnitaConsegnata LeggiUnitaConsegnata()
{
    const std::string contenuto = platform::ReadFile(FileTemporaneo("BUFFER.TMP")).ValueOr({});
    LettoreRecord record(contenuto);
    // The initialisers run in the order written, which must stay that of the file: four bytes, two
    // bytes, then the text. An unreadable file counts as empty, so integra is false below 6 bytes.
    return {.posizione = record.Intero<std::int32_t>(),
            .unita = static_cast<Unita>(record.Intero<std::int16_t>()),
            .testo = std::string(record.Byte(contenuto.size())),
            .integra = contenuto.size() >= sizeof(std::int32_t) + sizeof(std::int16_t)};
}

int TestoDellaZona()
{
    // The reader's zone goes before the marked block, provided that it starts inside the buffer
    // and does not end before its start.
    if (bufferUnita && zonaLettore.inizio > 0 && zonaLettore.inizio <= Lunghezza(*bufferUnita) &&
        zonaLettore.fine >= zonaLettore.inizio)
        return testi.testoCorrente;

    // Both marks must lie in one text, in order: a start in slot 2 and an end in slot 3 give 0.
    const auto& [inizio, fine] = testi.marcheBlocco;
    return inizio.posizione > 0 && fine.posizione >= inizio.posizione && inizio.slot == fine.slot
               ? inizio.slot
               : 0;
}

EsitoMenu ScegliZona(const RichiestaZona& richiesta)
{
    // Every item starts out free, and Zona::Testo is left so, since the whole text can be chosen
    // in any state.
    MarcheMenu marche(zone.Numero(), Marca::Libera);
    const auto offri = [&](Zona zona, bool possibile) {
        marche.Imposta(VoceDellaZona(zona), possibile ? Marca::Libera : Marca::Assente);
    };
    offri(Zona::Paragrafo, testi.Corrente().numeroParagrafi > 1);
    // A block marked in another text does not count here.
    offri(Zona::Blocco, TestoDellaZona() == testi.testoCorrente);
    offri(Zona::FinoAlCursore, CursoreDentroIlTesto());
    offri(Zona::DalCursore, CursoreDentroIlTesto());
    offri(Zona::TuttiITesti, testi.NumeroTesti() > 1 && !richiesta.soloQuestoTesto);

    return MenuDaFile(richiesta.perParagrafi ? "SELPARAG" : "SELZONA",
                      {.titolo = "zona " + richiesta.nome, .scelta = richiesta.scelta, .marche = marche});
}

int VoceDellaZona(Zona zona)
{
    return zone.Posto(zona);
}

std::optional<Zona> ZonaDellaVoce(int voce)
{
    return zone.AzioneA(voce);
}

UnitaEstratta TestoUnita(int posizione, Unita unita, Direzione direzione, Margini margini)
{
    const std::string_view testo = bufferUnita ? std::string_view(*bufferUnita) : std::string_view();
    const UnitaTrovata trovata = LimitiUnita(testo, posizione, unita, direzione, margini);
    const auto [inizio, fine] = trovata.limiti;
    // Without a buffer the search runs on an empty text and also ends here, with an empty unit and
    // an offset of 1.
    if (inizio == 0 || fine < inizio)
        return {.posizione = trovata.posizione};
    // Position 5 in a unit from 3 to 9 has offset 3. Position 0 gets 1, as the subtraction would
    // give 0 for a unit that starts at 1.
    return {.testo = EstraiDaBuffer(testo, inizio, fine - inizio + 1),
            .posizione = trovata.posizione,
            .scostamento = trovata.posizione == 0 ? 1 : trovata.posizione - inizio + 1};
}

int ChiediCaratteriRiga()
{
    const int attuale = testi.Corrente().larghezzaRiga;
    // Without a stored width it proposes one column less than the screen, 79 for 80. Esc still
    // returns the stored value, which may then be 0.
    Campo campo{.descrittore = {3, tipoCampo::numero, "Nùmero màssimo di caràtteri per riga"_it},
                .valore = std::to_string(attuale > 0 ? attuale : config.colonneSchermo - 1),
                .storico = "CARRIGA"};
    for (;;) {
        const EsitoCampo esito = agganciDialoghi.ChiediCampo(campo);
        if (esito.tasto.Annullato())
            return attuale;
        if (const int larghezza = ValoreNumerico(esito.valore); larghezza > 0)
            return larghezza;
        MessaggioErrore("Errore: immettere un numero maggiore di zero.");
        // A refused entry goes back into the field, to be corrected rather than typed again.
        campo.valore = esito.valore;
    }
}

} // namespace zelto
