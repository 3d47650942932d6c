#include "lib/speech/device.h"

#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/libasm/disk.h"
#include "lib/screen/large_print.h"
#include "lib/screen/messages.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/devices/serial_synthesiser.h"
#include "lib/text/strings.h"
#include "platform/process.h"
#include "platform/serial.h"

namespace zelto {
namespace {

constexpr int righeConVoce = 25;
constexpr int righeSenzaVoce = 24;

constexpr int proveSintesi = 3;
constexpr Porta portaDiRiserva{.numero = 2, .baud = 9600};
constexpr platform::Seconds attesaModem{4};

// GRULME's exit code when the user would rather leave than go on in silence.
constexpr int sceltaDiUscire = 1;

// There is no voice yet to announce a failure with: trying would only start the device again.
std::optional<int> EseguiSenzaVoce(std::string_view nome, const std::vector<std::string>& argomenti = {})
{
    if (!platform::IsInstalled(nome))
        return std::nullopt;
    const ValoreTemporaneo muta(config.voceAttiva, VoceAttiva::Spenta);
    return EseguiComando(PercorsoProgramma(nome), argomenti);
}

// What the user is yet to hear about the resident voice standing in, once the device is set up.
std::optional<std::string> avvisoSostituzione;

// Without GRULME to ask the user, the resident voice speaks for a device that cannot be reached. The settings
// go on naming the device, so that it speaks again once it answers.
bool AffidaAllaVoceResidente(const DatiSeriali& seriale)
{
    if (platform::IsInstalled("GRULME") || !sintesi::DriverResidente().Avvia())
        return false;
    SostituisciSintesi(&sintesi::DriverResidente());
    ChiudiPortaSintesi();

    const int porta = PortaDispositivo(seriale.dispositivo).numero;
    if (platform::FirstToTellOfSilence(porta))
        avvisoSostituzione = "Il sintetizzatóre di voce non rispónde sulla pòrta seriàle"_it +
                             NumeroConSegno(porta) +
                             ". Intànto parlo con la voce del computer. Per indicàre un'altra pòrta, scègli: "
                             "Porte, nel menù principàle. Una pòrta che manca va indicàta all'avvìo, con "
                             "l'opziòne: --com."_it;
    return true;
}

void DaiAvvisoSostituzione()
{
    if (const std::optional<std::string> avviso = std::exchange(avvisoSostituzione, std::nullopt))
        Messaggio(*avviso);
}

// Speech is switched off for good only when the user was asked.
void RinunciaAllaVoce(const std::vector<std::string>& argomenti)
{
    const std::optional<int> scelta = EseguiSenzaVoce("GRULME", argomenti);
    if (!scelta) {
        SospendiVoce();
    } else if (*scelta == sceltaDiUscire) {
        platform::Print(aCapo);
        platform::Exit();
    } else {
        config.voceAttiva = VoceAttiva::Spenta;
        SalvaConfig();
    }
}

// A port that does not open leaves the channel closed, and the search goes on with the next place.
void ErrAperturaPorta()
{
    ChiudiPortaSintesi();
}

// The spare port failing too leaves the start-up to its fallback.
void ErrAperturaCom2()
{
    ErrAperturaPorta();
}

bool ApriCanale(Porta porta, bool sondaModem, void (*seNonSiApre)())
{
    ChiudiPortaSintesi();
    canaleSintesi = platform::SerialPort::Open(porta.numero, porta.baud);
    if (!canaleSintesi) {
        seNonSiApre();
        return false;
    }
    if (sondaModem && ProvaModem(*canaleSintesi))
        ChiudiPortaSintesi();
    return canaleSintesi.has_value();
}

// A serial device never answers: it counts as present when it accepts its test command.
bool CollegaSeriale(bool sondaModem)
{
    for (int prova = 0; prova < proveSintesi; ++prova) {
        ApriPortaSintesi(sondaModem);
        if (!canaleSintesi)
            return false;
        erroriPorta = 0;
        ProvaSintesi();
        if (erroriPorta == 0)
            return true;
    }
    ChiudiPortaSintesi();
    return false;
}

void RipiegaSenzaDriver()
{
    if (FileNonVuoto(cartellaBase + "ERRMSG.TMP")) {
        RinunciaAllaVoce({});
        return;
    }
    config.tipoSintesi = TipoSintesi::Merux;
    if (!CollegaSeriale(true)) {
        config.tipoSintesi = TipoSintesi::SoloSchermo;
        SalvaConfig();
    }
}

void AvviaDispositivo()
{
    ChiudiPortaSintesi();
    const std::optional<DatiSeriali> seriale = SintesiAttuale().Seriale();
    if (seriale && !CollegaSeriale(false)) {
        if (!AffidaAllaVoceResidente(*seriale))
            RinunciaAllaVoce({std::string(seriale->nome)});
    } else if (!SintesiAttuale().Avvia())
        RipiegaSenzaDriver();
}

} // namespace

void InizializzaSintesi()
{
    SostituisciSintesi(nullptr);
    NascondiMouse();
    if (VoceAccesa()) {
        AvviaDispositivo();
        InviaVolume();
        Tono1();
    }
    righeSchermo = VoceAccesa() && !SintesiAttuale().HaVoce() ? righeSenzaVoce : righeConVoce;
    ImpostaCaratteriGrandi();
    DaiAvvisoSostituzione();
}

void SintesiPerduta()
{
    const std::optional<DatiSeriali> seriale = SintesiAttuale().Seriale();
    if (!seriale || !AffidaAllaVoceResidente(*seriale)) {
        SospendiVoce();
        return;
    }
    InviaVolume();
    Tono1();
    DaiAvvisoSostituzione();
}

void ApriPortaSintesi(bool sondaModem)
{
    const std::optional<DatiSeriali> seriale = SintesiAttuale().Seriale();
    if (!seriale || ApriCanale(PortaDispositivo(seriale->dispositivo), sondaModem, ErrAperturaPorta))
        return;

    // The device is not where the settings say, so the user is offered the port set-up.
    if (ApriCanale(portaDiRiserva, sondaModem, ErrAperturaCom2))
        EseguiSenzaVoce("DIVOR");
}

void ChiudiPortaSintesi()
{
    canaleSintesi.reset();
}

void ProvaSintesi()
{
    const std::optional<DatiSeriali> seriale = SintesiAttuale().Seriale();
    if (seriale && !seriale->prova.empty())
        InviaSintesi(seriale->prova);
}

void InviaSintesi(std::string_view comando)
{
    if (VoceAccesa())
        SintesiAttuale().Invia(comando);
}

bool ProvaModem(platform::SerialPort& porta)
{
    if (porta.Write("AT&FE1\r\n") != platform::PortError::None)
        return false;

    const platform::Instant scadenza = platform::Now() + attesaModem;
    std::string risposta;
    while (platform::Now() < scadenza) {
        platform::Wait({.input = false, .port = &porta, .deadline = scadenza});
        const std::optional<std::string> arrivati = porta.Read();
        if (!arrivati)
            return false;
        risposta += Maiuscole(*arrivati);
        if (Contiene(risposta, "OK\r\n"))
            return true;
    }
    return false;
}

DatiSintesi StatoSintesi()
{
    // Our drivers are called directly: they have neither an interrupt number nor a handle to pass on.
    constexpr char intDriverVoce = 0;
    constexpr char handleVoce = 0;
    const TipoSintesi tipo = VoceAccesa() ? config.tipoSintesi : TipoSintesi::Nessuna;
    return {static_cast<char>(tipo), intDriverVoce, handleVoce};
}

} // namespace zelto
