// The MERUX 2 serial synthesiser, which is fed at the pace at which it speaks.

#include "lib/frame/settings.h"
#include "lib/speech/devices/serial_synthesiser.h"
#include "lib/text/strings.h"

#include <cstdlib>

namespace zelto {
namespace {

constexpr char cornice = '\xB0'; // on both sides of a command
constexpr std::string_view silenzioMerux = "\x1A\n";
constexpr int velocitaDiFabbrica = 9;

constexpr std::array<std::string_view, 5> altezze{"=----", "=>>", "=>", "=----"};

std::string SegniVelocita()
{
    // The speed is sent as steps from 9: velocita 12 gives ">>>", 7 gives "<<" and 9 gives no
    // signs.
    const int scarto = config.velocita - velocitaDiFabbrica;
    return std::string(std::abs(scarto), scarto < 0 ? '<' : '>');
}

class Merux : public SintesiSeriale {
public:
    void Invia(std::string_view comando) override { ScriviRigaSintesi(cornice + comando + cornice); }

    void InviaTono(Tono tono) override
    {
        // Enfasi sends the two frame bytes with nothing between, so the speed signs go out just
        // with the other tones.
        Invia(tono == Tono::Enfasi ? std::string() : SegniVelocita() + PerTono(altezze, tono));
    }

    std::optional<DatiSeriali> Seriale() const override
    {
        // CollegaSeriale counts the write errors of this test; with an empty prova nothing would
        // be sent that could fail.
        return DatiSeriali{.dispositivo = Dispositivo::Merux, .nome = "Merux 2", .prova = "2"};
    }

    bool DomandeSenzaIntonazione() const override { return true; }
    std::string_view Marca() const override { return "MERUX 2"; }

private:
    std::optional<int> Trasmetti(std::string_view tratto) override
    {
        Trasmissione trasmissione;
        for (int i = 0; i < Lunghezza(tratto); ++i) {
            if (!trasmissione.Invia(tratto.substr(i, 1)))
                return std::nullopt;
            if (PausaInterrotta()) {
                // Written without Invia, which would put the command frame around it. The
                // character at i has already gone out, so a stop at i = 4 reports 5.
                ScriviRigaSintesi(silenzioMerux);
                return i + 1;
            }
        }
        trasmissione.Concludi();
        trasmissione.AttendiCoda();
        return Lunghezza(tratto);
    }
};

} // namespace

Sintetizzatore& sintesi::Merux()
{
    // The zelto:: is needed because the plain name finds this function before the class.
    static zelto::Merux dispositivo;
    return dispositivo;
}

} // namespace zelto
