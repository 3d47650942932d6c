/*
 * Builds the spoken reports on a disk, and reads, edits and writes its label. EtichettaDisco gives
 * either the label or a fixed phrase for a disk without one, and keeps the empty text for a user
 * who gave up. ModificaEtichetta relies on that difference, and ImpostaEtichetta recognises the
 * phrase so that it is not written to the disk.
 */
#include "farmoldi/disk/volume.h"

#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/paths.h"
#include "lib/field/field.h"
#include "lib/files/spoken_paths.h"
#include "lib/screen/messages.h"
#include "lib/speech/spoken_values.h"
#include "lib/text/strings.h"

#include <cmath>

namespace zelto::farmoldi {

namespace {

// At 17 characters it is longer than a label can be, so it cannot be confused with one typed in
// the field.
constexpr std::string_view nessunaEtichetta = "Nessuna etichetta";
// The longest label that a FAT volume can hold.
constexpr int lunghezzaEtichetta = 11;

std::string InCifre(std::int64_t byte)
{
    return NumeroFormattato(static_cast<double>(byte));
}

std::string Quota(std::int64_t parte, std::int64_t totale)
{
    // Rounded to the nearest whole number: 2 bytes out of 3 give 66.67, told as 67. Both callers
    // deal with free equal to total first, so a total of 0 with 0 free does not reach this
    // division.
    const double percentuale = static_cast<double>(parte) * 100 / static_cast<double>(totale);
    return InCifre(parte) + " ≡byte, su "_it + InCifre(totale) + ',' +
           NumeroConSegno(std::lround(percentuale)) + " per cento.";
}

std::string SpazioOccupato(char unita, const platform::DriveSpace& spazio)
{
    if (spazio.free == spazio.total)
        return "Nessun ≡byte occupato, su "_it + InCifre(spazio.total) + " disponìbili."_it;
    return "Nel disco: "_it + unita + ", sono occupati: " + Quota(spazio.total - spazio.free, spazio.total);
}

std::string SpazioDisponibile(char unita, const platform::DriveSpace& spazio)
{
    if (spazio.free == spazio.total)
        return "Il disco: "_it + unita + ", contiène: "_it + InCifre(spazio.total) +
               " ≡byte, tutti disponìbili."_it;
    return "Nel disco: "_it + unita + " sono disponìbili: "_it + Quota(spazio.free, spazio.total);
}

std::string Rapporto(char unita, const Tasto& tasto)
{
    if (tasto == CodiceTasto::F6)
        return EtichettaDisco(unita);
    if (tasto == CodiceTasto::F7) {
        const std::string cartella = CartellaCorrente(unita);
        // The root shows as an empty current folder, so it is given a word of its own; an empty
        // report would not be spoken.
        return cartella.empty() ? "Radice" : PercorsoParlato({}, cartella);
    }
    // The empty text makes ParlaSpazioDisco open no window.
    if (tasto != CodiceTasto::F4 && tasto != CodiceTasto::F5)
        return {};

    // A negative total means that the space could not be read. The dialog then decides: trying
    // again repeats the reading, giving up leaves the loop with an empty report.
    do {
        if (const platform::DriveSpace spazio = SpazioDisco(unita); spazio.total >= 0)
            return tasto == CodiceTasto::F4 ? SpazioOccupato(unita, spazio)
                                            : SpazioDisponibile(unita, spazio);
    } while (ErroreDisco(GuastoDisco::NonPronto, unita));
    return {};
}

} // namespace

std::string EtichettaDisco(char unita)
{
    if (ControlloUnita(Radice(unita)) == StatoUnita::Rinuncia)
        return {};
    // A failed reading ends as an empty label here, and so is told as a disk without one.
    const std::string etichetta = Rifila(platform::ReadVolume(unita).ValueOr({}).label);
    return etichetta.empty() ? std::string(nessunaEtichetta) : etichetta;
}

bool ImpostaEtichetta(char unita, std::string_view etichetta)
{
    // The phrase means that there is nothing to assign, so this counts as success and the disk is
    // left alone.
    if (etichetta == nessunaEtichetta)
        return true;
    const auto errore = Ritenta(Radice(unita), [&] { return platform::SetVolumeLabel(unita, etichetta); });
    // An empty optional gets no second message, but the result below is false for it too.
    if (errore && errore != DosError::None)
        MessaggioErrore("Non è stato possìbile assegnare l'etichetta al disco: "_it + unita + '.');
    return errore == DosError::None;
}

bool ModificaEtichetta(char unita)
{
    const std::string attuale = EtichettaDisco(unita);
    if (attuale.empty())
        return false;
    // A disk without a label starts with an empty field, so the phrase is not offered as text to
    // edit.
    const EsitoCampo campo = EditaCampo({
        .descrittore = {lunghezzaEtichetta, tipoCampo::libero,
                        "Etichetta da assegnare al disco: "_it + unita},
        .valore = attuale == nessunaEtichetta ? "" : attuale,
        .storico = "ETICHET",
    });
    // Leaving the field without confirming gives true and writes nothing: false is kept for
    // trouble with the disk.
    return !campo.tasto.Confermato() || ImpostaEtichetta(unita, campo.valore);
}

void ParlaSpazioDisco(char unita, const Tasto& tasto)
{
    if (const std::string rapporto = Rapporto(unita, tasto); !rapporto.empty())
        FinestraParlata(rapporto);
}

} // namespace zelto::farmoldi
