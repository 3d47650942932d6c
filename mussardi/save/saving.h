// Saving or discarding the pending edits of a loaded text. Whatever fails is told to the user, and leaves the
// document whole and the edits pending.
#pragma once

namespace zelto::mussardi {

enum class ModoSalvataggio {
    Chiedi,
    ChiediConTitolo,
    Salva,
    Accantona, // as Salva, for edits that may yet be discarded
    ConAltroNome,
    ConAltroNomeDallOrigine, // the choice of the file starts from the text that this one was made from
};

// NonRiuscito: the user answered, and the answer could not be carried out.
enum class EsitoSalvataggio { Fatto, FattoPerTutti, Abbandonato, NonRiuscito };

// Whether the edits are settled, saved or discarded.
constexpr bool Concluso(EsitoSalvataggio esito)
{
    return esito == EsitoSalvataggio::Fatto || esito == EsitoSalvataggio::FattoPerTutti;
}

// "Fatto" also when there is nothing to save, or the user discards the edits.
[[nodiscard]] EsitoSalvataggio SalvaTesto(int slot, ModoSalvataggio modo, bool conTutti = false);

// Asks about each text; with Chiedi, about the current one first. Stops at the first that is not settled.
[[nodiscard]] EsitoSalvataggio SalvaTuttiITesti(ModoSalvataggio modo);

// Puts the current text's edits into its file, for a job that needs them there. They stay pending, since a
// backup still allows them to be discarded.
[[nodiscard]] bool SalvaTestoCorrente();

} // namespace zelto::mussardi
