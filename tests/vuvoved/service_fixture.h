// Asking VUVOVED for a service, as any other program does.
#pragma once

#include "lib/frame/chain.h"
#include "lib/frame/settings.h"
#include "tests/lib/input/listener.h"

namespace zelto::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
namespace service = codice::vuvoved;

class ServiceFixture : public Listener {
protected:
    void SetUp() override { Start(); }

    // Gives the result.
    std::string Ask(int code, std::string_view argument, std::string_view script)
    {
        // The script has to be in place before the program starts, because EseguiProgramma returns
        // only when the service has ended.
        machine.Script(script);
        const EsitoFiglio result = EseguiProgramma(programma::vuvoved, code, argument);
        said = Heard();
        EXPECT_TRUE(result.eseguito) << last;
        // A service that ends normally gives back the code it was called with.
        EXPECT_EQ(result.codiceRitorno, code);
        return result.risultatoConsegna;
    }

    // Holds the speech of the latest Ask only; each call overwrites it.
    std::string said;
};

} // namespace zelto::test
