#include "farmoldi/browser/file_menu.h"

#include "farmoldi/browser/outside_programs.h"
#include "farmoldi/disk/drives.h"
#include "farmoldi/names/paths.h"
#include "lib/files/file_helpers.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/scoped_value.h"
#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/spoken_values.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <limits>

namespace zelto::farmoldi {

namespace {

constexpr Ordinamento ordinamenti[] = {Ordinamento::Nome, Ordinamento::Lunghezza, Ordinamento::DataOra,
                                       Ordinamento::Estensione};

// F5 to F8.
CodiceTasto TastoDi(Ordinamento ordinamento)
{
    return static_cast<CodiceTasto>(Numero(CodiceTasto::F5) + static_cast<int>(ordinamento));
}

void DiciByte(std::string_view premessa, std::int64_t byte)
{
    FinestraParlata(premessa + NumeroFormattato(static_cast<double>(byte)));
}

class MenuElenco {
public:
    MenuElenco(Elenco& elenco, const RichiestaElenco& richiesta, Ordinamento& ordinamento)
        : elenco_(elenco), richiesta_(richiesta), ordinamento_(ordinamento)
    {
    }

    EsitoElenco Esegui()
    {
        if (Voci().empty() || !(DiscoCambiato(Unita()) ? Rileggi() : Prepara()))
            return {};
        for (;;) {
            const Tasto tasto = Mostra();
            if (tasto.Confermato())
                return Scelta();
            if (tasto == TastoCarattere('\\'))
                return {.cartella = Radice(Unita())};
            if (tasto == TastoCarattere('.'))
                return {.cartella = CartellaSuperiore(elenco_.cartella)};
            if (tasto.Annullato() || !Servi(tasto))
                return {};
        }
    }

private:
    bool DiCartelle() const { return richiesta_.modo == SceltaTra::Cartelle; }
    bool Multipla() const { return richiesta_.modo == SceltaTra::PiuFile; }
    char Unita() const { return elenco_.cartella.front(); }
    farmoldi::Voci& Voci() const { return DiCartelle() ? elenco_.cartelle : elenco_.file; }
    std::string PercorsoCorrente() const
    {
        return PercorsoCompleto(elenco_.cartella, ElementoElenco(Voci(), scelta_).nome);
    }

    // Whether there is anything to show.
    bool Prepara()
    {
        marche_ = {};
        for (const VoceCartella& voce : Voci())
            marche_.Aggiungi(!richiesta_.elencata || richiesta_.elencata(voce.nome) ? Marca::Libera
                                                                                    : Marca::Assente);
        byteContati_ = false;
        Ordina(ordinamento_);
        return marche_.Contiene(Marca::Libera);
    }

    bool Rileggi()
    {
        auto riletto = LeggiCartella(elenco_.cartella, elenco_.filtro);
        if (!riletto)
            return false;
        elenco_ = std::move(*riletto);
        return Prepara();
    }

    void Ordina(Ordinamento ordinamento)
    {
        if (DiCartelle() && ordinamento == Ordinamento::Lunghezza && !std::exchange(byteContati_, true)) {
            AvvisoAttendere();
            for (VoceCartella& voce : Voci())
                ImpostaDimensione(voce, ContaByte(PercorsoCompleto(elenco_.cartella, voce.nome)));
        }
        const bool ordinate = OrdinaLista(ordinamento, Voci(), marche_);
        if (ordinate)
            ordinamento_ = ordinamento;
        perNome_ = ordinate && ordinamento == Ordinamento::Nome;
        scelta_ = VoceIniziale();
    }

    int VoceIniziale() const
    {
        if (Multipla())
            return marche_.Prima(Marca::Scelta);
        const std::string nome = NomeIncolonnato(richiesta_.nome);
        const auto voce =
            std::ranges::find_if(Voci(), [&](const VoceCartella& v) { return v.nome.starts_with(nome); });
        return voce == Voci().end() ? 0 : static_cast<int>(voce - Voci().begin()) + 1;
    }

    std::string Descrivi(Ordinamento ordinamento) const
    {
        constexpr std::string_view criteri[] = {"nome", "lunghezza", "data e ora", "estensione"};
        const bool totali = DiCartelle() && ordinamento == Ordinamento::Lunghezza;
        return " ordinamento per " + (totali ? "≡byte totàli"_it : criteri[static_cast<int>(ordinamento)]);
    }

    FunzioniLocali Funzioni() const
    {
        std::vector<FunzioneLocale> voci;
        if (DiCartelle()) {
            voci.emplace_back(
                CodiceTasto::F4,
                "≡byte totàli␂Legge il numero totale di ≡byte occupati dai ≡file contenuti della "
                "cartèlla e in tutte le sue eventuàli sottocartèlle"_it);
        }
        if (Voci().size() > 1) {
            for (const Ordinamento ordinamento : ordinamenti)
                voci.emplace_back(Tasto{TastoDi(ordinamento)}, Descrivi(ordinamento));
        }
        if (!DiCartelle() && !DentroUnCompresso(elenco_.cartella) && GestioneFileAmmessa())
            voci.emplace_back(CodiceTasto::F9, "gestione ≡file"_it);
        if (Multipla())
            voci.emplace_back(CodiceTasto::F10, "≡Byte totali selezionàti"_it);
        if (!DiCartelle())
            voci.emplace_back(TastoAlt('B'), "≡Byte totali dei ≡file elencàti"_it);
        if (!AllaRadice(elenco_.cartella) && !richiesta_.cartellaFissa) {
            voci.emplace_back(TastoCarattere('\\'),
                              "cartèlla radice del "_it + DescriviArchivio(elenco_.cartella));
            voci.emplace_back(TastoCarattere('.'), "cartèlla precedente"_it);
        }
        if (DiscoRimovibile(Unita()) && !DentroUnCompresso(elenco_.cartella))
            voci.emplace_back(TastoCtrl('R'), "Rilettura disco, dopo sostituzione");
        voci.emplace_back(TastoCtrl('V'), "Controllo antivirus del disco: "_it + Unita());
        return {voci};
    }

    Tasto Mostra()
    {
        const ValoreTemporaneo vista(vociInVista, std::span<const VoceCartella>(Voci()));
        EsitoMenu esito = SceltaMenu({
            .titolo = richiesta_.titolo + (Voci().size() > 1 ? Descrivi(ordinamento_) : ""),
            .numeroVoci = static_cast<int>(Voci().size()),
            .scelta = scelta_,
            .marche = marche_,
            .modo = Multipla() ? ModoMenu::Multipla : ModoMenu::Scelta,
            .tipo = TipoLista::ConDettagli,
            .funzioniLocali = Funzioni(),
            .misura = {.larghezza = larghezzaNome, .ordinate = perNome_},
        });
        scelta_ = esito.scelta;
        marche_ = std::move(esito.marche);
        return esito.tasto;
    }

    EsitoElenco Scelta() const
    {
        if (DiCartelle())
            return {.cartella = PercorsoCorrente()};
        return {.file = Multipla() ? ElencoSelezionati(elenco_, SostituisciCarattere(marche_))
                                   : PercorsoCorrente()};
    }

    std::int64_t ByteDeiFile(std::initializer_list<Marca> marche) const
    {
        std::int64_t totale = 0;
        for (int indice = 1; indice <= std::ssize(Voci()); ++indice) {
            if (std::ranges::count(marche, marche_.DellaVoce(indice)) > 0)
                totale += ElementoElenco(Voci(), indice).dimensione;
        }
        return totale;
    }

    std::int64_t ByteDellaCartella() const
    {
        const int noti = ElementoElenco(Voci(), scelta_).dimensione;
        return noti > 0 && noti < std::numeric_limits<int>::max() ? noti : ContaByte(PercorsoCorrente());
    }

    // False when the list is no more.
    bool Servi(const Tasto& tasto)
    {
        for (const Ordinamento ordinamento : ordinamenti) {
            if (tasto == TastoDi(ordinamento))
                Ordina(ordinamento);
        }
        if (tasto == CodiceTasto::F4)
            DiciByte("≡Byte totali: "_it, ByteDellaCartella());
        else if (tasto == CodiceTasto::F9)
            ConsegnaFile(PercorsoCorrente());
        else if (tasto == CodiceTasto::F10)
            DiciByte("≡Byte totali selezionati: "_it, ByteDeiFile({Marca::Scelta}));
        else if (tasto == TastoAlt('B'))
            DiciByte("≡Byte: "_it, ByteDeiFile({Marca::Scelta, Marca::Libera}));
        else if (tasto == TastoCtrl('V'))
            ControlloAntivirus(Unita());

        const bool daRileggere =
            tasto == TastoCtrl('R') || (tasto == TastoCtrl('V') && DiscoCambiato(Unita()));
        return !daRileggere || Rileggi();
    }

    Elenco& elenco_;
    const RichiestaElenco& richiesta_;
    Ordinamento& ordinamento_;
    MarcheMenu marche_;
    int scelta_ = 0;
    bool perNome_ = false;
    bool byteContati_ = false;
};

} // namespace

EsitoElenco MenuFile(Elenco& elenco, const RichiestaElenco& richiesta, Ordinamento& ordinamento)
{
    return MenuElenco(elenco, richiesta, ordinamento).Esegui();
}

std::optional<std::string> ListaJolly(std::string_view cartella, std::string_view modello, bool multipla)
{
    const std::string jolly = NormalizzaJolly(modello);
    const auto corrisponde = [&](std::string_view nome) { return ConfrontaJolly(nome, jolly); };
    auto elenco = LeggiCartella(cartella);
    if (!elenco)
        return std::nullopt;
    if (std::ranges::none_of(elenco->file, corrisponde, &VoceCartella::nome)) {
        MessaggioErrore("Nessun ≡file corrisponde a: ≡≡"_it + NomeVisualizzato(cartella, jolly) + marcatore);
        return std::nullopt;
    }

    const RichiestaElenco richiesta = {
        .titolo = "≡file "_it + PercorsoParlato("in", cartella) + ", di tipo: " + jolly + '.',
        .modo = multipla ? SceltaTra::PiuFile : SceltaTra::UnFile,
        .elencata = corrisponde,
        .cartellaFissa = true,
    };
    Ordinamento ordinamento = Ordinamento::Nome;
    return MenuFile(*elenco, richiesta, ordinamento).file;
}

} // namespace zelto::farmoldi
