// REDAZI: the welcome of the first start, and the course that teaches the keyboard and the dialogs.
#pragma once

namespace zelto::redazi {

[[noreturn]] void PrincipaleRedazi();

} // namespace zelto::redazi
