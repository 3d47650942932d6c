/*
 * Keeps one mark for each item, turns the marks into text and back, and converts between the index
 * of an item and its place among the visible ones. Indexes count from 1 outside and from 0 in the
 * vector. The marks may be fewer than the items: DellaVoce answers with a free mark for any index
 * outside them, and the functions that count, search and select lean on that.
 */
#include "lib/menu/marks.h"

#include "lib/screen/messages.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr char testoLibera = ' ';
constexpr char testoScelta = 's';
constexpr char testoAssente = 'a';

std::optional<Marca> MarcaDaCarattere(char carattere)
{
    switch (carattere) {
    case testoLibera:
        return Marca::Libera;
    case testoScelta:
        return Marca::Scelta;
    case testoAssente:
        return Marca::Assente;
    default:
        return std::nullopt;
    }
}

char CarattereDaMarca(Marca marca)
{
    switch (marca) {
    case Marca::Scelta:
        return testoScelta;
    case Marca::Assente:
        return testoAssente;
    default:
        return testoLibera;
    }
}

} // namespace

// A negative number gives no marks; as a vector size it would turn into a huge one.
MarcheMenu::MarcheMenu(int numero, Marca marca) : marche_(std::max(numero, 0), marca) {}

std::string MarcheValide(std::string_view testo)
{
    // One bad character refuses the whole text: "sa" is kept, "sx" gives an empty string.
    const bool valide =
        std::ranges::all_of(testo, [](char carattere) { return MarcaDaCarattere(carattere).has_value(); });
    return valide ? std::string(testo) : std::string();
}

MarcheMenu MarcheMenu::DaTesto(std::string_view testo)
{
    MarcheMenu marche;
    // MarcheValide has let through only known characters, so there is a mark behind each
    // dereference.
    for (const char carattere : MarcheValide(testo))
        marche.Aggiungi(*MarcaDaCarattere(carattere));
    return marche;
}

std::string MarcheMenu::Testo() const
{
    std::string testo;
    for (const Marca marca : marche_)
        testo += CarattereDaMarca(marca);
    return testo;
}

Marca MarcheMenu::DellaVoce(int indice) const
{
    return indice >= 1 && indice <= Numero() ? marche_[indice - 1] : Marca::Libera;
}

void MarcheMenu::Imposta(int indice, Marca marca)
{
    if (indice < 1)
        return;
    // With two marks, setting the fifth makes five, the third and fourth free.
    if (indice > Numero())
        Adatta(indice);
    marche_[indice - 1] = marca;
}

int MarcheMenu::Conta(Marca marca) const
{
    return static_cast<int>(std::ranges::count(marche_, marca));
}

int MarcheMenu::Prima(Marca marca) const
{
    const auto trovata = std::ranges::find(marche_, marca);
    // The added 1 turns an offset into an index and leaves 0 for not found, which Contiene relies
    // on.
    return trovata == marche_.end() ? 0 : static_cast<int>(trovata - marche_.begin()) + 1;
}

void MarcheMenu::Adatta(int numero)
{
    marche_.resize(std::max(numero, 0), Marca::Libera);
}

void MarcheMenu::Aggiungi(Marca marca)
{
    marche_.push_back(marca);
}

void MarcheMenu::Inserisci(int indice, Marca marca)
{
    // Fills the gap up to the place before, so that with two marks an insertion at 5 lands at 5.
    // An index below 1 inserts at the front.
    if (indice > Numero())
        Adatta(indice - 1);
    marche_.insert(marche_.begin() + std::max(indice - 1, 0), marca);
}

void MarcheMenu::Togli(int indice)
{
    // The marks after it move down by one, so the item itself must go from its list as well.
    if (indice >= 1 && indice <= Numero())
        marche_.erase(marche_.begin() + indice - 1);
}

void MarcheMenu::Sostituisci(Marca vecchia, Marca nuova)
{
    std::ranges::replace(marche_, vecchia, nuova);
}

int ContaVisibili(int numeroVoci, const MarcheMenu& marche, Marca esclusa)
{
    int escluse = 0;
    // Items beyond the marks are never excluded: five items with the marks "as" give 4.
    for (int indice = 1; indice <= std::min(numeroVoci, marche.Numero()); ++indice)
        escluse += marche.DellaVoce(indice) == esclusa ? 1 : 0;
    return numeroVoci - escluse;
}

int VoceVisibile(const MarcheMenu& marche, int posto)
{
    int indice = 0;
    while (posto > 0) {
        // Past the marks each item counts as present, so the loop ends even when all marks are
        // absent: with "aa", place 1 is item 3.
        if (marche.DellaVoce(++indice) != Marca::Assente)
            --posto;
    }
    return indice;
}

int UltimaVisibile(int numeroVoci, const MarcheMenu& marche)
{
    // Index 0 reads as free, which stops the loop when all the items are absent.
    while (marche.DellaVoce(numeroVoci) == Marca::Assente)
        --numeroVoci;
    return numeroVoci;
}

void SelezionaVoci(const Selezione& selezione, MarcheMenu& marche)
{
    const int prima = selezione.dallaCorrente ? selezione.corrente : 1;
    const Marca vecchia = selezione.seleziona ? Marca::Libera : Marca::Scelta;
    const Marca nuova = selezione.seleziona ? Marca::Scelta : Marca::Libera;

    int cambiate = 0;
    for (int indice = prima; indice <= marche.Numero(); ++indice) {
        // Only the opposite mark changes, so absent items stay absent and the count holds real
        // changes alone.
        if (marche.DellaVoce(indice) == vecchia) {
            marche.Imposta(indice, nuova);
            ++cambiate;
        }
    }
    // The count is spoken only when the start is past the first item.
    const std::string quante = prima == 1 ? " tutte le voci" : NumeroConSegno(cambiate) + " voci";
    Messaggio((selezione.seleziona ? "Selezionate" : "Deselezionate") + quante);
}

std::string TestiScelti(std::span<const VoceMenu> voci, const MarcheMenu& marche, TipoLista tipo,
                        std::string_view separatore)
{
    std::string testi;
    for (int indice = 1; indice <= marche.Numero(); ++indice) {
        if (marche.DellaVoce(indice) != Marca::Scelta)
            continue;
        // Tests the text gathered so far, so no separator comes first, even after a selected item
        // with an empty text.
        if (!testi.empty())
            testi += separatore;
        testi += CampiVoce(voci, indice, tipo).testo;
    }
    return testi;
}

} // namespace zelto
