#include "vuvoved/host.h"

#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/speech/foreign_words.h"
#include "vuvoved/character_table.h"
#include "vuvoved/clock.h"
#include "vuvoved/conditional_menu.h"
#include "vuvoved/help.h"
#include "vuvoved/keyboard_trial.h"
#include "vuvoved/modem_string.h"
#include "vuvoved/port_setup.h"
#include "vuvoved/short_services.h"
#include "vuvoved/zero_filling.h"

namespace zelto::vuvoved {
namespace {

std::string PronunciaParola(std::string_view parola)
{
    return CercaPronuncia(
        parola,
        {pronuncia::computer, pronuncia::directory, {"directories", "direttrìci"_it}, pronuncia::file});
}

// " 5 42": the length of the field, with its sign blank, then the number.
std::string AggiungiZeri(std::string_view argomento)
{
    const std::size_t spazio = std::min(argomento.find(' ', 1), argomento.size());
    return CompletaNumero(Dopo(argomento.substr(spazio), ' '), ValoreNumerico(argomento.substr(0, spazio)));
}

// The services that have no result, and leave the argument as it is.
void Servi(int richiesta, std::string_view argomento)
{
    using namespace codice::vuvoved;
    switch (richiesta) {
    case nota:
        return VuvovedoAppunto();
    case provaTastiera:
        return ProvaTastiera();
    case guidaGenerale:
        return AiutoGenerale();
    case statoBlocchi:
        return StatoBlocchi();
    case livelloAssistenza:
        return ImpostaLivelloAssistenza();
    case uscitaVocale:
        return ModoVoce();
    case porte:
        return ConfiguraPorte(ValoreNumerico(argomento));
    case sceltaGuida:
        return SceltaAiuto(argomento);
    case guidaContesto:
        return AiutoLocale(argomento);
    case orologio:
        return ImpostaOrologio();
    case sveglia:
        return ImpostaOraAvviso();
    case descriviCampo:
        return AiutoCampo(argomento);
    case descriviMenu:
        return AiutoElenco(argomento);
    default:
        return;
    }
}

std::string Rispondi(int richiesta, std::string argomento)
{
    using namespace codice::vuvoved;
    switch (richiesta) {
    case tabellaCaratteri:
        return TabellaCaratteri(argomento);
    case stringaModem:
        return StringaModem(argomento);
    case aggiungiZeri:
        return AggiungiZeri(argomento);
    case menuCondizionale:
        return MenuCondizionale(argomento);
    default:
        Servi(richiesta, argomento);
        return argomento;
    }
}

} // namespace

void PrincipaleVuvoved()
{
    Agganci propri = AgganciSenzaFile();
    propri.nucleo.PronunciaParola = PronunciaParola;
    AvviaProgramma(programma::vuvoved, propri);

    consegna.argomentoConsegna = Rispondi(consegna.codiceConsegna, consegna.argomentoConsegna);
    TornaAlChiamante();
}

} // namespace zelto::vuvoved
