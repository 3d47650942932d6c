// The print settings, DATI\ZAVARO.CFG, and the size of the page that they describe.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zelto::zavaro {

// Stored as these numbers.
enum class Orientamento { Verticale = 1, Orizzontale };
enum class Alimentazione { Automatica = 1, Manuale };
enum class Carta { A4 = 1, Lettera, Legale, Executive, Monarch, Com10, Dl, C5 };
enum class Carattere { Courier = 1, LetterGothic, Albertus, AntiqueOlive, Coronet, CgTimes, Univers };
enum class Stile {
    Normale = 1,
    Corsivo,
    Grassetto,
    GrassettoCorsivo,
    Condensato,
    CondensatoCorsivo,
    CondensatoGrassetto,
    CondensatoGrassettoCorsivo
};
enum class ModoBollo { SempreDritte, PariCapovolte };
enum class Numerazione {
    Nessuna,
    AltoDestra,
    AltoCentro,
    AltoSinistra,
    BassoDestra,
    BassoCentro,
    BassoSinistra
};

inline constexpr std::array interlinee{1, 2, 3, 4, 6, 8, 12, 16, 24, 48}; // lines to the inch

inline constexpr double pollice = 2.54; // in centimetres, as the next two
inline constexpr double larghezzaColonna = pollice / 10;
inline constexpr double bordo = 0.6;       // that the printer cannot reach
inline constexpr int passiPerPollice = 48; // the unit of the top margin
inline constexpr int margineSuperioreMinimo = 8;

struct ImpostazioniZavaro {
    int copieZavaro = 1;
    Orientamento orientamento = Orientamento::Verticale;
    int righePagina = 64;
    int righePollice = 6;
    Alimentazione alimentazione = Alimentazione::Automatica;
    Carta formatoCarta = Carta::A4;
    Carattere tipoCarattere = Carattere::Courier;
    Stile stileCarattere = Stile::Normale;
    ModoBollo modoBollo = ModoBollo::SempreDritte;

    int margineSuperiore = 0;
    float margineInferiore = 0; // in centimetres
    int margineSinistro = 0;    // as columns; with both at 0 the text is centred
    int margineDestro = 0;

    Numerazione numerazione = Numerazione::Nessuna;
    int paginaIniziale = 1;

    bool operator==(const ImpostazioniZavaro&) const = default;
};

struct Pagina {
    double larghezzaPagina = 0; // in centimetres
    double lunghezzaPagina = 0;
    int righeMassime = 0;
    int colonneMassime = 0;
};

Pagina CalcolaPagina(const ImpostazioniZavaro& impostazioni);

// In its shortest form: ".6", "29.7", "2".
std::string Decimale(double valore);

// Older, shorter files are read too. What is missing or damaged takes its initial value.
ImpostazioniZavaro DecodificaImpostazioni(std::string_view contenuto);
std::string CodificaImpostazioni(const ImpostazioniZavaro& impostazioni);

ImpostazioniZavaro LeggiConfigZavaro();

// Tells the user when it fails.
void SalvaConfigZavaro(const ImpostazioniZavaro& impostazioni);

} // namespace zelto::zavaro
