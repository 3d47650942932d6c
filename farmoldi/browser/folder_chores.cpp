#include "farmoldi/browser/folder_chores.h"

#include "farmoldi/browser/outside_programs.h"
#include "farmoldi/disk/deletion.h"
#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/name_check.h"
#include "farmoldi/names/paths.h"
#include "lib/field/field.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/loaded_texts.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::farmoldi {

namespace {

constexpr int lunghezzaNuovoNome = 64;

// With one of these gone no program could hand over to the next, or find the edits still to be saved.
bool ServeAlSistema(const std::string& cartella)
{
    const std::string percorso = UnisciPercorso(cartella, {});
    const std::string necessarie[] = {FileDati({}), cartellaBase + "MENU\\", CartellaTempBase(),
                                      cartellaTemporanea};
    return std::ranges::any_of(
        necessarie, [&](const std::string& necessaria) { return necessaria.starts_with(percorso); });
}

std::optional<std::string> ChiediNuovoPercorso(const std::string& cartella)
{
    Campo campo = {.descrittore = {lunghezzaNuovoNome, tipoNome::percorsoConJolly,
                                   "Nuovo nome " + PercorsoParlato("di", cartella)},
                   .storico = "RINOMDIR"};
    for (;;) {
        const EsitoCampo esito = EditaCampo(campo);
        if (!esito.tasto.Confermato())
            return std::nullopt;

        campo.valore = Maiuscole(TogliSpazi(esito.valore));
        if (CarattereA(campo.valore, 2) != ':' || campo.valore.front() == cartella.front())
            break;
        MessaggioErrore("Attenzione: il disco non può essere cambiato."_it);
        campo.valore.front() = cartella.front();
    }
    const auto [dove, nome] = DividiSpecifica(campo.valore, CartellaSuperiore(cartella));
    return UnisciPercorso(dove, ApplicaJolly(nome, DividiPercorso(cartella).nome));
}

std::string MotivoRinominaFallita(DosError errore, const std::string& vecchia, const std::string& nuova)
{
    if (errore == DosError::FileNotFound)
        return LaCartella(vecchia) + ", non esiste.";
    if (errore == DosError::PathNotFound)
        return "È stato indicato un percorso inesistente. Operazione non possìbile."_it;

    const Esistenza occupante = errore == DosError::AccessDenied ? EsisteCartella(nuova) : Esistenza::Assente;
    if (occupante == Esistenza::Cartella) {
        return LaCartella(nuova) + ", è già esistente. Non è possìbile assegnare quel nome "_it +
               PercorsoParlato("a", vecchia) + '.';
    }
    if (occupante == Esistenza::File) {
        return "Esiste un ≡file con la denominazione: ≡≡"_it + nuova +
               "≡. Non si può assegnare la stessa denominazione "_it + PercorsoParlato("a", vecchia) + '.';
    }
    return "Operazione non possìbile."_it;
}

std::string Contenuto(const Elenco& elenco)
{
    std::string frase;
    if (elenco.file.size() == 1)
        frase = " il " + FileCitato(VoceCorrente(elenco.file, 1));
    else if (!elenco.file.empty())
        frase = NumeroConSegno(std::ssize(elenco.file)) + " ≡file"_it;

    if (!elenco.file.empty() && !elenco.cartelle.empty())
        frase += ", e ";
    if (elenco.cartelle.size() == 1)
        frase += " la sottocartèlla: "_it + PercorsoParlato({}, VoceCorrente(elenco.cartelle, 1));
    else if (!elenco.cartelle.empty())
        frase += NumeroConSegno(std::ssize(elenco.cartelle)) + " sottocartèlle"_it;
    return frase;
}

bool ConfermaSvuotamento(const Elenco& elenco, Svuotamento modo)
{
    const bool radice = AllaRadice(elenco.cartella);
    std::string testo = radice ? "Il " + DescriviArchivio(elenco.cartella) : LaCartella(elenco.cartella);
    testo += ", contiène"_it + Contenuto(elenco);
    if (radice)
        testo += ". Confermi di volérlo svuotare"_it;
    else
        testo +=
            ". Confermi di volérla "_it + (modo == Svuotamento::SoloContenuto ? "svuotare" : "eliminare");
    if (!Esperto())
        testo += ", e di volérne pèrdere il contenuto?"_it;

    for (;;) {
        const EsitoDomanda esito =
            PoniDomanda({.testo = testo,
                         .predefinita = Risposta::Si,
                         .conEsc = true,
                         .funzioniLocali = {{{CodiceTasto::F5, "Esame del contenuto"}}}});
        if (esito.tasto != CodiceTasto::F5)
            return esito.Si();
        DuplicaDisco(elenco.cartella);
    }
}

bool ConfermaDiscoRigido(char unita)
{
    SegnaleErrore();
    Parla("Attenzione: stai chiedendo di cancellare l'intero disco rigido "_it + unita);
    if (unita == 'C') {
        Parla("È un'operazione da fare solo in casi molto particolari, da parte di un utente esperto."_it);
        Parla("Il ≡computer non sarà più in grado di funzionare, finché non sarà installato nuovamente un "
              "sistema operativo."_it);
    }
    return PoniDomanda({.testo = "Confermi di volér cancellare tutto il disco rigido "_it + unita + '?',
                        .conEsc = true})
        .Si();
}

} // namespace

std::string NuovaCartella(const std::string& cartella)
{
    const std::string etichetta = (AllaRadice(cartella) ? "cartèlla"_it : "Sottocartèlla"_it) +
                                  " da creare " + PercorsoParlato("in", cartella);
    const EsitoCampo campo = EditaCampo(
        {.descrittore = {lunghezzaCampoPercorso, tipoNome::cartella, etichetta}, .storico = "NUOVADIR"});
    if (!campo.tasto.Confermato())
        return cartella;

    std::string nuova = GrafiaUnica(UnisciPercorso(cartella, campo.valore));
    switch (EsisteCartella(nuova)) {
    case Esistenza::Cartella:
        FinestraParlata(LaCartella(nuova) + ", è già esistente."_it);
        return nuova;
    case Esistenza::File:
        MessaggioErrore("Impossìbile creare la cartèlla, esiste già un ≡file con lo stesso nome."_it);
        return cartella;
    default:
        return CreaCartella(nuova) ? nuova : cartella;
    }
}

std::string RinominaCartella(const std::string& cartella)
{
    if (ServeAlSistema(cartella)) {
        MessaggioErrore(LaCartella(cartella) + ", serve al programma. Operazione non possìbile."_it);
        return cartella;
    }
    const auto nuova = ChiediNuovoPercorso(cartella);
    if (!nuova)
        return cartella;

    // The drive's current folder follows the new name by itself.
    const auto errore = Ritenta(cartella, [&] { return platform::Rename(cartella, *nuova); });
    if (errore && errore != DosError::None)
        MessaggioErrore(MotivoRinominaFallita(*errore, cartella, *nuova));
    return errore == DosError::None ? *nuova : cartella;
}

std::string SvuotaCartella(const Elenco& elenco, Svuotamento modo)
{
    const std::string& cartella = elenco.cartella;
    if (!elenco.file.empty() || !elenco.cartelle.empty()) {
        const bool discoRigido = AllaRadice(cartella) && cartella.front() > 'B';
        if (!ConfermaSvuotamento(elenco, modo) || (discoRigido && !ConfermaDiscoRigido(cartella.front())) ||
            !CancellaAlbero(cartella))
            return cartella;
    }
    if (modo == Svuotamento::SoloContenuto || AllaRadice(cartella))
        return cartella;
    if (EliminaCartellaVuota(cartella))
        return CartellaSuperiore(cartella);
    MessaggioErrore(LaCartella(cartella) + ", non può essere eliminata."_it);
    return cartella;
}

} // namespace zelto::farmoldi
