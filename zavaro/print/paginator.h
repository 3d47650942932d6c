// Turns a text into the bytes of its printed pages: attributes, lines too long for the margins, page numbers.
// A preview is the same pages without the printer's commands, and with form feeds between them.
#pragma once

#include "zavaro/print/page_plan.h"

#include <functional>

namespace zelto::zavaro {

// In the order of the menu that asks.
enum class RigheLunghe { ACapo = 1, ACapoConRientro, Tronca };

class Impaginatore {
public:
    // Asked at the first line that is too long; nothing gives the job up.
    using SceltaRigheLunghe = std::function<std::optional<RigheLunghe>()>;

    Impaginatore(const PianoPagina& piano, bool anteprima, SceltaRigheLunghe chiedi);

    void ImpostaAttributi(Attributi attributi);

    // False when the job was given up.
    [[nodiscard]] bool Aggiungi(std::string_view testo);

    // Ejects the last page.
    void Concludi();

    // The bytes made since the last call.
    std::string Preleva();

private:
    void Comanda(std::string_view comandi);
    bool Scrivi(std::string_view resto);
    bool SpezzaRiga();
    void ChiudiRiga();
    void RigheVuote(int quante);
    void RigaDelNumero();
    void ApriPagina();
    void SaltaPagina();
    void ChiudiPagina();

    PianoPagina piano_;
    bool anteprima_;
    SceltaRigheLunghe chiedi_;
    std::optional<RigheLunghe> sceltaRigheLunghe_;

    std::string byte_;
    Attributi statoAttributi_ = 0;
    int numeroPagina_;
    int righeZavarote_ = 0;     // on this page
    int colonna_ = 0;           // from the left margin
    bool ritornoFatto_ = false; // a CR has come since the line's last character

    // A page opens with its first byte, so that no job ends on a sheet that holds only a number.
    bool paginaAperta_ = false;
    bool saltoInSospeso_ = false;
    bool appenaRiempita_ = false; // the last page ended full, and the next one has not opened yet
};

} // namespace zelto::zavaro
