#include "lib/field/field.h"

#include "lib/field/editor.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/macro.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/names.h"
#include "lib/speech/signals.h"

#include <algorithm>

namespace zelto {
namespace {

using namespace std::string_view_literals;

constexpr int cifreLunghezza = 3;
constexpr int lettereTipo = 2;
constexpr int lunghezzaTestata = cifreLunghezza + lettereTipo;

int LunghezzaMassima(const DescrittoreCampo& descrittore)
{
    return descrittore.lunghezza > 0 ? descrittore.lunghezza : campoIllimitato;
}

editor::Stato StatoIniziale(const Campo& campo)
{
    editor::Stato stato{.campo = campo,
                        .massimo = LunghezzaMassima(campo.descrittore),
                        .etichetta = ScomponiCampo(campo.descrittore.etichetta),
                        .valore = campo.valore,
                        .daRipetere = campo.primoTasto};
    if (campo.posizione == 0) {
        stato.valore = Tratto(campo.valore, 1, stato.massimo);
        stato.valore.erase(stato.valore.find_last_not_of(" \0"sv) + 1);
    }
    if (stato.DiTipo(tipoCampo::numero))
        stato.valore = editor::ComeNumero(stato.valore);
    stato.valoreIniziale = stato.valore;
    stato.posizione = std::clamp(campo.posizione, 1, std::min(Lunghezza(stato.valore) + 1, stato.massimo));
    return stato;
}

editor::Uscita ProssimoTasto(editor::Stato& stato)
{
    editor::Mostra(stato);
    const auto ripetuto = std::exchange(stato.daRipetere, std::nullopt);
    const Tasto tasto = ripetuto ? LeggiComando(*ripetuto) : LeggiComando();
    editor::Uscita uscita = editor::EseguiTasto(stato, tasto);
    stato.tastoPrecedente = tasto.codice;
    return uscita;
}

// A recorded key that does not end the field was meant for some other dialog, and the user takes over.
editor::Uscita TastoRegistrato(editor::Stato& stato, CodiceTasto registrato)
{
    // Right leaves a form only from the end of the value.
    if (registrato == CodiceTasto::Destra)
        stato.posizione = Lunghezza(stato.valore) + 1;
    stato.daRipetere = ComePremuto(registrato);

    editor::Uscita uscita = ProssimoTasto(stato);
    if (!uscita) {
        InterrompiMacro();
        editor::Annuncia(stato);
    }
    return uscita;
}

EsitoCampo Dialoga(const Campo& campo, std::optional<CodiceTasto> registrato = {})
{
    editor::Stato stato = StatoIniziale(campo);
    const LivelloSchermo livello;
    editor::Disegna(stato);
    editor::Mostra(stato);
    if (!registrato && !stato.daRipetere)
        editor::Annuncia(stato);

    const ValoreTemporaneo maiuscoleSegnalate(segnalaMaiuscole, true);
    editor::Uscita uscita;
    {
        const MacroSospesa sospesa;
        uscita = registrato ? TastoRegistrato(stato, *registrato) : std::nullopt;
        while (!uscita)
            uscita = ProssimoTasto(stato);
    }

    RegistraRisposta(stato.valore, uscita->codice);
    SvuotaTastiera();
    return {*uscita, stato.valore, stato.posizione, stato.modificato};
}

// A recorded Enter needs no dialog; any other key is replayed on the recorded value.
EsitoCampo DaMacro(const Campo& campo, const RispostaMacro& risposta)
{
    EsitoCampo esito{.valore = risposta.testo};
    if (risposta.tasto || !risposta.completa) {
        Campo compilato = campo;
        compilato.valore = risposta.testo;
        esito = Dialoga(compilato, risposta.tasto);
    }
    esito.modificato |= esito.valore != campo.valore;
    return esito;
}

} // namespace

DescrittoreCampo DescrittoreCampo::DaTesto(std::string_view testo)
{
    return {ValoreNumerico(Tratto(testo, 1, cifreLunghezza)),
            Rifila(Tratto(testo, cifreLunghezza + 1, lunghezzaTestata)),
            std::string(Tratto(testo, lunghezzaTestata + 1, Lunghezza(testo)))};
}

std::string DescrittoreCampo::Testo() const
{
    const std::string cifre = std::to_string(lunghezza);
    return Adatta({}, cifreLunghezza - Lunghezza(cifre)) + cifre + Adatta(tipo, lettereTipo) + etichetta;
}

EsitoCampo EditaCampo(const Campo& campo)
{
    if (campo.descrittore.tipo.starts_with(tipoCampo::saltato))
        return {.valore = campo.valore, .posizione = campo.posizione};

    if (const auto risposta = ProssimaRisposta()) {
        if (Lunghezza(risposta->testo) <= LunghezzaMassima(campo.descrittore))
            return DaMacro(campo, *risposta);
        InterrompiMacro();
    }
    return Dialoga(campo);
}

std::string EtichettaCampo(const DescrittoreCampo& descrittore, std::string_view valore, bool sempre)
{
    if (Rifila(valore).empty() || !(sempre || Principiante()))
        return {};
    // 00h opens five more bytes of header, which are the program's own.
    const std::string_view etichetta = descrittore.etichetta;
    const int inizio = etichetta.starts_with('\0') ? lunghezzaTestata + 1 : 1;
    return ScomponiCampo(Tratto(etichetta, inizio, Lunghezza(etichetta))).testo + ": ";
}

void TreSuoni()
{
    for (const double hertz : {450, 300, 150})
        Segnale(hertz);
}

} // namespace zelto
