// The questions on each part of speech, and what they share. Private to the dictionary editor.
#pragma once

#include "corvant/lexicon/word_file.h"
#include "lib/menu/table.h"

namespace zelto::corvant {

// What a word adds to the dictionary: nothing when the user gave up.
using Voci = std::vector<RecordParola>;

Voci ChiediNomeComune(std::string parola);
Voci ChiediNomeProprio(const std::string& parola);
Voci ChiediAggettivo(const std::string& parola);
Voci ChiediVerbo(const std::string& parola);

// Nothing after Esc. Items count from 1, and the empty ones are not offered.
std::optional<int> Scegli(std::string titolo, std::vector<VoceMenu> voci, int scelta = 1);

// The same, opening on the item of the proposed answer, or on the first.
template <class Risposta>
std::optional<Risposta> Scegli(std::string titolo, const TabellaMenu<Risposta>& risposte,
                               std::optional<Risposta> proposta = std::nullopt)
{
    const std::optional<int> scelta =
        Scegli(std::move(titolo), risposte.Voci(), proposta ? risposte.Posto(*proposta) : 1);
    return scelta ? risposte.AzioneA(*scelta) : std::nullopt;
}
std::optional<bool> Conferma(std::string domanda);

// Without that many letters at its end.
std::string Tronca(std::string_view parola, int quante);

bool FinisceIn(std::string_view parola, std::initializer_list<std::string_view> finali);

// The same, but for the last letter: "artista" and "artisti" both come to "ist".
bool TemaIn(std::string_view parola, std::initializer_list<std::string_view> finali);

} // namespace zelto::corvant
