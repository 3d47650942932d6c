/*
 * Reads a help file aloud part by part, with a menu after each part to go on, hear it again or
 * stop. LeggiAiuto loads the file and prepares the screen, DividiAiuto cuts the text, and
 * LeggiParti moves through the parts. A topic chosen after the last part calls LeggiAiuto again
 * one level deeper, and only level 0 saves and restores the screen.
 */
#include "vuvoved/help_reader.h"

#include "lib/files/blocks.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/frame/timing.h"
#include "lib/input/command_loop.h"
#include "lib/input/help_context.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/text_reader.h"

namespace zelto::vuvoved {
namespace {

// What the menu that follows a part offers.
enum class Seguito { Avanti, Rilettura, Termine };

// False when the user gives up.
bool AscoltaParte(std::string_view testo)
{
    using enum CodiceTasto;
    const Lettore daCapo{
        .testo = testo, .opzioni = opzioneLettura::documento, .posizione = 1, .direzione = Direzione::Avanti};

    for (Lettore lettore = daCapo;;) {
        const EsitoLettura esito = LeggiTesto(lettore);
        const Tasto tasto = lettore.tasto;
        if (esito == EsitoLettura::Esc)
            return false;

        if (esito != EsitoLettura::TastoEstraneo) {
            // Positions count from 1. In a text of 100 characters, 101 means that the end was
            // passed and 0 that the reading went back beyond the start.
            if (lettore.posizione > Lunghezza(testo))
                return true;
            if (lettore.posizione == 0) {
                MessaggioErrore("Inizio testo");
                lettore.posizione = 1;
            }
        } else if (tasto == CtrlFine) {
            return true;
        } else if (tasto == PaginaSopra || tasto == CtrlInizio) {
            // Copying the whole reader resets the direction along with the position.
            lettore = daCapo;
        } else if (tasto == F1) {
            MessaggioErrore("Lettura guida in corso");
        } else if (tasto == F2) {
            ElencoTastiLettura();
        }
    }
}

bool LeggiParte(std::string_view testo)
{
    // The window stops one row short of the bottom, so the last row is not scrolled.
    ScorriFinestra({1, 1}, {righeSchermo - 1, config.colonneSchermo}, 0);
    ScriviDaBuffer(testo, Colore::Normale);
    Tono2();
    if (!testo.empty() && !AscoltaParte(testo))
        return false;

    if (DispositivoInUso())
        Attendi(1);
    else
        LeggiComando(Comandi::Nessuno);
    return true;
}

Seguito ChiediSeguito(const ParteAiuto& parte, bool ultima, int livello)
{
    // This stays empty when the last part has no topics. A topic reading then ends without a menu,
    // while at level 0 the user can still ask to hear the part again, with the end proposed.
    VoceMenu avanti;
    if (parte.inizioArgomenti != 0)
        avanti = VoceConTasto(
            "Scèlta argomènto successìvo␂Accesso ad un menù, che consente di scègliere l'argomento, per proseguire la lettura"_it,
            {CodiceTasto::CtrlSotto});
    else if (!ultima)
        avanti = VoceConTasto("Continua␂Prosecuzione della lettura della guida"_it, {CodiceTasto::CtrlSotto});
    else if (livello > 0)
        return Seguito::Termine;

    const TabellaMenu<Seguito> seguiti{
        {avanti, Seguito::Avanti},
        {VoceConTasto(
             "Rilettùra␂Ripetizione della lettura dell'ultima parte di guida. Può servire per comprenderla meglio"_it,
             {CodiceTasto::CtrlSopra}),
         Seguito::Rilettura},
        PostoVuoto{},
        {VoceConTasto(
             livello == 0
                 ? "Fine lettura guida␂Uscita dalla lettura di questa guida, con rinuncia a lèggerla fino alla fine"_it
                 : "Fine lettura, di questo argomento␂Uscita dalla lettura di questo argomento, rinunciando a lèggerlo fino alla fine, e ritorno alla scèlta argomenti"_it,
             {CodiceTasto::Esc}),
         Seguito::Termine},
    };

    Tono1();
    const int proposta = seguiti.Posto(avanti.Vuota() ? Seguito::Termine : Seguito::Avanti);
    const EsitoMenu esito =
        SceltaMenu({.titolo = "Lettura della guida", .voci = seguiti.Voci(), .scelta = proposta});
    return esito.tasto.Confermato() ? seguiti.AzioneA(esito.scelta).value_or(Seguito::Termine)
                                    : Seguito::Termine;
}

// False when none is chosen.
bool LeggiArgomento(std::string_view percorso, const ParteAiuto& parte, int livello)
{
    const EsitoMenu esito = MenuDaFile(std::to_string(parte.inizioArgomenti) + ">" + percorso,
                                       {.titolo = "Argomento successivo della guida"});
    if (!esito.tasto.Confermato())
        return false;
    // A missing topic file still counts as a choice: CercaAiuto has reported it, and the caller
    // shows the menu again.
    if (const auto argomento = CercaAiuto(esito.voce.guida))
        LeggiAiuto(*argomento, livello + 1);
    return true;
}

// True when the reading got as far as the last part.
bool LeggiParti(std::string_view percorso, const std::vector<ParteAiuto>& parti, int livello)
{
    for (auto parte = parti.begin();;) {
        const bool ultima = parte + 1 == parti.end();
        if (!LeggiParte(parte->testo))
            return false;

        Seguito seguito = ChiediSeguito(*parte, ultima, livello);
        // On the last part, going on can only mean choosing a topic. The menu returns after each
        // topic, and leaving the topic choice ends the reading.
        while (seguito == Seguito::Avanti && ultima)
            seguito = LeggiArgomento(percorso, *parte, livello) ? ChiediSeguito(*parte, ultima, livello)
                                                                : Seguito::Termine;
        if (seguito == Seguito::Termine)
            return ultima;
        // The loop above leaves no Avanti on the last part, so this cannot step past the end.
        // Rilettura keeps the same part.
        if (seguito == Seguito::Avanti)
            ++parte;
    }
}

} // namespace

std::optional<std::string> PercorsoAiuto(std::string_view nome)
{
    // The dot is refused too, so a name is given without its extension: "OP0" can pass, "OP0.HLP"
    // cannot.
    if (nome.find_first_of("\\/:.*?>") != std::string_view::npos || !FileNonVuoto(FileGuida(nome)))
        return std::nullopt;
    return FileGuida(nome);
}

std::optional<std::string> CercaAiuto(std::string_view nome)
{
    auto percorso = PercorsoAiuto(nome);
    if (!percorso)
        MessaggioErrore("Guida locale mancante.");
    return percorso;
}

std::vector<ParteAiuto> DividiAiuto(std::string_view contenuto)
{
    std::vector<ParteAiuto> parti;
    for (std::string_view resto = contenuto; !resto.empty(); resto = Dopo(resto, '@')) {
        const std::string_view parte = PrimaDi(resto, '@');
        const std::string_view testo = parte.substr(0, parte.rfind('#'));
        // The position counts from 1 over the whole file. In "A@B#C" the second part has 3
        // characters left of 5 and a text of 1, so "#" is at 5 - 3 + 1 + 1 = 4 and the topics
        // begin at 5.
        const int cancelletto = Lunghezza(contenuto) - Lunghezza(resto) + Lunghezza(testo) + 1;
        parti.push_back({testo, testo.size() < parte.size() ? cancelletto + 1 : 0});
    }
    return parti;
}

void LeggiAiuto(std::string_view percorso, int livello)
{
    const std::string contenuto = CaricaBloccoFile(percorso).ValueOr({});
    // An unreadable file is treated like an empty one, before any state is changed. Past this
    // point there is at least one part, which LeggiParti needs because it reads the first without
    // checking.
    if (contenuto.empty())
        return;

    // The earlier setting is kept because a nested reading must give back the one its caller was
    // using.
    const bool ignorato = bloccoScorrimentoIgnorato;
    IgnoraBloccoScorrimento(true);
    const PilaTono tono;
    if (livello == 0) {
        GestioneSchermo(Schermo::Salva);
        GestioneSchermo(Schermo::Spingi);
    }
    GestioneSchermo(Schermo::RigaStato);
    ImpostaContesto("GUIDA1");
    SvuotaTastiera();

    // The parts are views into contenuto, which therefore has to outlive this call.
    const bool finoInFondo = LeggiParti(percorso, DividiAiuto(contenuto), livello);

    // Stopping at the menu after the last part counts as reaching the end; Esc while that part is
    // being read does not.
    if (livello == 0)
        GestioneSchermo(finoInFondo ? Schermo::RipristinaDopoTasto : Schermo::Ripristina);
    IgnoraBloccoScorrimento(ignorato);
}

} // namespace zelto::vuvoved
