/*
 * Finds a menu item from the keys typed, either by the beginning of its text or by a number
 * composed digit by digit. A text search puts the key and the list into one comparer, which cuts
 * each item to the length of the key. Where the order of the list is of use the search goes by
 * halves, otherwise item by item and round the end. Composing a number reads the keyboard itself
 * until no further digit can fit, the pause runs out or an unrelated key gives it up.
 */
#include "lib/menu/search.h"

#include "lib/frame/dialog_hooks.h"
#include "lib/input/command_loop.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"

namespace zelto {
namespace {

constexpr platform::Seconds attesaCifra(1.5);

// The hum that tells that another digit may follow.
constexpr double hertzCifra = 40;
constexpr double tickCifra = 5;

// One key against the items of a list.
class Confronto {
public:
    // Members are initialised in the order of their declaration, so conservaCaso_ must stay above
    // chiave_, which uses it. The list is held by reference and has to outlive this object.
    Confronto(std::string_view chiave, const ElencoVoci& elenco)
        : elenco_(elenco), conservaCaso_(elenco.tipo == TipoLista::Caratteri),
          conNumero_(Cifra(CarattereA(chiave, 1))), chiave_(ChiaveMaiuscola(chiave, conservaCaso_))
    {
    }

    // Numbered texts are in the order of their numbers, which is of no use for finding their words.
    bool Ordinate() const
    {
        return elenco_.ordinate && (elenco_.tipo != TipoLista::TestoNumerato || conNumero_);
    }

    bool Corrisponde(int indice) const { return Inizio(indice) == chiave_; }
    bool Precede(int indice) const { return Inizio(indice) < chiave_; }

private:
    std::string Inizio(int indice) const
    {
        const std::string testo = TestoRicerca(elenco_.voci, indice, elenco_.tipo, conNumero_);
        return ChiaveMaiuscola(Tratto(testo, 1, Lunghezza(chiave_)), conservaCaso_);
    }

    const ElencoVoci& elenco_;
    bool conservaCaso_;
    bool conNumero_;
    std::string chiave_;
};

// The first item from this one on that is not absent; it may lie past the end.
int VisibileDa(const MarcheMenu& marche, int indice)
{
    while (marche.DellaVoce(indice) == Marca::Assente)
        ++indice;
    return indice;
}

int CercaInGiro(const Confronto& confronto, const ElencoVoci& elenco, int corrente)
{
    for (int passo = 0; passo < elenco.numeroVoci; ++passo) {
        // With 5 items and the third current, the order is 4, 5, 1, 2, 3: the current item is
        // tried last. An empty list never reaches the modulo.
        const int indice = (corrente + passo) % elenco.numeroVoci + 1;
        if (elenco.marche.DellaVoce(indice) != Marca::Assente && confronto.Corrisponde(indice))
            return indice;
    }
    return corrente;
}

int CercaPerMeta(const Confronto& confronto, const ElencoVoci& elenco, int corrente)
{
    const int ultima = UltimaVisibile(elenco.numeroVoci, elenco.marche);
    // Trying the next visible item first lets a repeated key step through neighbours with the same
    // beginning; the halving below would go back to the first of them each time.
    const int seguente = VisibileDa(elenco.marche, corrente + 1);
    if (seguente <= ultima && confronto.Corrisponde(seguente))
        return seguente;

    int basso = 1;
    int alto = ultima;
    while (basso < alto) {
        const int meta = (basso + alto) / 2;
        // An absent item is not compared; the probe slides to the next visible one. With basso 1,
        // alto 8 and items 4 and 5 absent it is 6: basso becomes 7 if that precedes the key,
        // otherwise alto becomes 4. Since meta is below alto, each turn shrinks the range.
        const int visibile = VisibileDa(elenco.marche, meta);
        if (visibile < alto && confronto.Precede(visibile))
            basso = visibile + 1;
        else
            alto = meta;
    }
    return VisibileDa(elenco.marche, basso);
}

void SpiegaComposizione(int numeroVoci, int numero)
{
    ParlaSubito("È in corso la composiziòne di un nùmero, da: 1, a:"_it + NumeroConSegno(numeroVoci) + ".");
    ParlaSubito("Cifre composte finora:" + NumeroConSegno(numero));
}

} // namespace

std::string ChiaveMaiuscola(std::string_view testo, bool conservaCaso)
{
    return conservaCaso ? std::string(testo) : Maiuscole(testo);
}

std::string TestoRicerca(std::span<const VoceMenu> voci, int indice, TipoLista tipo, bool conNumero)
{
    std::string testo = agganciDialoghi.LeggiVoce(voci, indice, tipo).Testo(tipo);
    // In the character table the speech mark is an item like any other.
    if (tipo != TipoLista::Caratteri)
        std::erase(testo, marcatore);
    if (tipo == TipoLista::TestoNumerato && !conNumero && Contiene(testo, '-'))
        testo = RifilaSinistra(Dopo(testo, '-'));
    return SenzaAccenti(std::move(testo));
}

int CercaVoce(std::string_view chiave, const ElencoVoci& elenco, int corrente)
{
    // An empty key would equal the empty start of whichever item is tried first, and the selection
    // would move.
    if (chiave.empty())
        return corrente;
    const Confronto confronto(chiave, elenco);
    return confronto.Ordinate() ? CercaPerMeta(confronto, elenco, corrente)
                                : CercaInGiro(confronto, elenco, corrente);
}

std::optional<int> ComponiNumeroVoce(int numeroVoci, char primaCifra)
{
    const int cifreMassime = Lunghezza(std::to_string(numeroVoci));
    int numero = 0;
    int cifre = 0;

    for (Tasto tasto = TastoCarattere(primaCifra);;) {
        const char carattere = tasto == CodiceTasto::Carattere ? CarattereA(tasto.testo, 1) : '\0';
        if (Cifra(carattere)) {
            numero = numero * 10 + (carattere - '0');
            // With 25 items a 3 ends at once, as 30 is too high, while a 2 waits for a second
            // digit.
            if (++cifre == cifreMassime || numero * 10 > numeroVoci)
                break;
            Segnale(hertzCifra, tickCifra);
        } else if (tasto == CodiceTasto::F1) {
            SpiegaComposizione(numeroVoci, numero);
        } else if (carattere != ' ') {
            return std::nullopt;
        }

        // Each accepted key, F1 and the blank included, starts the pause afresh. When it runs out,
        // the digits so far are the number.
        const auto grezzo = AttendiTasto(platform::Now() + attesaCifra);
        if (!grezzo)
            break;
        tasto = LeggiComando(*grezzo, Comandi::Nessuno);
    }
    // The digit count alone does not keep the number in range: with 25 items, 2 and 9 give 29, and
    // a lone 0 names nothing.
    if (numero < 1 || numero > numeroVoci)
        return std::nullopt;
    return numero;
}

} // namespace zelto
