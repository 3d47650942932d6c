// FARMOLDI lets the user choose texts, archives, files and folders, as the hand-over code asks.
#pragma once

namespace zelto::farmoldi {

[[noreturn]] void PrincipaleFarmoldi();

} // namespace zelto::farmoldi
