// One entry of the address book: its record in RUBRICA.DAT, its lists, and the forms of its name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::tolverna {

inline constexpr int larghezzaNome = 30; // of the surname too
inline constexpr int larghezzaQualifica = 60;

// The texts are without their padding.
struct RecordNominativo {
    static constexpr int dimensione = 146;

    std::string cognome;
    std::string nome;
    std::uint32_t dataOraInserimento = 0;
    std::string qualifica;
    std::uint32_t categorie = 0;
    std::string dataNascita; // yymmdd, of the 1900s
    int catenaTelefoni = 0;
    int catenaIndirizzi = 0;
    int catenaNote = 0;

    std::string Codifica() const;
    static RecordNominativo Decodifica(std::string_view byte);

    // One long name written across both fields.
    bool NomeUnico() const;

    // Both names with their padding, as the book is sorted.
    std::string Chiave() const;

    bool operator==(const RecordNominativo&) const = default;
};

struct Nominativo {
    RecordNominativo record;
    std::vector<std::string> telefoni;
    std::vector<std::string> indirizzi;
    std::string noteVoce;

    bool operator==(const Nominativo&) const = default;
};

// The text as a field of that width gives it back.
std::string NelCampo(std::string_view testo, int larghezza);

enum class OrdineNomi { PrimaIlCognome, PrimaIlNome };

std::string NominativoCompleto(const RecordNominativo& record);
std::string NominativoPerNome(const RecordNominativo& record);
std::string NominativoInOrdine(const RecordNominativo& record, OrdineNomi ordine);

// The present moment, for dataOraInserimento.
std::uint32_t DataOraCompatta();

std::string TogliCifre(std::string testo);

// Upkeep of the lists of an entry, whose elements count from 1. An empty text removes its element.
void AllungaStringhe(std::vector<std::string>& lista, int quante);
void ImpostaElemento(std::vector<std::string>& lista, int posto, std::string_view testo);
void OrdinaStringhe(std::vector<std::string>& lista);

} // namespace zelto::tolverna
