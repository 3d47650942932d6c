// The scan of plain text, whose paragraphs are its sentences. A sentence ends only where a line does.
#pragma once

#include "mussardi/index/abbreviations.h"
#include "mussardi/index/scan.h"

#include <array>

namespace zelto::mussardi {

class ScansioneAscii : public ScansioneARighe {
public:
    ScansioneAscii(int inizio, int larghezza, std::string abbreviazioni);

    void Esamina(std::string_view blocco, int posizione) override;

protected:
    int ChiudiConti() override { return RigheScritte(precedente_); }

    // For a record that was started by something else than the end of a sentence.
    void DimenticaFrase();

private:
    void EsaminaCarattere(char carattere);
    void EsaminaLettera(char lettera);
    void EsaminaSegno(char segno);
    void EsaminaControllo(char carattere);
    void NuovaRiga(int posizione);
    bool ParolaAbbreviata() const;

    std::string abbreviazioni_;
    std::array<char, lunghezzaAbbreviazione> parola_{}; // the beginning of the last word
    int lunghezzaParola_ = 0;
    char precedente_ = 0;
    bool terminatoreVisto_ = false;
    bool aCapoInSospeso_ = false;
};

} // namespace zelto::mussardi
