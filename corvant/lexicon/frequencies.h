// How often Italian prose uses each word form, so that of two suggestions the commoner word wins. The file is
// sorted records of a form and its count, held in memory just as it is on disk and indexed at the first
// question.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::corvant {

class FrequenzeParole {
public:
    static constexpr int larghezzaParola = 20;
    static constexpr int larghezzaConto = 6;
    static constexpr int dimensione = larghezzaParola + larghezzaConto + 2;

    explicit FrequenzeParole(std::string contenuto = {});

    // Over bytes that the keeper holds in memory.
    FrequenzeParole(std::string_view contenuto, std::shared_ptr<const void> custode)
        : contenuto_(contenuto), custode_(std::move(custode))
    {
    }

    // Of a form in lower case; 0 for one that the prose never used, or that is longer than a record holds.
    int Conto(std::string_view parola) const;

    // The count of the commonest word.
    int Massimo() const;

    // The records of these counts, each cut to what its field holds.
    static std::string Codifica(const std::map<std::string, int>& conti);

private:
    std::string_view Forma(std::size_t record) const;
    void Indicizza() const;

    std::string_view contenuto_;
    std::shared_ptr<const void> custode_;
    mutable std::optional<int> massimo_; // read only when a suggestion is asked for
    // Likewise. Open addressing: each slot holds a form's hash above its record's number plus one, 0 when it
    // is free. Most forms that are asked about are not there, and the bit of their hash in the small filter
    // tells so before the table is read.
    mutable std::vector<std::uint64_t> indice_;
    mutable std::vector<std::uint64_t> filtro_;
};

} // namespace zelto::corvant
