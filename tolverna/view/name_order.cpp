/*
 * Computes the order of a list and works on its selected entries. Riordina makes one number for
 * each position with Chiave, hides what an order by birth cannot place, and passes the numbers to
 * OrdinaNominativi, which rebuilds records, marks and current position together. Selezionati gives
 * the selected records to the functions that change or print them.
 */
#include "tolverna/view/name_order.h"

#include "lib/text/sorting.h"
#include "lib/text/strings.h"
#include "tolverna/view/entry_view.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

bool PerData(OrdineElenco ordine)
{
    return ordine == OrdineElenco::PerNascita || ordine == OrdineElenco::PerCompleanno;
}

std::int64_t Chiave(const Rubrica& rubrica, int numero, OrdineElenco ordine)
{
    // The date starts with two digits of the year. With 560312 the key by birth is 560312 and the
    // key by birthday 312; no date gives 0, on which Riordina relies.
    constexpr int cifreAnno = 2;

    const RecordNominativo record = rubrica.nomi.Leggi(numero);
    switch (ordine) {
    case OrdineElenco::PerNome:
        return ChiaveNome(record);
    case OrdineElenco::Cronologico:
        return record.dataOraInserimento;
    case OrdineElenco::PerNascita:
        return Arrotonda(Valore(record.dataNascita));
    case OrdineElenco::PerCompleanno:
        return Arrotonda(Valore(Tratto(record.dataNascita, cifreAnno + 1, Lunghezza(record.dataNascita))));
    case OrdineElenco::Alfabetico:
        break;
    }
    // Alfabetico is the order of the file, so the record number serves as the key.
    return numero;
}

} // namespace

std::vector<int> Elenco::Selezionati() const
{
    std::vector<int> numeri;
    for (int posto = 1; posto <= Numero(); ++posto) {
        if (marche.DellaVoce(posto) == Marca::Scelta)
            numeri.push_back(RecordA(posto));
    }
    return numeri;
}

Elenco ElencoCompleto(const Rubrica& rubrica, Marca segno)
{
    Elenco elenco{std::vector<int>(rubrica.nomi.Numero()), MarcheMenu(rubrica.nomi.Numero(), segno)};
    std::iota(elenco.indiceElenco.begin(), elenco.indiceElenco.end(), 1);
    return elenco;
}

int ChiaveNome(const RecordNominativo& record)
{
    constexpr int lettereContate = 6;
    constexpr int ultimaLettera = 26;

    int chiave = 0;
    // Counts in base 27: A is 1 and B is 2, so "AB" gives 1 * 27 + 2 = 29 after two steps. Codes
    // below 'A' count 0 and those above 'Z' 26. Six letters stay under 27^6 = 387420489, which
    // fits an int.
    for (const char lettera : Maiuscole(Adatta(NominativoPerNome(record), lettereContate)))
        chiave = chiave * (ultimaLettera + 1) + std::clamp(Codice(lettera) - 'A' + 1, 0, ultimaLettera);
    return chiave;
}

void OrdinaNominativi(Elenco& elenco, const std::vector<std::int64_t>& chiavi)
{
    Elenco ordinato;
    for (const int posto : OrdineShell(chiavi)) {
        ordinato.indiceElenco.push_back(elenco.RecordA(posto));
        ordinato.marche.Aggiungi(elenco.marche.DellaVoce(posto));
        if (posto == elenco.posizione)
            ordinato.posizione = ordinato.Numero();
    }
    elenco = std::move(ordinato);
}

void Riordina(Elenco& elenco, const Rubrica& rubrica, OrdineElenco precedente, OrdineElenco ordine)
{
    // Has to come before the loop: going from one order by birth to the other, the loop hides the
    // entries without a date again.
    if (PerData(precedente))
        elenco.marche.Sostituisci(Marca::Assente, Marca::Libera);

    std::vector<std::int64_t> chiavi;
    for (int posto = 1; posto <= elenco.Numero(); ++posto) {
        chiavi.push_back(Chiave(rubrica, elenco.RecordA(posto), ordine));
        if (PerData(ordine) && chiavi.back() == 0)
            elenco.marche.Imposta(posto, Marca::Assente);
    }
    OrdinaNominativi(elenco, chiavi);
}

bool TogliCategorie(Rubrica& rubrica, const Elenco& elenco, std::uint32_t maschera)
{
    for (const int numero : elenco.Selezionati()) {
        RecordNominativo record = rubrica.nomi.Leggi(numero);
        record.categorie &= ~maschera;
        rubrica.nomi.Scrivi(numero, record);
    }
    return SalvaRubrica(rubrica);
}

void ZavaroSelezionati(const Rubrica& rubrica, const Elenco& elenco)
{
    auto stampante = ApriZavaronte();
    if (!stampante)
        return;

    for (bool primo = true; const int numero : elenco.Selezionati()) {
        // The condition fails only on the first pass, so two blank lines stand between entries and
        // none before the first.
        if (!std::exchange(primo, false)) {
            ZavaroRiga(*stampante, "");
            ZavaroRiga(*stampante, "");
        }
        const auto nominativo = LeggiNominativo(rubrica, numero);
        if (!nominativo || !StampaNominativo(*stampante, *nominativo, rubrica.categorie))
            break;
    }
    FineStampa(*stampante);
}

} // namespace zelto::tolverna
