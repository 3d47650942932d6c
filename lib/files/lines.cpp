/*
 * Builds text files in memory to be saved in one call, and reads them back from a copy held whole.
 * The number readers go through Riga, so texts and numbers share one position and must be asked
 * for in the file's order. Bad or missing content does not stop a read: it sets flags that stay
 * set, so a caller can check them once after the last read.
 */
#include "lib/files/lines.h"

#include <algorithm>

namespace zelto {
namespace {

// As the system writes them: perhaps a sign, then digits.
bool NumeroIntero(std::string_view parola)
{
    // A sign alone does not pass: "-" leaves an empty word. "+5" passes, "5.0" does not.
    if (parola.starts_with('-') || parola.starts_with('+'))
        parola.remove_prefix(1);
    return !parola.empty() && std::ranges::all_of(parola, Cifra);
}

} // namespace

ScrittoreRighe& ScrittoreRighe::Riga(std::string_view testo)
{
    std::ranges::replace_copy(testo, std::back_inserter(contenuto_), '\r', ' ');
    contenuto_ += aCapo;
    return *this;
}

ScrittoreRighe& ScrittoreRighe::Numero(int numero)
{
    return Numeri({numero});
}

ScrittoreRighe& ScrittoreRighe::Numeri(std::initializer_list<int> numeri)
{
    for (const int numero : numeri)
        contenuto_ += NumeroConSegno(numero) + ' ';
    contenuto_ += aCapo;
    return *this;
}

platform::Status ScrittoreRighe::Salva(std::string_view percorso) const
{
    return platform::ReplaceFile(percorso, contenuto_);
}

LettoreRighe LettoreRighe::DaFile(std::string_view percorso)
{
    return LettoreRighe(platform::ReadFile(percorso).ValueOr({}));
}

std::string LettoreRighe::Riga()
{
    if (Finito()) {
        incompleto_ = true;
        return {};
    }
    std::string riga(PrimaDi(std::string_view(contenuto_).substr(posto_), '\r'));
    posto_ += riga.size() + 1;
    // A CR alone also ends a line, so the LF is skipped only if it is there. In "A\r\nB" the CR
    // moves posto_ to 2 and the LF moves it to 3, where B begins.
    if (!Finito() && contenuto_[posto_] == '\n')
        ++posto_;
    return riga;
}

int LettoreRighe::Numero()
{
    return Numeri(1).front();
}

std::vector<int> LettoreRighe::Numeri(int quanti)
{
    std::vector<int> numeri;
    for (const std::string& parola : Dividi(RiduciSpazi(Riga()), ' ')) {
        numeri.push_back(Arrotonda(Valore(parola)));
        danneggiato_ |= !NumeroIntero(parola);
    }
    // Must come before the resize, which hides the difference: it fills a short line with zeros
    // and drops words beyond quanti. Those extra words have still been checked for damage.
    incompleto_ |= std::ssize(numeri) < quanti;
    numeri.resize(quanti);
    return numeri;
}

std::vector<std::string> LeggiRighe(std::string_view percorso)
{
    std::vector<std::string> righe;
    // Finito is asked before each read, so a final CR LF adds no empty line.
    for (auto lettore = LettoreRighe::DaFile(percorso); !lettore.Finito();)
        righe.push_back(lettore.Riga());
    return righe;
}

} // namespace zelto
