/*
 * Plays CMF music by pairing a Sequenza, which times the events, with a synthesiser made anew for
 * each piece. Suona reads the divisor and the instruments as it starts, so both have to be set
 * before it, and the instruments after Azzera, which clears them.
 */
#include "players/suonatore/drivers/drivers.h"
#include "players/suonatore/drivers/fm_synthesiser.h"
#include "players/suonatore/drivers/stream.h"
#include "players/suonatore/formats/cmf.h"

namespace zelto::suonatore {
namespace {

class DriverOpl : public DriverDiFlusso<DriverFm, Sequenza> {
public:
    bool DispositivoPresente() override { return platform::SoundPresent(); }

    void Azzera() override
    {
        Ferma();
        strumenti_.clear();
    }

    void ImpostaDivisore(std::uint16_t divisore) override
    {
        // Zero stands for 65,536, the full count of a 16-bit timer, so the tick never lasts zero
        // seconds.
        secondiPerTick_ = (divisore == 0 ? 65'536.0 : divisore) / clockDelTimer;
    }

    void ImpostaStrumenti(std::string_view strumenti) override { strumenti_ = strumenti; }

    void Suona(std::string_view musica) override
    {
        sintetizzatore_ = CreaSintetizzatoreFm(strumenti_);
        Avvia(std::make_unique<Sequenza>(LeggiTraccia(musica, secondiPerTick_), *sintetizzatore_));
    }

    void Trasponi(int semitoni) override
    {
        if (Sequenza* sequenza = SorgenteAttuale())
            sequenza->Trasponi(semitoni);
    }

private:
    double secondiPerTick_ = 0;
    std::string strumenti_;
    std::unique_ptr<Sintetizzatore> sintetizzatore_;
};

} // namespace

std::unique_ptr<DriverFm> CreaDriverFm()
{
    return std::make_unique<DriverOpl>();
}

} // namespace zelto::suonatore
