/*
 * Picks from a menu file's lines the items of one depth that the conditions allow. EstraiLivello
 * walks on from each starting line, follows the IF block through DopoIstruzione and leaves the
 * other lines to VoceDellaRiga. Each item comes with the index of the line after it, which serves
 * as a start when the next depth is asked for.
 */
#include "vuvoved/conditional_file.h"

#include "lib/text/strings.h"

namespace zelto::vuvoved {
namespace {

constexpr std::string_view segniDiConfronto = "<>=";

// Where the reading stands in an IF block. Blocks do not nest.
enum class Ramo { Fuori, Preso, InAttesa, Superato };

int Condizione(int numero, std::span<const int> condizioni)
{
    return numero >= 1 && numero <= std::ssize(condizioni) ? condizioni[numero - 1] : 0;
}

std::string Istruzione(std::string_view riga)
{
    // Levelling blanks and case here lets DopoIstruzione compare with exact words such as "END
    // IF".
    return Maiuscole(RiduciSpazi(Dopo(riga, '|')));
}

Ramo DopoIstruzione(Ramo ramo, std::string_view istruzione, std::span<const int> condizioni)
{
    const auto ramoValutato = [&] {
        return ValutaCondizione(Dopo(istruzione, ' '), condizioni) ? Ramo::Preso : Ramo::InAttesa;
    };
    if (istruzione.starts_with("IF "))
        return ramoValutato();
    // A later branch is evaluated only while none has been taken. With condition 1 at 3, IF 1 = 2
    // gives InAttesa, ELSEIF 1 = 3 gives Preso, and the ELSE after it gives Superato.
    if (istruzione.starts_with("ELSEIF "))
        return ramo == Ramo::InAttesa ? ramoValutato() : ramo == Ramo::Preso ? Ramo::Superato : ramo;
    if (istruzione == "ELSE")
        return ramo == Ramo::InAttesa ? Ramo::Preso : Ramo::Superato;
    return istruzione == "END IF" ? Ramo::Fuori : ramo;
}

// The item, if there is one, on a line from its level's column on.
std::optional<std::string> VoceDellaRiga(std::string_view riga, Ramo ramo, std::span<const int> condizioni)
{
    if (riga.starts_with('&') || riga.starts_with('%')) {
        const bool uguale =
            Condizione(ValoreNumerico(Tratto(riga, 2, 3)), condizioni) == ValoreNumerico(Tratto(riga, 4, 5));
        if (uguale == riga.starts_with('&'))
            return std::string(Tratto(riga, 6, Lunghezza(riga)));
    } else if (ramo == Ramo::Preso || (ramo == Ramo::Fuori && !riga.starts_with(' '))) {
        // Items in a taken branch may be indented, hence the trim; outside a block, deeper
        // indentation marks a sub-item instead.
        return RifilaSinistra(riga);
    }
    return std::nullopt;
}

} // namespace

bool ValutaCondizione(std::string_view espressione, std::span<const int> condizioni)
{
    const auto inizio = espressione.find_first_of(segniDiConfronto);
    if (inizio == std::string_view::npos)
        return false;
    const auto fine = espressione.find_last_of(segniDiConfronto) + 1;
    const std::string_view operatore = espressione.substr(inizio, fine - inizio);

    const int condizione = Condizione(ValoreNumerico(espressione.substr(0, inizio)), condizioni);
    const int valore = ValoreNumerico(espressione.substr(fine));
    // The operator holds when it contains the sign of the actual relation. For "2 >= 1" with
    // condition 2 at 3, the sign is '>', which ">=" contains; "<>" therefore means different.
    return Contiene(operatore, condizione < valore ? '<' : condizione > valore ? '>' : '=');
}

Livello EstraiLivello(std::span<const std::string> righe, std::span<const int> condizioni, int profondita,
                      std::span<const std::size_t> inizi)
{
    const std::size_t colonna = 2 * profondita;
    Livello livello;
    Ramo ramo = Ramo::Fuori;
    for (const std::size_t inizio : inizi) {
        bool altroRamoDelPadre = false;
        for (std::size_t numero = inizio; numero < righe.size(); ++numero) {
            const std::string_view intera = righe[numero];
            const std::size_t rientro = intera.find_first_not_of(' ');
            if (rientro < colonna) {
                // A line left of the column ends the sub-items, unless it continues or closes the
                // parent's IF block. After the parent's ELSE or ELSEIF, deeper lines belong to
                // another branch and are skipped until its END IF.
                const std::string istruzione = intera[rientro] == '|' ? Istruzione(intera) : std::string();
                if (!istruzione.starts_with("ELSE") && istruzione != "END IF")
                    break;
                altroRamoDelPadre = istruzione != "END IF";
                continue;
            }
            // A blank line gives npos, which is not below the column, so it is dropped here
            // without ending the level.
            if (rientro == std::string_view::npos || altroRamoDelPadre)
                continue;

            const std::string_view riga = intera.substr(colonna);
            if (riga.starts_with('|')) {
                ramo = DopoIstruzione(ramo, Istruzione(riga), condizioni);
            } else if (auto voce = VoceDellaRiga(riga, ramo, condizioni)) {
                livello.voci.push_back(std::move(*voce));
                livello.seguiti.push_back(numero + 1);
            } else if (riga.starts_with(' ') && ramo == Ramo::Fuori) {
                livello.conSottovoci = true;
            }
        }
    }
    return livello;
}

} // namespace zelto::vuvoved
