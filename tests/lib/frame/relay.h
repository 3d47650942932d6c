// The codes that the stub STAFFETTA serves.
#pragma once

namespace zelto::test::staffetta {

enum Codice { fatto = 1, rispondi, tornaA, chiama, diciCatena, termina, esci, muori, cambiaTesti };

} // namespace zelto::test::staffetta
