#include "zavaro/print/print_job.h"

#include "lib/frame/scoped_value.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/wordstar.h"
#include "lib/text/zone.h"
#include "zavaro/print/choice.h"
#include "zavaro/print/configuration.h"
#include "zavaro/print/output.h"
#include "zavaro/print/paginator.h"
#include "zavaro/store/edit_options.h"
#include "zavaro/store/loading.h"

namespace zelto::zavaro {
namespace {

enum class VoceStampa { Configura, Testo, Blocco, Bollo };

struct Stampa {
    PianoPagina piano;
    bool soloBlocco = false;
    bool anteprima = false;
    bool daFormattare = false;
};

TabellaMenu<VoceStampa> VociStampa(TipoStampa tipo)
{
    const std::string stampa = (tipo == TipoStampa::Anteprima ? "anteprìma di "_it : ""_it) + "stàmpa"_it;
    const bool conBlocco = TestoDellaZona() == testi.testoCorrente;
    const VoceMenu configura = "Configuraziòne "_it + stampa;
    const VoceMenu blocco =
        conBlocco ? "Esecuziòne stampa, del blocco␂Esecuziòne della stampa del solo blocco, marcato "
                    "nel testo, con le caratteristiche definite nell'ultima configuraziòne"_it
                  : ""_it;
    if (tipo == TipoStampa::Blocco)
        return {{configura, VoceStampa::Configura}, {"", VoceStampa::Testo}, {blocco, VoceStampa::Blocco}};

    const std::string descrizione = "␂Esecuziòne della "_it + stampa + " del testo, ";
    return {{configura, VoceStampa::Configura},
            {"Esecuziòne "_it + stampa + (conBlocco ? ", intèro testo"_it : ""_it) + descrizione +
                 "con le caratterìstiche definite nell'ùltima configuraziòne"_it,
             VoceStampa::Testo},
            {blocco, VoceStampa::Blocco},
            {stampa + " uso bollo" + descrizione + "su carta uso bollo", VoceStampa::Bollo}};
}

Menu MenuStampa(TipoStampa tipo, const TabellaMenu<VoceStampa>& voci)
{
    const std::string stampa = (tipo == TipoStampa::Anteprima ? "anteprìma di "_it : ""_it) + "stàmpa"_it;
    if (tipo == TipoStampa::Blocco)
        return {.titolo = ConTitolo("Stampa di un blocco, dal testo: "), .voci = voci.Voci()};
    return {
        .titolo = ConTitolo(stampa + " del testo: "),
        .voci = voci.Voci(),
        .funzioniLocali = {{{CodiceTasto::F5,
                             "Configuraziòne uso bollo␂Scèlta del modo di inserimento del foglio, uso bollo, "
                             "nella stampante, per la stampa uso bollo"_it}}}};
}

// Nothing after Esc.
std::optional<Stampa> ScegliStampa(TipoStampa tipo)
{
    const bool anteprima = tipo == TipoStampa::Anteprima;
    ImpostazioniZavaro impostazioni = LeggiConfigZavaro();
    const TabellaMenu<VoceStampa> voci = VociStampa(tipo);
    for (Menu menu = MenuStampa(tipo, voci);;) {
        Tono1();
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return std::nullopt;

        menu.scelta = esito.scelta;
        const auto voce = voci.AzioneA(esito.scelta);
        if (!esito.tasto.Confermato()) {
            ConfiguraBollo(impostazioni);
        } else if (voce == VoceStampa::Configura) {
            ConfiguraZavaro(impostazioni, anteprima);
            const auto seguente =
                std::find_if(menu.voci.begin() + 1, menu.voci.end(), std::not_fn(&VoceMenu::Vuota));
            menu.scelta = seguente == menu.voci.end() ? menu.scelta
                                                      : static_cast<int>(seguente - menu.voci.begin()) + 1;
        } else if (voce == VoceStampa::Bollo) {
            return Stampa{.piano = PianificaBollo(impostazioni), .anteprima = anteprima};
        } else if (const auto piano = PianificaPagina(impostazioni, testi.Corrente().larghezzaRiga)) {
            return Stampa{.piano = *piano, .soloBlocco = voce == VoceStampa::Blocco, .anteprima = anteprima};
        } else {
            MessaggioErrore("Erròre. I màrgini non làsciano spàzio per il testo."_it);
            menu.scelta = voci.Posto(VoceStampa::Configura);
        }
    }
}

std::optional<RigheLunghe> ChiediRigheLunghe()
{
    SegnaleErrore();
    RigheLunghe righe = RigheLunghe::ACapo;
    const bool scelta =
        Scegli<RigheLunghe>({.titolo = "Alcune righe del testo, sono più lunghe della larghezza della "
                                       "stampa␀soluzioni per righe troppo lunghe"_it},
                            {{"Andàre a capo, senza riéntro"_it, RigheLunghe::ACapo},
                             {"Andàre a capo, con riéntro"_it, RigheLunghe::ACapoConRientro},
                             {"Troncàre le righe"_it, RigheLunghe::Tronca}},
                            righe);
    return scelta ? std::optional(righe) : std::nullopt;
}

std::optional<Paragrafo> ParagrafoDaStampare(Scorrimento& lettura, int numero, const Stampa& stampa)
{
    std::optional<Paragrafo> paragrafo = lettura.Carica(numero);
    if (paragrafo && ConComandiPunto(paragrafo->tipo)) {
        paragrafo->testo = TogliComandiPunto(paragrafo->testo, paragrafo->posizioni);
        paragrafo->tipo = TipoTesto::Ascii;
    }
    if (paragrafo && stampa.daFormattare)
        FormattaParagrafo(*paragrafo, opzioneFormato::completa);
    return paragrafo;
}

Limiti ParteDaStampare(const Paragrafo& paragrafo, const Stampa& stampa)
{
    const int inizio = stampa.soloBlocco ? paragrafo.posizioni[posto::inizioBlocco] : 0;
    const int fine = stampa.soloBlocco ? paragrafo.posizioni[posto::fineBlocco] : 0;
    return {std::max(inizio, 1), fine > 0 ? fine : Lunghezza(paragrafo.testo)};
}

// Whether every byte went out.
bool StampaParagrafi(const Stampa& stampa, UscitaStampa& uscita)
{
    const int quanti = testi.Corrente().numeroParagrafi;
    const int primo = stampa.soloBlocco ? ParagrafoDi(testi.marcheBlocco.inizio.posizione) : 1;
    const int ultimo =
        stampa.soloBlocco ? std::min(ParagrafoDi(testi.marcheBlocco.fine.posizione), quanti) : quanti;

    Impaginatore pagine(stampa.piano, stampa.anteprima, ChiediRigheLunghe);
    if (!uscita.InviaZavaronte(pagine.Preleva()))
        return false;
    Parla("Stampa in corso, attèndere,"_it);

    Scorrimento lettura;
    for (int numero = primo; numero <= ultimo; ++numero) {
        const std::optional<Paragrafo> paragrafo = ParagrafoDaStampare(lettura, numero, stampa);
        if (!paragrafo)
            return false;
        const auto [inizio, fine] = ParteDaStampare(*paragrafo, stampa);
        if (numero == primo)
            pagine.ImpostaAttributi(StatoAttributi(*paragrafo, inizio));
        if (!pagine.Aggiungi(Tratto(paragrafo->testo, inizio, fine)) ||
            !uscita.InviaZavaronte(pagine.Preleva()) ||
            !uscita.Avanza(numero - primo + 1, ultimo - primo + 1))
            return false;
    }
    pagine.Concludi();
    return uscita.InviaZavaronte(pagine.Preleva());
}

} // namespace

bool ZavaroTesto(TipoStampa tipo)
{
    std::optional<Stampa> stampa = ScegliStampa(tipo);
    if (!stampa)
        return false;

    int& larghezza = testi.Corrente().larghezzaRiga;
    stampa->daFormattare = larghezza != stampa->piano.larghezzaTesto;
    const ValoreTemporaneo perLaStampa(larghezza, stampa->piano.larghezzaTesto);
    if (stampa->daFormattare && !OpzioniParagrafo(opzioneFormato::completa, stampa->piano.colonneMassime))
        return false;
    stampa->piano.larghezzaTesto = larghezza;

    UscitaStampa uscita;
    const bool finita = uscita.Apri(stampa->anteprima) && StampaParagrafi(*stampa, uscita);
    const bool anteprimaPronta = uscita.ChiudiAnteprima();
    return stampa->anteprima ? anteprimaPronta : finita;
}

} // namespace zelto::zavaro
