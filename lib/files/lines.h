// The system's text files: lines that end in CR LF, and numbers written as " 5 " or "-5 ".
#pragma once

#include "lib/text/strings.h"
#include "platform/file.h"

#include <initializer_list>

namespace zelto {

class ScrittoreRighe {
public:
    // A CR would shift every later line, so it becomes a blank; a lone LF is kept.
    ScrittoreRighe& Riga(std::string_view testo);

    ScrittoreRighe& Numero(int numero);
    ScrittoreRighe& Numeri(std::initializer_list<int> numeri); // on one line

    const std::string& Contenuto() const { return contenuto_; }

    // Replaces the file atomically.
    platform::Status Salva(std::string_view percorso) const;

private:
    std::string contenuto_;
};

class LettoreRighe {
public:
    explicit LettoreRighe(std::string contenuto) : contenuto_(std::move(contenuto)) {}

    // A file that cannot be read has no lines.
    static LettoreRighe DaFile(std::string_view percorso);

    bool Finito() const { return posto_ >= contenuto_.size(); }

    // Past the end these give an empty line and zeros, and the file counts as incomplete.
    std::string Riga();
    int Numero();
    std::vector<int> Numeri(int quanti); // from one line

    // Whether something was asked for that the file does not hold.
    bool Incompleto() const { return incompleto_; }

    // Whether a line read for numbers held a word that is not a whole number. It still reads as one.
    bool Danneggiato() const { return danneggiato_; }
    // A reader that finds a number that its field cannot take counts the file as damaged too.
    void SegnaDanneggiato() { danneggiato_ = true; }

private:
    std::string contenuto_;
    std::size_t posto_ = 0;
    bool incompleto_ = false;
    bool danneggiato_ = false;
};

// Every line of a file.
std::vector<std::string> LeggiRighe(std::string_view percorso);

} // namespace zelto
