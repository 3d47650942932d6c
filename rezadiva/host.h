// REZADIVA, the street directory: its main menu, and the address services for other programs.
#pragma once

namespace zelto::rezadiva {

[[noreturn]] void PrincipaleRezadiva();

} // namespace zelto::rezadiva
