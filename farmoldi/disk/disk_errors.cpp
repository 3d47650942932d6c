/*
 * Turns disk faults into a spoken dialog, and other errors into reasons or messages. A critical
 * code is sorted into one of three faults, ErroreDisco shows it and waits for a key, and its
 * answer to try again or give up goes back to the loops in ControlloUnita and Ritenta.
 * CreaCartella and MotivoFileNonCreato deal with what is left once the disk itself is not to
 * blame.
 */
#include "farmoldi/disk/disk_errors.h"

#include "farmoldi/disk/format.h"
#include "farmoldi/names/nouns.h"
#include "farmoldi/names/paths.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

// GuastoDi and ControlloUnita both take this code as the sign of a disk that needs formatting, so
// they must share it.
constexpr platform::CriticalCode guastoGenerale{12};

// F 5 is named only in the text for an unformatted disk. For a drive that is not ready,
// ErroreDisco adds that line itself once F2 is pressed.
std::string Spiegazione(GuastoDisco guasto, char unita)
{
    const std::string disco = "Il disco nell'unità: "_it + unita;
    if (guasto == GuastoDisco::DaFormattare) {
        return disco + ", deve essere formattato.\rPremere il tasto: F 5, per eseguire la formattazione, "
                       "oppure sostituire il disco e premere un tasto diverso da F 5.";
    }
    if (guasto == GuastoDisco::Protetto)
        return disco +
               ", è protetto contro la scrittura.\rSostituirlo o rimuovere la protezione, poi premere un tasto."_it;
    return "Disco non pronto nell'unità: "_it + unita + ".\rInserire il disco e premere un tasto.";
}

GuastoDisco GuastoDi(platform::CriticalCode codice)
{
    if (codice == platform::CriticalCode::WriteProtected)
        return GuastoDisco::Protetto;
    // Every code not singled out ends as NonPronto, so an unexpected fault still gets a dialog and
    // a chance to try again.
    return codice == guastoGenerale ? GuastoDisco::DaFormattare : GuastoDisco::NonPronto;
}

} // namespace

bool ErroreDisco(GuastoDisco guasto, char unita, std::string_view formato)
{
    SegnaleErrore();
    std::string_view altriTasti;
    // Only F1 and F2 show the window again. Any other key ends the loop: F5 with the outcome of
    // the formatting, the rest with true unless the key cancels.
    for (;;) {
        const Tasto tasto =
            FinestraParlata(Spiegazione(guasto, unita) + "\rEsc, per rinunciare." + altriTasti, Tono::Normale,
                            ModoFinestra::AttendeTasto);
        // F5 also works for a drive that is not ready before its line is shown. For a protected
        // disk it is an ordinary key and means try again.
        if (tasto == CodiceTasto::F5 && guasto != GuastoDisco::Protetto)
            return FormattaDisco(unita, formato);
        if (tasto != CodiceTasto::F1 && tasto != CodiceTasto::F2)
            return !tasto.Annullato();
        if (tasto == CodiceTasto::F2 && guasto == GuastoDisco::NonPronto)
            altriTasti = "\rF 5: formattazione del disco.";
    }
}

StatoUnita ControlloUnita(std::string_view percorso, std::string_view formato)
{
    const char unita = UnitaDi(percorso);
    StatoUnita stato = StatoUnita::Regolare;
    // Only a missing path on the root of a removable drive keeps the loop going; any other result,
    // even another error, lets the drive pass. A fixed drive gives Regolare without being read.
    while (DiscoRimovibile(unita) &&
           DimensioneFile(Radice(unita) + "*.*").Error() == DosError::PathNotFound) {
        const auto critico = LeggiErroreCritico();
        const bool illeggibile = critico && critico->code == guastoGenerale;
        if (!ErroreDisco(illeggibile ? GuastoDisco::DaFormattare : GuastoDisco::NonPronto, unita, formato))
            return StatoUnita::Rinuncia;
        // One dialog is enough for Cambiata: if the first reading fails, the user changes the disk
        // and the second succeeds, the caller learns that it should look again.
        stato = StatoUnita::Cambiata;
    }
    return stato;
}

StatoUnita RimediaErroreCritico(std::string_view percorso)
{
    const auto critico = LeggiErroreCritico();
    if (!critico)
        return StatoUnita::Regolare;
    // No size is handed on, so a formatting started from this dialog runs without the /F argument.
    return ErroreDisco(GuastoDi(critico->code), UnitaDi(percorso)) ? StatoUnita::Cambiata
                                                                   : StatoUnita::Rinuncia;
}

std::string MotivoFileNonCreato(DosError errore, std::string_view percorso)
{
    if (errore == DosError::PathNotFound)
        return MotivoCartellaAssente(percorso);

    // The reason may be empty. The two codes below add their own sentence to it; for the others
    // the general sentence stands in only when there is no reason.
    const std::string motivo = MotivoDelDisco(errore, UnitaDi(percorso));
    if (errore == DosError::FolderFull)
        return motivo + " Impossibile crearvi un altro ≡file."_it;
    if (errore == DosError::NetworkAccessDenied)
        return motivo + " Impossibile crearvi un ≡file."_it;
    return motivo.empty() ? "Non è stato possìbile creare il "_it + FileCitato(percorso) + '.' : motivo;
}

bool CreaCartella(std::string_view cartella)
{
    const auto errore = Ritenta(cartella, [&] { return CreaPercorso(cartella); });
    // True for None, false for an empty optional: the user who gave up was already told, so no
    // message follows.
    if (!errore || errore == DosError::None)
        return errore.has_value();

    const std::string motivo = errore == DosError::PathNotFound ? "Il percorso indicato non esiste."
                                                                : MotivoDelDisco(*errore, UnitaDi(cartella));
    MessaggioErrore("Non è stato possìbile creare la cartèlla: "_it + PercorsoParlato({}, cartella) + '.' +
                    (motivo.empty() ? motivo : '\r' + motivo));
    return false;
}

} // namespace zelto::farmoldi
