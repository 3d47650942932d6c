#include "zavaro/print/paginator.h"

#include "lib/frame/windows.h"
#include "lib/text/layout.h"

#include <algorithm>
#include <utility>

namespace zelto::zavaro {
namespace {

constexpr int rientroRigheLunghe = 5;

bool RestaDelTesto(std::string_view resto)
{
    const auto* trovato = std::ranges::find_if(resto, [](char carattere) {
        return Contiene("\r\n\f", carattere) || (carattere != ' ' && Stampabile(carattere));
    });
    return trovato != resto.end() && Stampabile(*trovato);
}

} // namespace

Impaginatore::Impaginatore(const PianoPagina& piano, bool anteprima, SceltaRigheLunghe chiedi)
    : piano_(piano), anteprima_(anteprima), chiedi_(std::move(chiedi)),
      numeroPagina_(piano.impostazioni.paginaIniziale)
{
    Comanda(pcl::Intestazione(piano_));
    if (piano_.NumeroInAlto())
        ApriPagina();
}

void Impaginatore::ImpostaAttributi(Attributi attributi)
{
    Comanda(pcl::CambioAttributi(std::exchange(statoAttributi_, attributi), attributi));
}

bool Impaginatore::Aggiungi(std::string_view testo)
{
    for (; !testo.empty(); testo.remove_prefix(1)) {
        switch (const char carattere = testo.front()) {
        case codiceTesto::grassetto:
        case codiceTesto::sottolineato:
        case codiceTesto::corsivo:
            ImpostaAttributi(AttributiZavaro(statoAttributi_, carattere));
            break;
        case codiceTesto::nota:
        case '\xFF':
            break;
        case codiceTesto::collegamento:
        case codiceTesto::doppiaBattuta:
        case codiceTesto::apice:
        case codiceTesto::pedice:
        case '\r':
            ApriPagina();
            byte_ += carattere;
            ritornoFatto_ = ritornoFatto_ || carattere == '\r';
            break;
        case '\n':
            ChiudiRiga();
            break;
        case '\f':
            // A page that filled up has gone already: this break would leave a sheet with only its number.
            if (!std::exchange(appenaRiempita_, false)) {
                SaltaPagina();
                ChiudiPagina();
            }
            break;
        default:
            if (!Scrivi(testo))
                return false;
        }
    }
    return true;
}

void Impaginatore::Concludi()
{
    // The spooler of Windows holds back a page that has no line of text.
    if (RilevaWindows() != Windows::Assente) {
        ApriPagina();
        byte_ += std::string(piano_.Colonne(), ' ') + aCapo;
        ++righeZavarote_;
    }
    if (paginaAperta_)
        SaltaPagina();
}

std::string Impaginatore::Preleva()
{
    return std::exchange(byte_, {});
}

void Impaginatore::Comanda(std::string_view comandi)
{
    if (!anteprima_)
        byte_ += comandi;
}

// The first byte of what is left of the text.
bool Impaginatore::Scrivi(std::string_view resto)
{
    if (colonna_ == piano_.Colonne() && RestaDelTesto(resto) && !SpezzaRiga())
        return false;
    ApriPagina();
    byte_ += resto.front();
    ritornoFatto_ = false;
    ++colonna_;
    return true;
}

bool Impaginatore::SpezzaRiga()
{
    if (!sceltaRigheLunghe_)
        sceltaRigheLunghe_ = chiedi_();
    if (!sceltaRigheLunghe_ || sceltaRigheLunghe_ == RigheLunghe::Tronca)
        return sceltaRigheLunghe_.has_value(); // the printer's own margin cuts the line

    ChiudiRiga();
    if (sceltaRigheLunghe_ == RigheLunghe::ACapoConRientro && rientroRigheLunghe < piano_.Colonne()) {
        ApriPagina();
        byte_.append(rientroRigheLunghe, ' ');
        colonna_ = rientroRigheLunghe;
    }
    return true;
}

// The printer leaves a full page by itself. At a lone LF it would keep its column, and print a staircase.
void Impaginatore::ChiudiRiga()
{
    ApriPagina();
    byte_ += std::exchange(ritornoFatto_, false) ? "\n" : aCapo;
    colonna_ = 0;
    if (++righeZavarote_ < piano_.impostazioni.righePagina)
        return;
    if (piano_.NumeroInBasso()) {
        RigheVuote(piano_.righeVuote);
        RigaDelNumero();
    }
    saltoInSospeso_ = anteprima_;
    ChiudiPagina();
    appenaRiempita_ = true;
}

void Impaginatore::RigheVuote(int quante)
{
    for (; quante > 0; --quante, ++righeZavarote_)
        byte_ += aCapo;
}

void Impaginatore::RigaDelNumero()
{
    const std::string numero = std::to_string(numeroPagina_);
    const int libere = std::max(piano_.Colonne() - Lunghezza(numero), 0);
    const Numerazione posto = piano_.impostazioni.numerazione;
    if (posto == Numerazione::AltoDestra || posto == Numerazione::BassoDestra)
        byte_.append(libere, ' ');
    else if (posto == Numerazione::AltoCentro || posto == Numerazione::BassoCentro)
        byte_.append(Arrotonda(libere / 2.0), ' ');
    byte_ += numero + aCapo;
    ++righeZavarote_;
}

void Impaginatore::ApriPagina()
{
    if (std::exchange(paginaAperta_, true))
        return;
    appenaRiempita_ = false;
    if (std::exchange(saltoInSospeso_, false))
        byte_ += '\f';
    if (piano_.NumeroInAlto()) {
        RigaDelNumero();
        RigheVuote(piano_.righeVuote);
    }
}

// Ends a page that is not full.
void Impaginatore::SaltaPagina()
{
    ApriPagina();
    if (piano_.NumeroInBasso()) {
        // The number stands on the sheet's last line, as on a full page; its line end ejects the sheet, so no
        // form feed follows it.
        RigheVuote(std::max(piano_.righeFoglio - 1 - righeZavarote_, colonna_ > 0 ? 1 : 0));
        RigaDelNumero();
    }
    if (anteprima_ || righeZavarote_ < piano_.righeFoglio)
        byte_ += '\f';
}

void Impaginatore::ChiudiPagina()
{
    ++numeroPagina_;
    righeZavarote_ = colonna_ = 0;
    paginaAperta_ = false;

    ImpostazioniZavaro& impostazioni = piano_.impostazioni;
    if (piano_.bollo) {
        if (impostazioni.modoBollo == ModoBollo::PariCapovolte)
            Comanda(pcl::GiraFoglio(numeroPagina_) + pcl::CambioAttributi(0, statoAttributi_));
        const int sinistro = impostazioni.margineSinistro;
        impostazioni.margineSinistro = piano_.colonneMassime - impostazioni.margineDestro;
        impostazioni.margineDestro = piano_.colonneMassime - sinistro;
    }
    Comanda(pcl::Margini(piano_) + '\r');
}

} // namespace zelto::zavaro
