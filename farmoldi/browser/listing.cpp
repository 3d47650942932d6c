#include "farmoldi/browser/listing.h"

#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/paths.h"
#include "lib/files/record.h"
#include "lib/files/spoken_paths.h"
#include "lib/input/long_job.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <limits>

namespace zelto::farmoldi {

namespace {

using platform::FolderEntry;

bool PassaIlFiltro(std::string_view nome, Genere filtro)
{
    const std::string_view estensione = Dopo(nome, '.');
    const bool binario = estensione == "COM" || estensione == "EXE";
    switch (filtro) {
    case Genere::Programmi:
        return binario || estensione == "BAT";
    case Genere::Testi:
        return !binario;
    case Genere::Archivi:
        return estensione == "DBF";
    case Genere::Importazione:
        return nome == DatiDaImportare().nomeFileImport;
    case Genere::Compressi:
        return estensione == "ZIP";
    default:
        return true;
    }
}

// Whether to read again.
bool SpiegaLetturaFallita(std::string_view cartella, DosError errore)
{
    if (errore == DosError::FileNotFound) {
        MessaggioErrore("Nessun ≡file corrisponde a: ≡≡"_it + cartella + marcatore);
        return false;
    }
    const StatoUnita stato = ControlloUnita(cartella);
    if (stato == StatoUnita::Regolare) {
        MessaggioErrore(
            "Il percorso: " + PercorsoParlato({}, cartella) +
            (errore == DosError::PathNotFound ? ", non esiste."_it : ", non può essere letto."_it));
    }
    return stato == StatoUnita::Cambiata;
}

} // namespace

VoceCartella VoceCartella::Di(const FolderEntry& trovata)
{
    return {.nome = NomeIncolonnato(trovata.name),
            .attributi = trovata.attributes,
            .dataOra = trovata.stamp,
            .dimensione = trovata.size};
}

std::string VoceCartella::Dettaglio() const
{
    return CodificaDettaglio({.attributes = attributi, .stamp = dataOra, .size = dimensione});
}

std::optional<Elenco> LeggiCartella(std::string_view cartella, Genere filtro)
{
    if (DentroUnCompresso(cartella))
        return LeggiCompresso(cartella, filtro);

    const auto cerca = [&] {
        return platform::Search(ConBarra(cartella) + "*.*",
                                {.hidden = filtro == Genere::Cartella, .folders = true});
    };
    auto trovate = cerca();
    for (; !trovate; trovate = cerca()) {
        if (!SpiegaLetturaFallita(cartella, trovate.Error()))
            return std::nullopt;
    }

    Elenco elenco{.cartella = GrafiaUnica(cartella), .filtro = filtro};
    for (const FolderEntry& voce : *trovate) {
        if (voce.attributes.folder)
            elenco.cartelle.push_back(VoceCartella::Di(voce));
        else if (PassaIlFiltro(voce.name, filtro))
            elenco.file.push_back(VoceCartella::Di(voce));
    }
    return elenco;
}

Elenco LeggiCompresso(std::string_view percorso, Genere filtro)
{
    return {.cartella = std::string(percorso), .filtro = filtro};
}

bool DentroUnCompresso(std::string_view cartella)
{
    return CarattereA(cartella, 2) == '<';
}

const VoceCartella& ElementoElenco(std::span<const VoceCartella> voci, int indice)
{
    static const VoceCartella nessuna;
    return indice >= 1 && indice <= std::ssize(voci) ? voci[indice - 1] : nessuna;
}

std::string VoceCorrente(std::span<const VoceCartella> voci, int indice)
{
    return NomeDaIncolonnato(ElementoElenco(voci, indice).nome);
}

void RidimensionaElenco(Voci& voci, int quante)
{
    if (quante > std::ssize(voci))
        voci.resize(quante);
}

std::string ElencoSelezionati(const Elenco& elenco, const MarcheMenu& marche)
{
    std::string percorsi;
    for (int indice = 1; indice <= std::ssize(elenco.file); ++indice) {
        if (marche.DellaVoce(indice) == Marca::Scelta)
            percorsi += PercorsoCompleto(elenco.cartella, ElementoElenco(elenco.file, indice).nome) + ';';
    }
    return percorsi;
}

MarcheMenu SostituisciCarattere(MarcheMenu marche)
{
    marche.Sostituisci(Marca::Assente, Marca::Libera);
    return marche;
}

std::optional<VoceCartella> VoceDiFile(std::string_view percorso)
{
    const auto voce = platform::Find(percorso);
    return voce ? std::optional(VoceCartella::Di(*voce)) : std::nullopt;
}

void ImpostaDimensione(VoceCartella& voce, std::int64_t byte)
{
    voce.dimensione =
        static_cast<int>(std::min<std::int64_t>(byte, std::numeric_limits<std::int32_t>::max()));
}

std::string ImpaccaDataOra(std::string_view data, std::string_view ora)
{
    const auto parte = [](std::string_view testo, int numero) {
        return ValoreNumerico(Tratto(testo, 3 * numero - 2, 3 * numero - 1));
    };
    const auto campo = [](int valore, int bit, int posto) { return (valore & ((1 << bit) - 1)) << posto; };
    return ScrittoreRecord()
        .Intero<std::uint16_t>(campo(parte(ora, 1), 5, 11) | campo(parte(ora, 2), 6, 5) |
                               campo(parte(ora, 3) / 2, 5, 0))
        .Intero<std::uint16_t>(campo(parte(data, 3) - 80, 7, 9) | campo(parte(data, 2), 4, 5) |
                               campo(parte(data, 1), 5, 0))
        .Contenuto();
}

std::int64_t ContaByte(std::string_view cartella)
{
    std::int64_t totale = 0;
    for (const FolderEntry& voce :
         platform::Search(ConBarra(cartella) + "*.*", {.folders = true}).ValueOr({})) {
        if (ComandoDuranteLavoro({}) == CodiceTasto::F1)
            Parla("Conteggio ≡byte in corso, attendere,"_it);
        totale += voce.attributes.folder ? ContaByte(UnisciPercorso(cartella, voce.name)) : voce.size;
    }
    return totale;
}

} // namespace zelto::farmoldi
