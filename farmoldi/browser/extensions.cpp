#include "farmoldi/browser/extensions.h"

#include "farmoldi/names/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/menu/menu.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

#include <map>

namespace zelto::farmoldi {

namespace {

std::string EstensioneDi(std::string_view nome)
{
    const std::string estensione(Estensione(NomeDaIncolonnato(nome)));
    return estensione.empty() ? "Vuota" : estensione;
}

std::string Descrivi(const std::vector<std::string>& nomi)
{
    if (nomi.size() == 1)
        return nomi.front();
    const std::string quanti = NumeroConSegno(std::ssize(nomi)) + " ≡file"_it;
    return nomi.size() == 2 ? quanti + ": " + nomi.front() + ". " + nomi.back() : quanti;
}

} // namespace

bool EstensioniScelte::Comprende(std::string_view nome) const
{
    return estensioni.contains(EstensioneDi(nome));
}

std::string EstensioniScelte::Frase() const
{
    std::string elenco;
    for (const std::string& estensione : estensioni)
        elenco += (elenco.empty() ? "" : ";") + estensione;
    return (estensioni.size() > 1 ? "estensioni: " : "estensione: ") + elenco;
}

std::optional<EstensioniScelte> MenuEstensioni(const Elenco& elenco)
{
    Parla("Estensioni disponìbili:"_it);
    std::map<std::string, std::vector<std::string>> nomiPerEstensione;
    for (const VoceCartella& voce : elenco.file)
        nomiPerEstensione[EstensioneDi(voce.nome)].push_back(NomeDaIncolonnato(voce.nome));

    Menu menu = {.titolo = "estensioni di ≡file disponìbili in "_it + PercorsoParlato({}, elenco.cartella),
                 .modo = ModoMenu::Multipla};
    for (const auto& [estensione, nomi] : nomiPerEstensione)
        menu.voci.push_back(estensione + "␂"_it + Descrivi(nomi));
    const EsitoMenu esito = SceltaMenu(menu);
    if (!esito.tasto.Confermato())
        return std::nullopt;

    EstensioniScelte scelte;
    int indice = 0;
    for (const auto& [estensione, nomi] : nomiPerEstensione) {
        if (esito.marche.DellaVoce(++indice) == Marca::Scelta)
            scelte.estensioni.insert(estensione);
    }
    if (!scelte.estensioni.empty())
        return scelte;
    Parla("Nessun ≡file ha "_it + scelte.Frase() + '.');
    return std::nullopt;
}

} // namespace zelto::farmoldi
