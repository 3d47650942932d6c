// Creating, renaming and emptying folders. Each gives the folder in which the user is afterwards.
#pragma once

#include "farmoldi/browser/listing.h"

#include <string>
#include <string_view>

namespace zelto::farmoldi {

std::string NuovaCartella(const std::string& cartella);
std::string RinominaCartella(const std::string& cartella);

enum class Svuotamento { SoloContenuto, AncheLaCartella };

// Asks first, and twice for a whole fixed disk. The list must hold every file of the folder.
std::string SvuotaCartella(const Elenco& elenco, Svuotamento modo = Svuotamento::SoloContenuto);

} // namespace zelto::farmoldi
