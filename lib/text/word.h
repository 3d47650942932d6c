// What the indexer and the text store must agree on about Word and Write texts, or their lines would differ.
#pragma once

namespace zelto {

inline constexpr char fineCella = 0x07;

// A tab takes this many columns wherever it stands.
inline constexpr int colonneTabulazione = 8;

} // namespace zelto
