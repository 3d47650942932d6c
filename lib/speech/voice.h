// How the voice speaks: its five tones, its speed and volume, and what may interrupt it.
#pragma once

#include "lib/input/keyboard.h"

#include <string_view>

namespace zelto {

// Tones 1 to 5.
enum class Tono { Invariato, Normale, Lettura, Avviso, Etichetta, Enfasi };

// What may interrupt speech.
enum class Interruzione {
    OgniTasto,
    Mai, // and no key is read meanwhile
    SoloEsc,
    InSottofondo, // the resident driver is not waited for
};

// What cut the last stretch short.
enum class Interrotto { No, DaTasto, DaNota };

struct StatoInterruzione {
    Interruzione modo = Interruzione::OgniTasto;
    Interrotto esito = Interrotto::No;

    bool OgniTastoInterrompe() const { return modo == Interruzione::OgniTasto && esito == Interrotto::No; }

    // The mode that let it through ends with it: what is said next, any key may cut.
    void Registra(Interrotto causa) { *this = {.modo = Interruzione::OgniTasto, .esito = causa}; }
};

inline StatoInterruzione statoInterruzione;

// Set around speech that is skipped when the voice is Ridotta.
inline bool parlatoFacoltativo = false;

inline bool ParlatoInterrotto()
{
    return statoInterruzione.esito != Interrotto::No;
}

// OgniTasto, Mai or SoloEsc.
void ModoInterruzione(Interruzione modo);

Tono TonoAttuale();
void ImpostaTono(Tono tono);
void Tono1();
void Tono2();
void Tono3();
void Tono4();

// Brings the tone back at the end of the scope, unless that was Etichetta or Enfasi.
class [[nodiscard]] PilaTono {
public:
    PilaTono() = default;
    ~PilaTono();
    PilaTono(const PilaTono&) = delete;

private:
    Tono precedente_ = TonoAttuale();
};

// Speaks in another tone until the end of the scope; Invariato does nothing at all.
class [[nodiscard]] CambiaTono {
public:
    explicit CambiaTono(Tono tono);

private:
    std::optional<PilaTono> precedente_;
};

void CambiaVelocita(int passo);
void CambiaVolume(int passo);
void InviaVolume();

// Waits until the resident driver is silent or a key interrupts it. Tells how many characters of its stretch,
// which has that length, were heard.
int AttendiFineVoce(int lunghezza = 0);

// The pause between two characters on a device that gives no feedback; a key ends it.
std::optional<TastoGrezzo> AttendiParlato();

// When someone who begins to read the text now will have finished.
platform::Instant ScadenzaParlato(std::string_view testo);

} // namespace zelto
