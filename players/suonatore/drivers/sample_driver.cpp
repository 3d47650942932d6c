/*
 * Serves VOC and WAV files with one driver class; the two differ only in the function that opens
 * the file as a source of samples. Suona passes that source to the streaming base, which also
 * keeps the buffer. Steps that can fail go through Verifica, which records the code for
 * UltimoErrore.
 */
#include "players/suonatore/drivers/drivers.h"
#include "players/suonatore/drivers/stream.h"
#include "players/suonatore/formats/voc.h"
#include "players/suonatore/formats/wav.h"

namespace zelto::suonatore {
namespace {

class DriverDiDisco : public DriverDiFlusso<DriverCampioni, Campioni> {
public:
    using Apri = std::unique_ptr<Campioni> (*)(LeggiByte);

    explicit DriverDiDisco(Apri apri) : apri_(apri) {}

    NumeroVersione Versione() override { return 0x400; }
    bool ConsenteCd() override { return true; }
    unsigned ImpostaBlaster(std::string_view /*impostazione*/) override { return 0; }
    bool Inizializza() override
    {
        return Verifica(platform::SoundPresent(), ErroreDriver::DispositivoAssente);
    }
    ErroreDriver UltimoErrore() override { return errore_; }

    bool ImpostaBufferDma(BufferDma buffer) override
    {
        buffer_ = std::move(buffer);
        // An empty buffer is refused with the same code as a missing sound card.
        return Verifica(!buffer_.empty(), ErroreDriver::DispositivoAssente);
    }

    bool Suona(LeggiByte file) override
    {
        Avvia(apri_(std::move(file)));
        // Success is judged by whether a source is now current, so a file that yields none is
        // reported as an unsupported format.
        return Verifica(SorgenteAttuale() != nullptr, ErroreDriver::FormatoNonSupportato);
    }

    void InterrompiRipetizione(bool subito) override
    {
        if (Campioni* campioni = SorgenteAttuale())
            campioni->InterrompiRipetizione(subito);
    }

private:
    bool Verifica(bool riuscito, ErroreDriver altrimenti)
    {
        // A success clears the code of an earlier failure, so UltimoErrore speaks only of the
        // latest checked step.
        errore_ = riuscito ? ErroreDriver::Nessuno : altrimenti;
        return riuscito;
    }

    Apri apri_;
    ErroreDriver errore_ = ErroreDriver::Nessuno;
};

} // namespace

std::unique_ptr<DriverCampioni> CreaDriverVoc()
{
    return std::make_unique<DriverDiDisco>(ApriVoc);
}

std::unique_ptr<DriverCampioni> CreaDriverWav()
{
    return std::make_unique<DriverDiDisco>(ApriWav);
}

} // namespace zelto::suonatore
