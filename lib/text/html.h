// The little that both the indexer and the text store need to know of HTML.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

// What a new HTML text begins with.
constexpr std::string_view IntestazioneHtml()
{
    return "<HTML>\r\n<BODY>\r\n";
}

// What follows the last paragraph of one that we write.
inline constexpr std::string_view chiusuraHtml = "</BODY>\r\n</HTML>\r\n";

struct CarattereHtml {
    char carattere = 0; // 00h for one that is dropped
    int posizione = 0;  // of the last byte that it took
};

// A byte of a page's text, which is Windows-1252, in code page 850. Its no-break space is a blank, as the
// entity of that name is.
std::string_view CarattereDellaPagina(char byte);

// The character or the entity at a position, in code page 850. An entity that is not known is "*".
CarattereHtml ConvertiCarattere(std::string_view testo, int posizione);

// The name of the entity that a character is written as; empty for one that needs none.
std::string_view EntitaDi(char carattere);

// The quoted value of an attribute, whose name is given in upper case; empty when it has none.
std::string AttributoTag(std::string_view tag, std::string_view nome);

} // namespace zelto
