/*
 * Reads and writes the two setup files line by line. The port file is read anew at each lookup, so
 * what ScriviPorte has saved counts from the next call.
 */
#include "lib/frame/ports.h"

#include "lib/files/lines.h"
#include "lib/frame/folders.h"

namespace zelto {
namespace {

constexpr int intestazionePercorsi = 4;
constexpr int colonnaCartella = 13;

std::string FilePorte()
{
    return cartellaBase + "DIVOR.DAT";
}

} // namespace

Porte LeggiPorte()
{
    Porte porte;
    auto lettore = LettoreRighe::DaFile(FilePorte());
    for (std::string& riga : porte.righe)
        riga = lettore.Riga();
    return porte;
}

bool ScriviPorte(const Porte& porte)
{
    ScrittoreRighe scrittore;
    for (const std::string& riga : porte.righe)
        scrittore.Riga(riga);
    return static_cast<bool>(scrittore.Salva(FilePorte()));
}

Porta PortaDispositivo(Dispositivo dispositivo)
{
    const std::string riga = Rifila(LeggiPorte()[dispositivo]);
    // Starts from the defaults: "2:9600" gives port 2 at 9600, while an empty line keeps 1 and
    // 9600.
    Porta porta;
    if (!riga.empty())
        porta.numero = ValoreNumerico(PrimaDi(riga, ':'));
    if (const std::string_view baud = Dopo(riga, ':'); !baud.empty())
        porta.baud = Arrotonda(Valore(baud));
    return porta;
}

std::string PercorsoDa(std::string_view chiave)
{
    std::string contenuto = platform::ReadFile(FileDati("PERCORSI.DAT")).ValueOr({});
    // On a missing or shorter file, erase simply leaves an empty string.
    contenuto.erase(0, intestazionePercorsi);

    for (LettoreRighe lettore(std::move(contenuto)); !lettore.Finito();) {
        const std::string riga = lettore.Riga();
        // The first match wins, so a key must not also be the beginning of an earlier line.
        if (riga.starts_with(chiave)) {
            // Columns count from 1, which leaves twelve for the key before the folder.
            const std::string cartella = RifilaDestra(Tratto(riga, colonnaCartella, Lunghezza(riga)));
            return cartella.ends_with('\\') ? cartella : cartella + '\\';
        }
    }
    return {};
}

} // namespace zelto
