#include "lib/frame/chain.h"

#include "lib/files/lines.h"
#include "lib/files/paths.h"
#include "lib/frame/folders.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/input/keyboard.h"
#include "lib/screen/messages.h"
#include "lib/speech/device.h"
#include "platform/folder.h"
#include "platform/process.h"

#include <algorithm>

namespace zelto {
namespace {

using Outcome = platform::RunResult::Outcome;

constexpr int lunghezzaMassimaComando = 115;
constexpr Literal consegnaNonSalvata =
    "Attenziòne. Non è possìbile scrìvere sul disco, per passàre a un altro programma."_it;

std::optional<int> ultimaUscita;

// Puts back the pages in use and the cursor, which a child is free to overwrite.
class SchermoConservato {
public:
    SchermoConservato()
    {
        for (int numero = 0; numero < ProfonditaSchermo(); ++numero) {
            const auto pagina = platform::Page(numero);
            pagine_.emplace_back(pagina.begin(), pagina.end());
        }
    }

    ~SchermoConservato()
    {
        for (int numero = 0; numero < std::ssize(pagine_); ++numero) {
            const auto pagina = platform::Page(numero);
            std::copy_n(pagine_[numero].begin(), std::min(pagina.size(), pagine_[numero].size()),
                        pagina.begin());
        }
        RipristinaCursore(cursore_);
    }

    SchermoConservato(const SchermoConservato&) = delete;

private:
    platform::Cursor cursore_ = LeggiCursore();
    std::vector<std::vector<platform::Cell>> pagine_;
};

void AnnunciaNonAvviato(std::string_view nome)
{
    MessaggioErrore("Errore. Non è stato possìbile avviàre il programma: "_it + nome + '.');
}

platform::RunResult Esegui(std::string_view percorso, const std::vector<std::string>& argomenti)
{
    int lunghezza = Lunghezza(percorso);
    for (const std::string& argomento : argomenti)
        lunghezza += 1 + Lunghezza(argomento);

    if (lunghezza > lunghezzaMassimaComando)
        return {Outcome::DidNotStart};
    platform::RunResult esito = platform::Run(DividiPercorso(percorso).nome, argomenti);
    RiprendiTasti();
    return esito;
}

// Keeps the exit code. The launcher itself announces a crash.
void Concludi(std::string_view nome, const platform::RunResult& esito)
{
    if (!esito.Ended() && esito.outcome != Outcome::Crashed)
        AnnunciaNonAvviato(nome);
    ultimaUscita = esito.Ended() ? std::optional(esito.exitCode) : std::nullopt;
}

// With the request in the record. Afterwards the record is the child's, if it ran to its end.
bool EseguiFiglio(std::string_view nome)
{
    if (!SalvaVariabili()) {
        MessaggioErrore(consegnaNonSalvata);
        return false;
    }

    const SchermoConservato schermo;
    const PilaTono tono;
    if (VoceAccesa())
        ChiudiPortaSintesi();
    const platform::RunResult esito = Esegui(PercorsoProgramma(nome) + ".EXE", {});
    CaricaConfig();
    InizializzaSintesi();
    Concludi(nome, esito);
    return esito.Ended();
}

std::string TogliDallaCatena()
{
    std::string nome = ProgrammaChiamante();
    consegna.catenaProgrammi = std::string(Dopo(consegna.catenaProgrammi, ','));
    return nome;
}

std::string MetaDelRitorno(std::string_view voluto)
{
    while (Contiene(consegna.catenaProgrammi, ',')) {
        std::string nome = TogliDallaCatena();
        if (voluto.empty() || nome == voluto || nome == confineFiglio)
            return nome;
    }
    return std::string(voluto.empty() ? programma::menuPrincipale : voluto);
}

enum class Mancato { NonInstallato, ConsegnaNonSalvata, NonAvviato };

// Returns only when the transfer failed. It has said why, but for a record that could not be written: the
// caller says that, with what it does next.
Mancato Trasferisci(std::string_view nome)
{
    if (nome == confineFiglio) {
        // Ending quietly would hand the parent its own request as an answer.
        if (!SalvaVariabili())
            platform::Stop(consegnaNonSalvata);
        platform::Exit();
    }

    if (!ProgrammaDisponibile(nome))
        return Mancato::NonInstallato;
    if (!SalvaVariabili())
        return Mancato::ConsegnaNonSalvata;
    platform::ReplaceWith(nome);
    AnnunciaNonAvviato(nome);
    return Mancato::NonAvviato;
}

// No caller can be told what to go back to, and each would be tried in vain: the user starts again from the
// main menu, which needs no record, or within a child run from where the parent waits. Either way the user
// hears once why.
[[noreturn]] void RicominciaDalMenu()
{
    if (DentroUnFiglio()) {
        // The stop tells the parent that the record is still its own, and says why.
        if (!SalvaVariabili())
            platform::Stop(consegnaNonSalvata);
        MessaggioErrore(consegnaNonSalvata);
        platform::Exit();
    }

    MessaggioErrore(consegnaNonSalvata);
    Messaggio("Ritorno al menù principàle."_it);
    // The main menu needs no record, and the user has heard why there is none.
    std::ignore = DimenticaVariabili();
    platform::ReplaceWith(programma::menuPrincipale);
    AnnunciaNonAvviato(programma::menuPrincipale);
    platform::Exit(1);
}

} // namespace

std::string PercorsoProgramma(std::string_view nome)
{
    return unitaBase + platform::Environment("ZELTOPATH") + '\\' + nome;
}

bool ProgrammaDisponibile(std::string_view nome)
{
    if (platform::IsInstalled(nome))
        return true;
    const std::string_view programma = PrimaDi(nome, '.');
    if (std::ranges::find(programma::delSistema, programma) != std::ranges::end(programma::delSistema))
        MessaggioErrore("Il programma: "_it + programma + ", non è installàto."_it);
    else
        FunzioneNonInstallata();
    return false;
}

void FunzioneNonInstallata()
{
    MessaggioErrore("Il programma per questa funziòne, non è installàto."_it);
}

void PassaAProgramma(std::string_view nome)
{
    if (Trasferisci(nome) == Mancato::ConsegnaNonSalvata)
        MessaggioErrore(consegnaNonSalvata);
}

void ChiamaProgramma(std::string_view nome, std::string_view chiamante)
{
    const ValoreTemporaneo catena(consegna.catenaProgrammi,
                                  (chiamante.empty() ? programmaCorrente : chiamante) + ',' +
                                      consegna.catenaProgrammi);
    PassaAProgramma(nome);
}

void ChiamaProgramma(std::string_view nome, const Richiesta& richiesta)
{
    const ValoreTemporaneo codice(consegna.codiceConsegna, richiesta.codice);
    const ValoreTemporaneo argomento(consegna.argomentoConsegna, richiesta.argomento);
    ChiamaProgramma(nome);
}

void TornaAlChiamante(std::string_view nome)
{
    // A caller that cannot be started is passed over, as far as the main menu.
    for (std::string meta = MetaDelRitorno(nome);; meta = MetaDelRitorno({})) {
        if (Trasferisci(meta) == Mancato::ConsegnaNonSalvata)
            RicominciaDalMenu();
        if (meta == programma::menuPrincipale && !DentroUnFiglio())
            platform::Exit(1);
    }
}

std::string ProgrammaChiamante()
{
    return std::string(PrimaDi(consegna.catenaProgrammi, ','));
}

bool DentroUnFiglio()
{
    return Contiene(',' + consegna.catenaProgrammi, ',' + confineFiglio + ',');
}

void FineProgramma()
{
    if (!DentroUnFiglio())
        platform::Exit();

    // The batch file is never interpreted: only the line that names the next program counts.
    constexpr std::string_view assegnazione = "SET ZELTOPROG=";
    const std::string lotto = cartellaBase + "DOPOZELT.BAT";
    for (const std::string& riga : LeggiRighe(lotto)) {
        if (!Maiuscole(riga).starts_with(assegnazione))
            continue;
        const std::string nome = Maiuscole(Rifila(riga.substr(assegnazione.size())));
        if (platform::DeleteFile(lotto))
            platform::ReplaceWith(nome);
        platform::Stop("Non è possìbile proseguìre con il programma: "_it + nome + '.');
    }
    platform::Stop("Manca il programma con cui proseguìre, in: "_it + lotto);
}

EsitoFiglio EseguiProgramma(std::string_view nome, int codice, std::string_view argomento)
{
    EsitoFiglio esito{.codiceRitorno = codice, .risultatoConsegna = std::string(argomento)};
    ultimaUscita.reset();
    if (!ProgrammaDisponibile(nome))
        return esito;
    if (!ConfigSalvata())
        SalvaConfig();
    if (!ConfigSalvata())
        return esito;

    // Any dialog may run a child, so the caller's argument is moved aside and back: views of it stay valid.
    const ValoreTemporaneo codiceDelFiglio(consegna.codiceConsegna, codice);
    const ValoreTemporaneo argomentoDelFiglio(consegna.argomentoConsegna, esito.risultatoConsegna);
    const StatoConsegna prima = consegna;
    const std::string catenaDelFiglio = confineFiglio + ',' + prima.catenaProgrammi;
    consegna.catenaProgrammi = catenaDelFiglio;
    if (!EseguiFiglio(nome)) {
        consegna = prima;
        return esito;
    }

    // A child that ends without returning along the chain leaves its border there.
    if (consegna.catenaProgrammi.ends_with(catenaDelFiglio))
        consegna.catenaProgrammi = prima.catenaProgrammi;
    return {
        .eseguito = true,
        .codiceRitorno = consegna.codiceConsegna,
        .risultatoConsegna = consegna.argomentoConsegna,
    };
}

std::optional<int> EseguiComando(std::string_view programma, const std::vector<std::string>& argomenti)
{
    const std::string nome = DividiPercorso(programma).nome;
    ultimaUscita.reset();
    if (ProgrammaDisponibile(nome))
        Concludi(nome, Esegui(programma, argomenti));
    return ultimaUscita;
}

std::optional<int> CodiceUscitaFiglio()
{
    return ultimaUscita;
}

} // namespace zelto
