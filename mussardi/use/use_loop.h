// The main loop: gets the current text ready, resumes its last use or offers its menu, and carries out the
// choice.
#pragma once

namespace zelto::mussardi {

// The hand-over code tells whether to resume. Most jobs, and the exit item, leave for another program; it
// returns only when the caller is to get the code as it then stands.
void ImpiegoTesto();

} // namespace zelto::mussardi
