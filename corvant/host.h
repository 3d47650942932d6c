// CORVANT performs the one service that its hand-over code asks for, and returns.
#pragma once

namespace zelto::corvant {

[[noreturn]] void PrincipaleCorvant();

} // namespace zelto::corvant
