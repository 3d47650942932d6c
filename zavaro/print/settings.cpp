#include "zavaro/print/settings.h"

#include "lib/files/file_helpers.h"
#include "lib/files/stored_values.h"
#include "lib/frame/folders.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zelto::zavaro {
namespace {

struct Foglio {
    double larghezza;
    double lunghezza;
};

// By Carta.
constexpr Foglio fogli[] = {{21, 29.7},      {21.59, 27.94},   {21.59, 35.56}, {18.415, 25.4},
                            {9.8425, 19.05}, {10.6045, 24.13}, {11, 22},       {16.2, 22.9}};

// By line spacing.
constexpr int righeA4Verticale[] = {10, 21, 32, 43, 64, 128, 128, 171, 256, 512};
constexpr int righeA4Orizzontale[] = {7, 14, 22, 29, 43, 58, 87, 116, 174, 348};
constexpr int colonneA4Verticale = 78;
constexpr int colonneA4Orizzontale = 113;
constexpr int righeAltriFogli = 128;

std::string FileImpostazioni()
{
    return FileDati("ZAVARO.CFG");
}

class LetturaImpostazioni {
public:
    explicit LetturaImpostazioni(std::string_view contenuto)
    {
        std::string riga(contenuto);
        std::ranges::replace_if(riga, Bianco, ' ');
        valori_ = Dividi(RiduciSpazi(riga), ' ');
    }

    ImpostazioniZavaro Svolgi()
    {
        constexpr int massimo = std::numeric_limits<std::int16_t>::max();

        Leggi(lette_.copieZavaro, 1, massimo);
        Leggi(lette_.orientamento, Orientamento::Verticale, Orientamento::Orizzontale);
        Leggi(lette_.righePagina, 0, massimo);
        Leggi(lette_.righePollice, interlinee.front(), interlinee.back());
        if (std::ranges::count(interlinee, lette_.righePollice) == 0)
            Danno();
        Leggi(lette_.alimentazione, Alimentazione::Automatica, Alimentazione::Manuale);
        Leggi(lette_.formatoCarta, Carta::A4, Carta::C5);
        Leggi(lette_.tipoCarattere, Carattere::Courier, Carattere::Univers);
        Leggi(lette_.stileCarattere, Stile::Normale, Stile::CondensatoGrassettoCorsivo);
        Leggi(lette_.modoBollo, ModoBollo::SempreDritte, ModoBollo::PariCapovolte);
        if (!Finiti()) {
            Leggi(lette_.margineSuperiore, 0, massimo);
            Leggi<float>(lette_.margineInferiore, 0, massimo);
            Leggi(lette_.margineSinistro, 0, massimo);
            Leggi(lette_.margineDestro, 0, massimo);
        }
        if (!Finiti()) {
            Leggi(lette_.numerazione, Numerazione::Nessuna, Numerazione::BassoSinistra);
            Leggi(lette_.paginaIniziale, -paginaMassima, paginaMassima);
        }
        return lette_;
    }

private:
    static constexpr int paginaMassima = 9'999'999;

    bool Finiti() const { return letti_ == valori_.size(); }

    template <class T>
    void Leggi(T& campo, T minimo, T massimo)
    {
        const std::string testo = Finiti() ? "" : valori_[letti_++];
        std::conditional_t<std::is_floating_point_v<T>, T, int> numero{};
        const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), numero);
        const bool letto = errore == std::errc() && fine == testo.data() + testo.size();
        if (const std::optional<T> valore = ValoreTra(numero, minimo, massimo); letto && valore)
            campo = *valore;
        else
            Danno();
    }

    // The printer's own settings start afresh; the others stay as they were read.
    void Danno()
    {
        lette_ = {.modoBollo = lette_.modoBollo,
                  .margineSuperiore = lette_.margineSuperiore,
                  .margineInferiore = lette_.margineInferiore,
                  .margineSinistro = lette_.margineSinistro,
                  .margineDestro = lette_.margineDestro,
                  .numerazione = lette_.numerazione};
    }

    std::vector<std::string> valori_;
    std::size_t letti_ = 0;
    ImpostazioniZavaro lette_;
};

std::string Numeri(auto... valori)
{
    return ((NumeroConSegno(static_cast<int>(valori)) + ' ') + ...);
}

} // namespace

Pagina CalcolaPagina(const ImpostazioniZavaro& impostazioni)
{
    const bool verticale = impostazioni.orientamento == Orientamento::Verticale;
    const auto [corto, lungo] = fogli[static_cast<int>(impostazioni.formatoCarta) - 1];
    Pagina pagina{.larghezzaPagina = verticale ? corto : lungo, .lunghezzaPagina = verticale ? lungo : corto};
    if (impostazioni.formatoCarta == Carta::A4) {
        const auto interlinea = std::ranges::find(interlinee, impostazioni.righePollice) - interlinee.begin();
        pagina.righeMassime = (verticale ? righeA4Verticale : righeA4Orizzontale)[interlinea];
        pagina.colonneMassime = verticale ? colonneA4Verticale : colonneA4Orizzontale;
    } else {
        pagina.righeMassime = righeAltriFogli;
        pagina.colonneMassime = Arrotonda((pagina.larghezzaPagina - 2 * bordo) / larghezzaColonna);
    }
    return pagina;
}

std::string Decimale(double valore)
{
    std::array<char, 64> cifre{};
    std::string testo(
        cifre.data(),
        std::to_chars(cifre.begin(), cifre.end(), static_cast<float>(valore), std::chars_format::fixed).ptr);
    return testo.starts_with("0.") ? testo.substr(1) : testo;
}

ImpostazioniZavaro DecodificaImpostazioni(std::string_view contenuto)
{
    return LetturaImpostazioni(contenuto).Svolgi();
}

std::string CodificaImpostazioni(const ImpostazioniZavaro& impostazioni)
{
    constexpr int zonaDiStampa = 14;

    const ImpostazioniZavaro& i = impostazioni;
    const std::string stampante =
        Numeri(i.copieZavaro, i.orientamento, i.righePagina, i.righePollice, i.alimentazione, i.formatoCarta,
               i.tipoCarattere, i.stileCarattere, i.modoBollo);
    const std::string margini = Numeri(i.margineSuperiore) + ' ' + Decimale(i.margineInferiore) + ' ' +
                                Numeri(i.margineSinistro, i.margineDestro);
    const std::string numeri = Adatta(Numeri(i.numerazione), zonaDiStampa) + Numeri(i.paginaIniziale);
    return stampante + aCapo + margini + aCapo + numeri + aCapo;
}

ImpostazioniZavaro LeggiConfigZavaro()
{
    return DecodificaImpostazioni(platform::ReadFile(FileImpostazioni()).ValueOr({}));
}

void SalvaConfigZavaro(const ImpostazioniZavaro& impostazioni)
{
    SalvaDati(FileImpostazioni(), CodificaImpostazioni(impostazioni));
}

} // namespace zelto::zavaro
