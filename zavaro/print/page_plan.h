// Where the text of one job goes on the sheet, and the PCL 5 commands that tell the printer so.
#pragma once

#include "lib/text/attributes.h"
#include "zavaro/print/settings.h"

#include <optional>

namespace zelto::zavaro {

struct PianoPagina {
    ImpostazioniZavaro impostazioni; // with the margins and the lines of this job
    bool bollo = false;
    int colonneMassime = 0;
    int larghezzaTesto = 0; // what the text's lines must be; maiACapo leaves them alone
    int righeVuote = 0;     // between the page number and the text
    int righeFoglio = 0;    // after which the printer takes the next sheet

    int Colonne() const { return impostazioni.margineDestro - impostazioni.margineSinistro; }
    bool NumeroInAlto() const;
    bool NumeroInBasso() const;
};

// The lines that fit between a top margin and a bottom one.
int RigheTraIMargini(const ImpostazioniZavaro& impostazioni, int superiore, double inferiore);

// For a text of that width. Nothing when the margins leave no room.
std::optional<PianoPagina> PianificaPagina(const ImpostazioniZavaro& impostazioni, int larghezzaRiga);
PianoPagina PianificaBollo(ImpostazioniZavaro impostazioni);

namespace pcl {

// All that a job begins with.
std::string Intestazione(const PianoPagina& piano);

std::string Margini(const PianoPagina& piano);

// Starts a page of stamped paper afresh, upside down if it is an even one.
std::string GiraFoglio(int numeroPagina);

// What takes the printer from some attributes to others.
std::string CambioAttributi(Attributi prima, Attributi dopo);

} // namespace pcl

} // namespace zelto::zavaro
