// The four sound drivers as the players see them. They are built into the program: no file is ever loaded.
#pragma once

#include "platform/clock.h"
#include "platform/frame.h"
#include "players/suonatore/formats/bytes.h"

#include <memory>
#include <optional>
#include <vector>

namespace zelto::suonatore {

// The major number in the high byte: 0x305 is 3.05.
using NumeroVersione = int;

class Driver {
public:
    virtual ~Driver() = default;

    // The status word: true until the end has been heard, through a pause too. Asking feeds the sound, so it
    // has to be asked at least every intervalloDiControllo.
    virtual bool InCorso() = 0;

    virtual void Ferma() = 0;
    virtual bool Pausa() = 0;
    virtual bool Riprendi() = 0;

    // The end of its use.
    virtual void Termina() = 0;
};

inline constexpr platform::Seconds intervalloDiControllo{0.04};

// What a driver has made and the sound card has not yet taken.
using BufferDma = std::vector<platform::Frame>;
inline constexpr int kilobyteBufferDma = 16;

std::size_t FrameNelBuffer(int kilobyte);

// None when there is no memory for it. No card reads it by itself here, so no page boundary can stand in its
// way.
std::optional<BufferDma> AllocaBufferDma(int kilobyte);

// The codes that the built-in drivers give; ErroreDaDriver knows many more.
enum class ErroreDriver { Nessuno = 0, DispositivoAssente = 2, FormatoNonSupportato = 7 };

// Digitised sound: there is one for VOC files and one for WAV files.
class DriverCampioni : public Driver {
public:
    virtual NumeroVersione Versione() = 0;
    virtual bool ConsenteCd() = 0;

    // A set of error bits: the setting is missing, then its address, IRQ, DMA and high DMA are wrong.
    virtual unsigned ImpostaBlaster(std::string_view impostazione) = 0;

    virtual bool Inizializza() = 0;
    virtual ErroreDriver UltimoErrore() = 0;
    virtual bool ImpostaBufferDma(BufferDma buffer) = 0;

    virtual bool Suona(LeggiByte file) = 0;
    virtual void InterrompiRipetizione(bool subito) = 0;
};

// Which channels sound: all, 1 to 10, or 13 to 16 with the drums on the last.
enum class Mappatore { General, Extended, Basic };

// Likewise, ErroreDaMidi knows more.
enum class ErroreMidi { Nessuno = 0, SintetizzatoreAssente = 3, BancaAssente = 10, BancaNonValida = 12 };

class DriverMidi : public Driver {
public:
    virtual NumeroVersione Versione() = 0;
    virtual bool DispositivoPresente() = 0;
    virtual void ImpostaMidi(std::string_view impostazione) = 0;
    virtual bool ImpostaBlaster(std::string_view impostazione) = 0;
    virtual ErroreMidi Inizializza() = 0;

    // Back to silence, the written tempo and the written key. The mapper stays.
    virtual bool Azzera() = 0;

    virtual bool Carica(std::string_view file) = 0;
    virtual bool Suona() = 0;

    virtual Mappatore MappatoreInUso() = 0;
    virtual bool ImpostaMappatore(Mappatore mappatore) = 0;

    // Twenty steps double or halve the speed.
    virtual bool ImpostaTempo(int passo) = 0;
    virtual bool Trasponi(int semitoni) = 0;
};

class DriverFm : public Driver {
public:
    virtual bool DispositivoPresente() = 0;

    // Back to silence, its own instruments and the written key.
    virtual void Azzera() = 0;

    virtual void ImpostaDivisore(std::uint16_t divisore) = 0;
    virtual void ImpostaStrumenti(std::string_view strumenti) = 0;
    virtual void Suona(std::string_view musica) = 0;
    virtual void Trasponi(int semitoni) = 0;
};

// A null driver is one that is not installed.
struct DriverInstallati {
    std::unique_ptr<DriverCampioni> voc;
    std::unique_ptr<DriverCampioni> wav;
    std::unique_ptr<DriverMidi> midi;
    std::unique_ptr<DriverFm> fm;
};

// They cost nothing until they are initialised.
std::unique_ptr<DriverCampioni> CreaDriverVoc();
std::unique_ptr<DriverCampioni> CreaDriverWav();
std::unique_ptr<DriverMidi> CreaDriverMidi();
std::unique_ptr<DriverFm> CreaDriverFm();

} // namespace zelto::suonatore
