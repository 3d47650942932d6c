/*
 * Answers requests for help, either by speaking lines about the current field or list, or by
 * opening a help file in the reader. AiutoCampo and AiutoElenco take their request apart and pass
 * sentences to ParlaRigheAiuto. SceltaAiuto and AiutoGenerale show menus read from files and match
 * the chosen place with a table, so those tables have to follow the order of the files.
 */
#include "vuvoved/help.h"

#include "lib/field/field.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/echo.h"
#include "lib/menu/key_lists.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "vuvoved/help_reader.h"
#include "vuvoved/help_search.h"

namespace zelto::vuvoved {
namespace {

// Cuts off the last piece of a request. Its title may hold the separator, so the rest is taken from the end.
std::string StaccaUltimo(std::string_view& argomento)
{
    const auto barra = argomento.rfind('|');
    // Without a separator the request is left whole and the piece is empty.
    if (barra == std::string_view::npos)
        return {};
    std::string ultimo(argomento.substr(barra + 1));
    argomento = argomento.substr(0, barra);
    return ultimo;
}

std::string ContenutoMenu(int voci, ModoMenu modo)
{
    if (voci == 1)
        return "Contiene una sola voce. Premere il tasto: invio, per confermarla, oppure il tasto: Esc, per tornare indietro.";
    // No blank is written before the number, here or in AiutoCampo; the spacing is left to
    // NumeroConSegno.
    std::string riga = "Contiene" + NumeroConSegno(voci) + " voci. Devi scèglierne una."_it;
    if (modo == ModoMenu::Multipla)
        riga += " Puoi anche scègliere più di una voce, usando il tasto: Inserimento."_it;
    return riga;
}

void GuidaOperativa()
{
    // PercorsoAiuto is used instead of CercaAiuto because it is silent, which leaves room for a
    // message of its own.
    if (const auto percorso = PercorsoAiuto("OP0"))
        LeggiAiuto(*percorso);
    else
        MessaggioErrore("Guida operativa mancante.");
}

void GuidaPerArgomenti()
{
    const RispostaMenu risposta = MenuMultiplo(
        "GUIDA", {.titolo = "guida per argomenti", .daScegliere = true, .tipo = TipoLista::Semplice});
    if (risposta.tasto.Confermato())
        AiutoLocale(ScomponiVoce(risposta.scelta).guida);
}

} // namespace

void ParlaRigheAiuto(const std::vector<std::string>& righe)
{
    // The caller's dialog and its status line stay on the screen, so the words heard are not shown over it.
    ApriLivello();
    SegnaleErrore();
    for (const std::string& riga : righe) {
        Parla(riga);
        // The key is looked for after each line, so the remaining lines are dropped as soon as one
        // is pressed.
        if (TastoDuranteParlato())
            break;
    }
}

void AiutoCampo(std::string_view argomento)
{
    // The split is at the first comma, so a label may contain others: "20,Cognome, nome" gives
    // length 20 and label "Cognome, nome".
    const int lunghezza = ValoreNumerico(PrimaDi(argomento, ','));
    std::vector<std::string> righe{"Ti trovi in un campo, di immissione dati.",
                                   "L'intestazione di questo campo è: "_it + Dopo(argomento, ',') + ".",
                                   lunghezza == campoIllimitato
                                       ? "Questo campo non ha limiti di lunghezza"
                                       : "Questo campo ha la lunghezza di" + NumeroConSegno(lunghezza) +
                                             " caratteri."};
    if (Principiante())
        righe.emplace_back("Devi immettere il dato richiesto, usando la tastiera.");
    ParlaRigheAiuto(righe);
}

void AiutoElenco(std::string_view argomento)
{
    const int voci = Arrotonda(Valore(PrimaDi(argomento, '|')));
    argomento = Dopo(argomento, '|');
    // The mode travels as a number, so the values of ModoMenu are part of the request's format and
    // renumbering them would change what is announced.
    const auto modo = static_cast<ModoMenu>(ValoreNumerico(PrimaDi(argomento, '|')));
    std::string_view titolo = Dopo(argomento, '|');
    // The pieces come off in reverse order, and what remains is the title. From "A|B|menu|un |o"
    // the calls take "o", "un " and "menu", and leave "A|B". Article and noun are joined directly
    // below, so the article brings its own blank.
    const std::string desinenza = StaccaUltimo(titolo);
    const std::string articolo = StaccaUltimo(titolo);
    const std::string nome = StaccaUltimo(titolo);

    if (modo == ModoMenu::Lista || modo == ModoMenu::ListaDelleScelte)
        ParlaRigheAiuto({"Lista: " + titolo + "."});
    else
        ParlaRigheAiuto({"Ti trovi in " + articolo + nome + " intitolat" + desinenza + ": " + titolo + ".",
                         ContenutoMenu(voci, modo)});
}

void AiutoLocale(std::string_view nome)
{
    // The screen is cleared only once the file is found; otherwise CercaAiuto has already told the
    // user and the screen is not cleared.
    if (const auto percorso = CercaAiuto(nome)) {
        platform::ClearScreen();
        LeggiAiuto(*percorso);
    }
}

void SceltaAiuto(std::string_view contesto)
{
    enum class Guida { DelContesto, Generale, Operativa };
    // The lines of the menu file SELGUIDA, in its order, by their texts.
    const TabellaMenu<Guida> guide{
        {"Guida locàle"_it, Guida::DelContesto},
        {"Guida generàle"_it, Guida::Generale},
        {"Guida operativa", Guida::Operativa},
    };

    // Both objects live until the function returns, so they also cover the reading of the chosen
    // guide.
    const CambiaTono tono(Tono::Normale);
    const ComandoInUso inUso(CodiceTasto::CtrlF1);
    const EsitoMenu esito = MenuDaFile("SELGUIDA", {.titolo = "scèlta guida"_it});
    const auto guida = guide.AzioneA(esito.scelta);
    // A confirmed line that has no row in the table does nothing.
    if (!esito.tasto.Confermato() || !guida)
        return;

    switch (*guida) {
    case Guida::DelContesto:
        return AiutoLocale(contesto);
    case Guida::Generale:
        return AiutoGenerale();
    case Guida::Operativa:
        return GuidaOperativa();
    }
}

void AiutoGenerale()
{
    enum class Voce { Argomento, PerArgomenti, Ricerca };
    // The lines of the menu file GUIDAGEN, in its order, by their texts. A topic names its help.
    const TabellaMenu<Voce> voci{
        {"Primi passi", Voce::Argomento},
        {"Menù e liste"_it, Voce::Argomento},
        {"Domande", Voce::Argomento},
        {"Campi", Voce::Argomento},
        {"Tasti a funziòne fissa"_it, Voce::Argomento},
        {"Guida per argomenti", Voce::PerArgomenti},
        {"Ricerca", Voce::Ricerca},
    };

    // Checked before the loop, so that a missing menu gives one message and no spoken
    // introduction.
    if (VociDelMenu("GUIDAGEN").empty()) {
        MessaggioErrore("Guida generàle mancante."_it);
        return;
    }
    if (!Esperto())
        Parla("Guida generàle."_it);
    if (Principiante())
        Parla("Scègli l'argomento che vuoi consultàre."_it);

    for (;;) {
        const EsitoMenu esito = MenuDaFile("GUIDAGEN", {.titolo = "guida generàle"_it});
        if (esito.tasto.Annullato())
            return;
        // A line without a row gives an empty value, which equals neither special case, so it is
        // opened as a topic through the help it names. After each choice the menu comes back,
        // until the user cancels it.
        const auto voce = voci.AzioneA(esito.scelta);
        if (voce == Voce::PerArgomenti)
            GuidaPerArgomenti();
        else if (voce == Voce::Ricerca)
            CercaNegliAiuti();
        else
            AiutoLocale(esito.voce.guida);
    }
}

} // namespace zelto::vuvoved
