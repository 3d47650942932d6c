/*
 * Turns plain text into entries by the position and the look of its words. RigheDelTesto cleans
 * and splits the text, and NominativoDaRiga relies on the single blanks it leaves. Words that are
 * neither name nor telephone wait in a pending string until a number or the end of the line
 * decides whether they are a label or an address.
 */
#include "tolverna/transfer/text_line.h"

#include "lib/field/word_commands.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <utility>

namespace zelto::tolverna {
namespace {

enum Posto { DelNome, DelCognome, DopoLaParticella };

bool Telefono(std::string_view parola)
{
    constexpr int cifreDiUnCivico = 5;
    // At least six digits are needed, whatever stands between them: "12345" may be a house number,
    // while "02-12345" has seven and is a telephone.
    return std::ranges::count_if(parola, Cifra) > cifreDiUnCivico;
}

bool ConCifre(std::string_view testo)
{
    return std::ranges::any_of(testo, Cifra);
}

// The end of a particle counts too: "e", "el", "l'".
bool Particella(std::string_view parola)
{
    // The added blank makes the word match only at the end of a particle: "d'" is found, "d" is
    // not.
    return Contiene("de di da del dal d' dell' dall' ", Minuscole(parola) + ' ');
}

// The words before a number are its label, unless a digit among them tells of an address.
void AggiungiTelefono(Nominativo& nominativo, std::string_view inSospeso, const std::string& numero)
{
    // With "casa" pending, the telephone becomes "casa 0212345". With "via Po 12" pending, that is
    // stored as an address and the number stands alone.
    const bool indirizzo = ConCifre(inSospeso);
    if (indirizzo)
        nominativo.indirizzi.push_back(RifilaSinistra(inSospeso));
    nominativo.telefoni.push_back(indirizzo ? numero : RifilaSinistra(inSospeso + ' ' + numero));
}

} // namespace

std::vector<std::string> RigheDelTesto(std::string_view testo)
{
    constexpr char fineFile = "␚"_car;

    std::string unificato(PrimaDi(testo, fineFile));
    // A line ended by both characters leaves an empty one behind, which is erased below. Blanks
    // are reduced first, so that lines of blanks alone go too.
    std::ranges::replace(unificato, '\r', '\n');
    std::vector<std::string> righe = Dividi(unificato, '\n');
    std::ranges::transform(righe, righe.begin(), RiduciSpazi);
    std::erase(righe, std::string());
    return righe;
}

Nominativo NominativoDaRiga(std::string_view riga)
{
    Nominativo nominativo;
    std::string& nome = nominativo.record.nome;
    std::string& cognome = nominativo.record.cognome;
    std::string inSospeso; // each word after a blank

    const std::vector<std::string> parole = Dividi(riga, ' ');
    for (std::size_t posto = 0; posto < parole.size(); ++posto) {
        const std::string& parola = parole[posto];
        // "Anna De Rossi via Po 12 0212345" gives the name Anna, the surname De Rossi, the address
        // "via Po 12" and one telephone. Telephones are tested first, so they are recognised even
        // in the place of a name.
        if (Telefono(parola)) {
            AggiungiTelefono(nominativo, std::exchange(inSospeso, {}), parola);
        } else if (posto == DelNome) {
            nome = InizialiMaiuscole(parola);
        } else if (posto == DelCognome) {
            cognome = InizialiMaiuscole(parola);
            // In "Bar 24" the word with digits is no surname, so Bar takes that place and 24 goes
            // to the name.
            if (ConCifre(parola))
                std::swap(cognome, nome);
        } else if (posto == DopoLaParticella && Particella(parole[DelCognome])) {
            cognome += ' ' + InizialiMaiuscole(parola);
        } else {
            inSospeso += ' ' + parola;
        }
    }

    // Both names can be empty here only if the line began with two telephones. The words left over
    // then serve as surname, not as an address.
    if (!inSospeso.empty() && nome.empty() && cognome.empty())
        cognome = ' ' + InizialiMaiuscole(inSospeso);
    else if (!inSospeso.empty())
        nominativo.indirizzi.push_back(RifilaSinistra(inSospeso));

    nome = NelCampo(nome, larghezzaNome);
    cognome = NelCampo(cognome, larghezzaNome);
    return nominativo;
}

} // namespace zelto::tolverna
