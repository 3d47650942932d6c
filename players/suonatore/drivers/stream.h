// What the built-in drivers share: a source of sound, kept flowing into the platform's stream.
#pragma once

#include "platform/sound.h"
#include "players/suonatore/drivers/drivers.h"
#include "players/suonatore/formats/source.h"

#include <memory>

namespace zelto::suonatore {

// Tops the stream up, a bufferful at most at a time, and tells whether anything is still to be heard.
bool Alimenta(Sorgente& sorgente, std::span<platform::Frame> buffer);

template <class Interfaccia, class TipoSorgente>
class DriverDiFlusso : public Interfaccia {
public:
    bool InCorso() override { return sorgente_ && (inPausa_ || Alimenta(*sorgente_, buffer_)); }

    void Ferma() override
    {
        platform::StopSound();
        sorgente_.reset();
        inPausa_ = false;
    }

    bool Pausa() override { return MettiInPausa(true); }
    bool Riprendi() override { return MettiInPausa(false); }
    void Termina() override { Ferma(); }

protected:
    void Avvia(std::unique_ptr<TipoSorgente> sorgente)
    {
        Ferma();
        sorgente_ = std::move(sorgente);
    }

    // Null while stopped.
    TipoSorgente* SorgenteAttuale() const { return sorgente_.get(); }

    // The sound passes through it on its way out; a player of digitised sound hands in its own.
    BufferDma buffer_ = BufferDma(FrameNelBuffer(kilobyteBufferDma));

private:
    bool MettiInPausa(bool inPausa)
    {
        platform::PauseSound(inPausa);
        inPausa_ = inPausa;
        return true;
    }

    std::unique_ptr<TipoSorgente> sorgente_;
    bool inPausa_ = false;
};

} // namespace zelto::suonatore
