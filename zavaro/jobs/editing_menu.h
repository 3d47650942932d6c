// The menu of the editing options: what the editor reads, checks and formats while the user writes.
#pragma once

namespace zelto::zavaro {

void OpzioniEditazione();

} // namespace zelto::zavaro
