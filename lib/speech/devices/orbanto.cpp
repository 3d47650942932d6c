// The Orbanto serial synthesiser. It cannot read a number of several digits, so those are sent as words.

#include "lib/frame/settings.h"
#include "lib/speech/devices/serial_synthesiser.h"
#include "lib/speech/interruption.h"
#include "lib/speech/number_words.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr int marciaMassima = 9;

// The device has nine speeds for our twenty.
int Marcia()
{
    const int velocita = std::clamp(config.velocita, velocitaMinima, velocitaMassima);
    return 1 + Arrotonda((marciaMassima - 1.0) * (velocita - velocitaMinima) /
                         (velocitaMassima - velocitaMinima));
}

platform::Seconds DurataPrevista(int caratteri)
{
    constexpr std::array<double, marciaMassima> caratteriAlSecondo{7.4,  8.5,  9.7,  12, 13.2,
                                                                   17.3, 20.2, 23.4, 25};
    return platform::Seconds(caratteri / caratteriAlSecondo[Marcia() - 1]);
}

// The number of two or more digits that a text begins with, if it does. Leading zeros are read one by one.
std::string_view NumeroIniziale(std::string_view testo)
{
    const std::string_view cifre(testo.begin(), std::ranges::find_if_not(testo, Cifra));
    return cifre.size() > 1 && cifre.front() != '0' ? cifre : std::string_view();
}

// Follows the device character by character, and gives the number of those heard.
int AttendiFine(int caratteri)
{
    const platform::Instant inizio = platform::Now();
    for (int sentiti = 0; sentiti < caratteri; ++sentiti) {
        if (const auto tasto = AttendiInterruzione({.deadline = inizio + DurataPrevista(sentiti + 1)})) {
            ScriviRigaSintesi(comandoSilenzio);
            InterrompiCon(*tasto);
            return sentiti;
        }
    }
    return caratteri;
}

class Orbanto : public SintesiSeriale {
public:
    void Invia(std::string_view comando) override { ScriviRigaSintesi(comando); }

    void InviaTono(Tono tono) override
    {
        const auto marcia = [](int scarto) {
            return "@W" + std::to_string(std::clamp(Marcia() + scarto, 1, marciaMassima));
        };
        const std::array comandi{"@$0" + marcia(0) + "@V1", "@$0" + marcia(0) + "@V3", "@$2@V3" + marcia(2),
                                 "@$0" + marcia(0) + "@V6", "@$0@V2" + marcia(-1)};
        Invia(PerTono(comandi, tono));
    }

    std::optional<DatiSeriali> Seriale() const override
    {
        return DatiSeriali{.dispositivo = Dispositivo::Orbanto, .nome = "Orbanto", .prova = "@S0@P0"};
    }

    double PausaDopoEtichetta() const override { return 2; }

private:
    std::optional<int> Trasmetti(std::string_view tratto) override
    {
        Trasmissione trasmissione;
        for (int fatti = 0; fatti < Lunghezza(tratto);) {
            const std::string_view numero = NumeroIniziale(tratto.substr(fatti));
            if (numero.empty()) {
                if (!trasmissione.Invia(tratto.substr(fatti++, 1)))
                    return std::nullopt;
                continue;
            }
            const std::string parole = NumeroInLettere(Valore(numero));
            if (!trasmissione.Invia(parole, numero))
                return std::nullopt;
            AttendiFine(Lunghezza(parole));
            if (ParlatoInterrotto())
                return fatti;
            fatti += Lunghezza(numero);
        }
        trasmissione.Concludi();
        return AttendiFine(Lunghezza(tratto));
    }
};

} // namespace

Sintetizzatore& sintesi::Orbanto()
{
    static zelto::Orbanto dispositivo;
    return dispositivo;
}

} // namespace zelto
