// Saving or discarding the pending edits of a loaded text. Whatever fails is told to the user, counts as
// abandoned, and leaves the document whole and the edits pending.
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

enum class EsitoSalvataggio { Fatto, FattoPerTutti, Abbandonato };

// "Fatto" also when there is nothing to save, or the user discards the edits.
[[nodiscard]] EsitoSalvataggio SalvaTesto(int slot, ModoSalvataggio modo, bool conTutti = false);

// Asks about each text; with Chiedi, about the current one first. False as soon as one is abandoned.
[[nodiscard]] bool SalvaTuttiITesti(ModoSalvataggio modo);

// Puts the current text's edits into its file, for a job that needs them there. They stay pending, since a
// backup still allows them to be discarded.
[[nodiscard]] bool SalvaTestoCorrente();

} // namespace zelto::mussardi
