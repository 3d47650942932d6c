// DOS names: case, the 8.3 form, the aliases of host names that lack it, and wildcards. Pure functions;
// host names are UTF-8, all others code page 850.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto::platform::host {

char UpperCase(char byte);
std::string UpperCase(std::string_view name);

// These take a name in upper case.
bool IsDevice(std::string_view name);
bool IsShortName(std::string_view name);
bool LooksLikeAlias(std::string_view name);

// A host name in upper case, if that makes it a short name.
std::optional<std::string> OwnShortName(std::string_view hostName);

// "Lettera a Luca.text" is LET~xxxx.TEX, where xxxx is a hash of the whole name. Lists store these, so the
// rule can never change.
std::string Alias(std::string_view hostName);

bool HasWildcards(std::string_view name);

// Eleven characters without the dot, padded with blanks and with "?" for "*". Names sort in this form.
std::string InColumns(std::string_view name);
std::string FromColumns(std::string_view columns);

// Both are in columns.
bool Matches(std::string_view name, std::string_view pattern);

} // namespace zelto::platform::host
