// VUVOVED, the services program: each run performs the one service that the hand-over code asks for.
#pragma once

namespace zelto::vuvoved {

[[noreturn]] void PrincipaleVuvoved();

} // namespace zelto::vuvoved
