// A sorted file of stems, PAROLE.DAT or IGNORA.TMP, held in memory just as it is on disk: nothing is parsed
// until it is looked at. Records count from 1.
#pragma once

#include "corvant/lexicon/classes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::corvant {

struct RecordParola {
    static constexpr int larghezzaRadice = 20;
    static constexpr int dimensione = 24;

    std::string radice;
    std::optional<Paradigma> paradigma; // an ignored word has none

    std::string Codifica() const;
};

// Exactly one of the two is not 0.
struct PostoParola {
    int trovato = 0;
    int inserimento = 0;

    int Record() const { return trovato + inserimento; }
    bool operator==(const PostoParola&) const = default;
};

// From primo up to, but without, fine.
struct Intervallo {
    int primo = 1;
    int fine = 1;

    bool Vuoto() const { return primo >= fine; }
};

class FileParole {
public:
    explicit FileParole(std::string contenuto = {});

    // Over bytes that the keeper holds in memory.
    FileParole(std::string_view contenuto, std::shared_ptr<const void> custode)
        : contenuto_(contenuto), custode_(std::move(custode))
    {
    }

    std::string_view Contenuto() const { return contenuto_; }
    Intervallo Tutti() const;

    // With its padding.
    std::string_view Radice(int record) const;
    Paradigma ParadigmaDi(int record) const;

    // By its first twenty characters. Without a paradigm, the last record of that stem.
    PostoParola CercaParola(std::string_view parola, std::optional<Paradigma> paradigma = {}) const;

    // Of records that agree on the characters before an offset, those that have this one there.
    Intervallo Restringi(Intervallo tra, int colonna, char carattere) const;

    // Of records that agree on that many characters, those that have no more.
    Intervallo RadiciIntere(Intervallo tra, int lunghezza) const;

    // A stem that is there already gets one more record, before its last.
    void Inserisci(const RecordParola& record);

private:
    std::string_view contenuto_;
    std::shared_ptr<const void> custode_;
};

} // namespace zelto::corvant
