// The respellings of the foreign words that several programs say. Each program lists those that it knows in
// its PronunciaParola; any other marked word is spelled.
#pragma once

#include "lib/frame/hooks.h"
#include "platform/code_page.h"

namespace zelto::pronuncia {

inline constexpr Pronuncia byte{"byte", "bàit"_it};
inline constexpr Pronuncia computer{"computer", "compiùter"_it};
inline constexpr Pronuncia database{"database", "databèis"_it};
inline constexpr Pronuncia directory{"directory", "direttrìce"_it};
inline constexpr Pronuncia file{"file", "fàil"_it};
inline constexpr Pronuncia html{"html", "àcca ti èmme èlle"_it};
inline constexpr Pronuncia internet{"internet", "ìnternet"_it};
inline constexpr Pronuncia jolly{"jolly", "giòlly"_it};
inline constexpr Pronuncia write{"write", "vràit"_it};

} // namespace zelto::pronuncia
