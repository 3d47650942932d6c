// FluidSynth is loaded only when a MIDI file is to be played: merely linking it, with all the libraries that
// it brings, would triple the memory of every other run.
#include "players/suonatore/drivers/midi_synthesiser.h"

#include <array>

#include <dlfcn.h>
#include <fluidsynth.h>

namespace zelto::suonatore {
namespace {

static_assert(FLUIDSYNTH_VERSION_MAJOR == 2, "the name of the shared library goes with its version");

void* Libreria()
{
    // The static tries the library once and remembers a failure too. The handle is never closed,
    // so the function addresses kept by FLUID stay valid.
    static void* const libreria = dlopen("libfluidsynth.so.3", RTLD_LAZY);
    return libreria;
}

// The library's function of that name, looked up once.
#define FLUID(nome)                                                                                          \
    [] {                                                                                                     \
        static const auto funzione = reinterpret_cast<decltype(&(nome))>(dlsym(Libreria(), #nome));          \
        return funzione;                                                                                     \
    }()

// Owns a FluidSynth synthesiser and its settings. It may be made only once Libreria has succeeded,
// because even the constructor calls into the library, and CaricaBanca must succeed before the
// other methods are used.
class Fluid : public SintetizzatoreMidi {
public:
    Fluid()
    {
        // It must neither write on the terminal nor look for a sound card of its own.
        for (int livello = FLUID_PANIC; livello < LAST_LOG_LEVEL; ++livello)
            FLUID(fluid_set_log_function)(livello, nullptr, nullptr);
        // The list holds nothing but its closing null, so no audio driver is registered.
        // FluidSynth wants this call before any settings are created.
        std::array<const char*, 1> nessunDriver{};
        FLUID(fluid_audio_driver_register)(nessunDriver.data());

        impostazioni_ = FLUID(new_fluid_settings)();
        // The synthesiser takes these values when it is created, so they have to be set first. The
        // rate must be the program's own, or the music would come out at the wrong pitch and
        // speed.
        FLUID(fluid_settings_setnum)(impostazioni_, "synth.sample-rate", platform::framesPerSecond);
        FLUID(fluid_settings_setnum)(impostazioni_, "synth.gain", 0.5);
        synth_ = FLUID(new_fluid_synth)(impostazioni_);
    }

    // A copy would hold the same two raw pointers, and both destructors would free them.
    Fluid(const Fluid&) = delete;
    Fluid& operator=(const Fluid&) = delete;

    ~Fluid() override
    {
        // The synthesiser goes first, because it uses the settings for as long as it lives.
        FLUID(delete_fluid_synth)(synth_);
        FLUID(delete_fluid_settings)(impostazioni_);
    }

    // The checks run from the synthesiser to the bank, so the code returned names the first thing
    // that failed. A file that is absent or is no sound font gives BancaAssente; one that is
    // recognised but does not load gives BancaNonValida.
    ErroreMidi CaricaBanca()
    {
        if (synth_ == nullptr)
            return ErroreMidi::SintetizzatoreAssente;
        if (FLUID(fluid_is_soundfont)(ZELTO_SOUNDFONT) == 0)
            return ErroreMidi::BancaAssente;
        // The final 1 makes the channels choose their presets again, now from the new bank.
        const bool caricata = FLUID(fluid_synth_sfload)(synth_, ZELTO_SOUNDFONT, 1) != FLUID_FAILED;
        return caricata ? ErroreMidi::Nessuno : ErroreMidi::BancaNonValida;
    }

    void Azzera() override { FLUID(fluid_synth_system_reset)(synth_); }

    void SpegniTutteLeNote() override
    {
        constexpr int ogniCanale = -1;
        FLUID(fluid_synth_all_notes_off)(synth_, ogniCanale);
    }

    void Esegui(const Evento& evento) override
    {
        switch (evento.comando) {
        case Comando::SpegniNota:
            FLUID(fluid_synth_noteoff)(synth_, evento.canale, evento.primo);
            break;
        case Comando::AccendiNota:
            FLUID(fluid_synth_noteon)(synth_, evento.canale, evento.primo, evento.secondo);
            break;
        case Comando::PressioneNota:
            FLUID(fluid_synth_key_pressure)(synth_, evento.canale, evento.primo, evento.secondo);
            break;
        case Comando::Controllo:
            FLUID(fluid_synth_cc)(synth_, evento.canale, evento.primo, evento.secondo);
            break;
        case Comando::Programma:
            FLUID(fluid_synth_program_change)(synth_, evento.canale, evento.primo);
            break;
        case Comando::PressioneCanale:
            FLUID(fluid_synth_channel_pressure)(synth_, evento.canale, evento.primo);
            break;
        case Comando::Inflessione:
            FLUID(fluid_synth_pitch_bend)(synth_, evento.canale, evento.ValoreDoppio());
            break;
        }
    }

    void Genera(std::span<platform::Frame> uscita) override
    {
        const int quanti = static_cast<int>(uscita.size());
        // Both channels go into the same array: left starts at sample 0, right at sample 1, and
        // each advances by 2. Frame 3 therefore fills samples 6 and 7.
        FLUID(fluid_synth_write_s16)(synth_, quanti, uscita.data(), 0, 2, uscita.data(), 1, 2);
    }

    bool Percussioni(int canale) const override { return canale == canalePercussioni; }

private:
    fluid_settings_t* impostazioni_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

} // namespace

std::variant<std::unique_ptr<SintetizzatoreMidi>, ErroreMidi> ApriSintetizzatoreMidi()
{
    if (Libreria() == nullptr)
        return ErroreMidi::SintetizzatoreAssente;
    auto fluid = std::make_unique<Fluid>();
    // On an error the unique_ptr frees the half-opened synthesiser, so the caller gets either a
    // ready one or a code.
    if (const ErroreMidi errore = fluid->CaricaBanca(); errore != ErroreMidi::Nessuno)
        return errore;
    return fluid;
}

} // namespace zelto::suonatore
