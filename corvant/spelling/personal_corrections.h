// The corrections that the user has made before, DATI\CORREZ.DAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto::corvant {

struct RecordCorrezione {
    static constexpr int larghezzaParola = 20;
    static constexpr int dimensione = 43;

    std::string errata;      // in lower case
    std::string correzione;  // none deletes the word
    bool automatica = false; // applied without asking

    // Stored cut, either word would later change the wrong text.
    bool Memorizzabile() const;

    std::string Codifica() const;
    static RecordCorrezione Decodifica(std::string_view byte);
};

class CorrezioniPersonali {
public:
    // A damaged file is moved aside, as CORREZ.001 or the next free number.
    explicit CorrezioniPersonali(std::string percorso);

    std::optional<RecordCorrezione> Cerca(std::string_view parola) const;

    // In place of the word's earlier one. Tells the user when it fails.
    void Memorizza(const RecordCorrezione& record);

private:
    // The end of the file when the word is not there.
    std::size_t Scostamento(std::string_view parola) const;

    std::string percorso_;
    std::string contenuto_;
    bool scrivibile_ = true; // not while the file holds something that was not loaded
};

} // namespace zelto::corvant
