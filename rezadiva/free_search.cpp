#include "rezadiva/free_search.h"

#include "lib/text/strings.h"
#include "rezadiva/directory.h"
#include "rezadiva/words.h"

#include <algorithm>
#include <utility>

namespace zelto::rezadiva {
namespace {

// A street of another type wins only when it is better by more than this.
constexpr int vantaggioDelTipo = 3;

struct Candidata {
    int posizione = 0;
    int punti = 0;
};

struct Migliori {
    Candidata delTipo;
    Candidata altra;
};

int Punteggio(const std::vector<std::string>& cercate, std::string_view nome)
{
    const std::vector<std::string> parole = ParoleDelNome(nome);
    int punti = 0;
    for (const std::string& cercata : cercate) {
        std::ptrdiff_t comuni = 0;
        for (const std::string& parola : parole)
            comuni = std::max(comuni, std::ranges::mismatch(cercata, parola).in1 - cercata.begin());
        punti += static_cast<int>(comuni);
    }
    return punti;
}

// Scores the streets from where a word would stand, for as long as they have something in common with the
// text.
void Esamina(std::string_view parola, const StradaScritta& scritta, Migliori& migliori)
{
    const auto [trovato, inserimento] = CercaStrada(parola, scritta.tipo);
    bool tolleraEstranea = trovato == 0; // the scan then starts one street early
    for (int posizione = trovato != 0 ? trovato : std::max(inserimento - 1, 1); posizione <= NumeroStrade();
         ++posizione) {
        const RecordStrada strada = LeggiStrada(posizione);
        const int punti = Punteggio(scritta.parole, strada.nome);
        if (punti == 0 && !std::exchange(tolleraEstranea, false))
            return;
        if (punti <= migliori.delTipo.punti)
            continue;

        if (Minuscole(Rifila(strada.tipo)).starts_with(scritta.tipo))
            migliori.delTipo = {posizione, punti};
        else if (punti > migliori.altra.punti)
            migliori.altra = {posizione, punti};
    }
}

} // namespace

int RicercaLibera(std::string_view testo)
{
    const StradaScritta scritta = ScomponiStrada(testo, Scritto::Ricerca);
    Migliori migliori;
    for (auto parola = scritta.parole.rbegin(); parola != scritta.parole.rend(); ++parola)
        Esamina(ParolaEstesa(*parola), scritta, migliori);

    const auto& [delTipo, altra] = migliori;
    return delTipo.punti + vantaggioDelTipo < altra.punti ? altra.posizione : delTipo.posizione;
}

} // namespace zelto::rezadiva
