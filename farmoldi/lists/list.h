// The list of the texts, or of the archives, that the user has given a title to, with its three indexes.
//
// Records count from 1. Changes are made in memory, and reach the disk together when the list is closed.
#pragma once

#include "farmoldi/lists/record.h"
#include "farmoldi/names/nouns.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace zelto::farmoldi {

enum class Indice { Percorsi, Titoli, Cronologico };

class Lista {
public:
    // With its indexes rebuilt. A list that cannot be read is empty, and is never written.
    static Lista ApriListaIndice(Genere genere);

    // Writes what has changed. A failure is told to the user.
    [[nodiscard]] bool ChiudiLista();

    Genere DelGenere() const { return genere_; }
    bool Vuota() const { return InOrdine(Indice::Cronologico).empty(); }

    // The numbers of the records that are not deleted.
    const std::vector<int>& InOrdine(Indice indice) const { return indici_[static_cast<int>(indice)]; }

    const RecordLista& operator[](int numero) const { return record_[numero - 1]; }

    // By path or by title, without regard to case; 0 when there is no such record.
    int CercaIndice(Indice indice, std::string_view chiave) const;

    // The record that a loaded text names; 0 when that is deleted, out of range or of the other list.
    int RecordDi(const TestoCaricato& testo) const;

    // Into the first free slot, whose number it gives.
    int ScriviNuovaVoce(const RecordLista& record);

    void Riscrivi(int numero, const RecordLista& record);

    // Riscrivi, for a record that passes to another file and so is no longer that of a loaded text.
    void Riassegna(int numero, const RecordLista& record);

    // A group takes its file with it.
    void TogliVoce(int numero);

    // To the place that another record has in the chronological order.
    void Sposta(int numero, int alPostoDi);

    void RicostruisciIndici();

private:
    explicit Lista(Genere genere) : genere_(genere) {}

    std::vector<int>& Numeri(Indice indice) { return indici_[static_cast<int>(indice)]; }
    bool Presente(int numero) const;
    std::string Chiave(Indice indice, int numero) const;
    bool Slegato(const TestoCaricato& testo) const;
    bool SlegaCaricati() const;
    bool SlegaScansione() const;
    void SalvaIndici() const;

    Genere genere_;
    bool leggibile_ = true;
    RecordDiLista record_;
    std::array<std::vector<int>, 3> indici_;
    std::vector<int> slegati_;
    std::vector<std::string> gruppiTolti_;
};

} // namespace zelto::farmoldi
