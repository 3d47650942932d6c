// The one place where the system waits for the user. Meanwhile it rings the alarm, tells the time and the
// lock keys, and carries out the global commands.
#pragma once

#include "lib/input/key_code.h"
#include "lib/input/keyboard.h"

namespace zelto {

// Which global commands are carried out; the others come back as keys.
enum class Comandi { Nessuno, Tutti, SoloVelocita };

// A modifier to be taken as held, whatever the keyboard says.
enum class Premuto { Nessuno, Ctrl, Alt };

// Not 0 while a lesson supplies the keys, through the ComandoEsercizio hook.
inline int indiceEsercizio = 0;

inline bool modoCalcolatrice = false;
inline bool bloccoScorrimentoIgnorato = false;

// Waits for the next key.
Tasto LeggiComando(Comandi comandi = Comandi::Tutti);

// Translates a key that was already read. A global command is carried out and then returned.
Tasto LeggiComando(TastoGrezzo tasto, Comandi comandi, Premuto premuto = Premuto::Nessuno);

// Replays a key from a macro or a key list.
Tasto LeggiComando(const Tasto& ripetuto, Comandi comandi = Comandi::Tutti);

void AbilitaComando(CodiceTasto comando, bool abilitato);

// Refuses a global command until the end of the scope, so that a service cannot start itself again.
class [[nodiscard]] ComandoInUso {
public:
    explicit ComandoInUso(CodiceTasto comando) : comando_(comando) { AbilitaComando(comando_, false); }
    ~ComandoInUso() { AbilitaComando(comando_, true); }
    ComandoInUso(const ComandoInUso&) = delete;

private:
    CodiceTasto comando_;
};

void CommutaEffetti();
void ImpostaCalcolatrice(bool attiva);
void IgnoraBloccoScorrimento(bool ignorato);

} // namespace zelto
