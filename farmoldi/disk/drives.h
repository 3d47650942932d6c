// Small questions about the drives. Those mapped to A and B stand for the floppy drives.
#pragma once

#include <string>
#include <vector>

namespace zelto::farmoldi {

// 1 or 2. A machine always has one, even if nothing can be put in it.
int NumeroDischetti();

// The letter of the only one.
char UnitaDischetto();

// From the hexadecimal digit of a drive type: " da 3 pollici e mezzo,".
std::string FormatoDischetto(char tipo);
char TipoDischetto(char unita);

// From C on, as far as the fourth letter that is not in use.
std::vector<char> DischiFissi();

bool DiscoPronto(char unita);

// Whether a removable disk is another one than at the last call.
bool DiscoCambiato(char unita);

// The version whose behaviour the platform gives.
std::string VersioneDos();

} // namespace zelto::farmoldi
