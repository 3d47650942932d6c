/*
 * Builds a larger number out of the significant digits of a typed one. The trailing zeros are
 * dropped, a menu offers that root at each length the field allows, and the chosen length decides
 * how many zeros come back. Item n of the menu stands for n + 1 digits, and the table of names,
 * the loop and the final result all rely on that offset.
 */
#include "vuvoved/zero_filling.h"

#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"

namespace zelto::vuvoved {
namespace {

// From two digits up.
constexpr std::string_view grandezze[] = {"Decìne"_it,
                                          "Centinàia"_it,
                                          "Migliàia"_it,
                                          "Decìne di migliàia"_it,
                                          "Centinàia di migliàia"_it,
                                          "Miliòni"_it,
                                          "Decìne di miliòni"_it,
                                          "Centinàia di miliòni"_it,
                                          "Miliàrdi"_it,
                                          "Decìne di miliàrdi"_it,
                                          "Centinàia di miliàrdi"_it};

// A count below the root's length would cut digits; that happens only in the texts of items marked
// absent.
std::string ConZeri(std::string radice, int cifre)
{
    radice.resize(cifre, '0');
    return radice;
}

} // namespace

std::string CompletaNumero(std::string_view numero, int lunghezza)
{
    std::string radice = Rifila(numero);
    // "1500" leaves "15". With nothing but zeros the search gives npos, which wraps to 0 when 1 is
    // added, so the whole string goes and the number is returned untouched.
    radice.erase(radice.find_last_not_of('0') + 1);
    if (radice.empty())
        return std::string(numero);

    // Eleven names, starting at two digits, reach twelve digits at most, even in a longer field.
    const int cifreMassime = std::min<int>(lunghezza, std::ssize(grandezze) + 1);
    if (Lunghezza(radice) >= cifreMassime) {
        MessaggioErrore("Non c'è posto per aggiùngere zeri."_it);
        return std::string(numero);
    }

    Parla("Aggiunta zeri per portare a:");
    const std::string memoria = FileDati("COMPLNUM.DAT");
    // The first size - 1 items would add no zero: for "15" the two-digit item is absent and the
    // first on offer is 150.
    Menu menu{.titolo = "aggiùnta zeri al nùmero: "_it + radice,
              .scelta = LettoreRighe::DaFile(memoria).Numero(),
              .marche = MarcheMenu(radice.size() - 1, Marca::Assente)};
    for (int cifre = 2; cifre <= cifreMassime; ++cifre)
        menu.voci.push_back(grandezze[cifre - 2] + "␂"_car + std::to_string(cifre) + " cifre, " +
                            ConZeri(radice, cifre));

    const EsitoMenu esito = SceltaMenu(menu);
    if (!esito.tasto.Confermato())
        return std::string(numero);
    // Only the item to open on next time is at stake.
    std::ignore = ScrittoreRighe().Numero(esito.scelta).Salva(memoria);
    // Item 3 means four digits, so "15" becomes "1500".
    return ConZeri(radice, esito.scelta + 1);
}

} // namespace zelto::vuvoved
