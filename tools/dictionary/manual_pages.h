// The text of a manual page, which is written for groff: its words without the requests and escapes.
#pragma once

#include <string>
#include <string_view>

namespace zelto::tools {

// What a reader sees of one line of the page; nothing of a comment, a definition or a request that shows no
// words. An apostrophe written as an escape becomes one.
std::string ManualPageText(std::string_view line);

} // namespace zelto::tools
