/*
 * Sorts a list through small keys instead of moving the entries about. Each entry gets a key
 * holding its sort value, its name and its old position; the keys are sorted in passes, with the
 * keyboard polled between them, and only then are entries and marks rebuilt in the new order. An
 * interruption therefore comes before any entry has moved.
 */
#include "farmoldi/browser/sorting.h"

#include "farmoldi/names/paths.h"
#include "lib/input/long_job.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"

#include <algorithm>

namespace zelto::farmoldi {

namespace {

// Compared member by member in the order declared, so moving a member changes the sorting. A key
// fills numero or testo and leaves the other equal; nome then decides, and posto keeps any two
// keys distinct. The views point into the entries, which must stay put while keys are compared.
struct Chiave {
    std::int64_t numero = 0;
    std::string_view testo;
    std::string_view nome;
    std::size_t posto = 0;

    auto operator<=>(const Chiave&) const = default;
};

Chiave ChiaveDi(Ordinamento ordinamento, const VoceCartella& voce)
{
    const std::string_view nome = voce.nome;
    switch (ordinamento) {
    case Ordinamento::Lunghezza:
        return {.numero = voce.dimensione};
    case Ordinamento::DataOra:
        // The date goes above the 16 bits of the time, so the later day wins whatever the hour:
        // date 0x5A21 and time 0x6000 give 0x5A216000.
        return {.numero = std::int64_t{voce.dataOra.date} << 16 | voce.dataOra.time};
    case Ordinamento::Estensione:
        // Takes the last larghezzaEstensione characters. The name must be at least that long,
        // because the subtraction is unsigned and would wrap.
        return {.testo = nome.substr(nome.size() - larghezzaEstensione)};
    case Ordinamento::Attributi:
        return {.numero = voce.attributi.ToByte()};
    case Ordinamento::NomeNelPercorso:
        // "C:\TESTI\A.TXT" gives "A.TXT". With no separator npos + 1 is 0, which keeps the whole
        // name.
        return {.testo = nome.substr(nome.find_last_of(":\\") + 1)};
    default:
        return {.testo = nome};
    }
}

bool ChiestaInterruzione()
{
    const auto tasto = ComandoDuranteLavoro("Esc: Interruzione ordinamento.");
    if (tasto == CodiceTasto::Esc)
        MessaggioErrore("Interruzione.");
    else if (tasto)
        Parla(*tasto == CodiceTasto::F1 ? "Ordinamento in corso, attendere,"_it : "Attèndere,"_it);
    return tasto == CodiceTasto::Esc;
}

// Sorts runs and merges them, so that the keyboard is heard between the passes.
bool Ordina(std::vector<Chiave>& chiavi)
{
    constexpr std::ptrdiff_t primoTratto = 1024;
    const std::ptrdiff_t quante = std::ssize(chiavi);
    // Positions past the end are clamped to it, so the last run may be short and a merge may have
    // an empty second half.
    const auto a = [&](std::ptrdiff_t posto) { return chiavi.begin() + std::min(posto, quante); };

    for (std::ptrdiff_t inizio = 0; inizio < quante; inizio += primoTratto)
        std::sort(a(inizio), a(inizio + primoTratto));
    // With 3000 keys the runs of 1024 merge into 2048 and 952, then into one, and at 4096 the sort
    // is done. The keyboard is polled before the length is tested, so Esc still counts after the
    // last merge, and even a list of one run is polled once.
    for (std::ptrdiff_t tratto = primoTratto; !ChiestaInterruzione(); tratto *= 2) {
        if (tratto >= quante)
            return true;
        for (std::ptrdiff_t inizio = 0; inizio < quante; inizio += 2 * tratto)
            std::inplace_merge(a(inizio), a(inizio + tratto), a(inizio + 2 * tratto));
    }
    return false;
}

} // namespace

bool OrdinaLista(Ordinamento ordinamento, Voci& voci, MarcheMenu& marche)
{
    marche.Adatta(std::ssize(voci));
    std::vector<Chiave> chiavi;
    chiavi.reserve(voci.size());
    for (std::size_t posto = 0; posto < voci.size(); ++posto) {
        Chiave& chiave = chiavi.emplace_back(ChiaveDi(ordinamento, voci[posto]));
        chiave.nome = voci[posto].nome;
        chiave.posto = posto;
    }
    if (std::ranges::is_sorted(chiavi))
        return true;
    if (!Ordina(chiavi))
        return false;

    Voci ordinate;
    MarcheMenu marcheOrdinate;
    ordinate.reserve(voci.size());
    for (const Chiave& chiave : chiavi) {
        // From here only posto is read from the keys, as moving an entry can invalidate the views
        // into its name. Each position occurs once, so no entry is moved twice.
        ordinate.push_back(std::move(voci[chiave.posto]));
        // Marks are numbered from 1, positions from 0.
        marcheOrdinate.Aggiungi(marche.DellaVoce(static_cast<int>(chiave.posto) + 1));
    }
    voci = std::move(ordinate);
    marche = std::move(marcheOrdinate);
    return true;
}

} // namespace zelto::farmoldi
