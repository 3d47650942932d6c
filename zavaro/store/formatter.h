// The paragraph formatter: tidies a paragraph's blanks and line ends, then fills and aligns its lines.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelto::zavaro {

// In the order of the menus MODPARAG and RIENPAR.
enum class Allineamento { Nessuno, Giustificato, Sinistra, Destra, Centro };
enum class Rientro { Nessuno = 1, PrimaRiga, Sporgente };

namespace opzioneFormato {
inline constexpr int riduciSpazi = 0x001;
inline constexpr int togliSpaziIniziali = 0x002;
inline constexpr int togliSpaziFinali = 0x004;
inline constexpr int togliRigheVuote = 0x008;
inline constexpr int accostaSegni = 0x010;
inline constexpr int unisciParole = 0x020;
inline constexpr int unisciRighe = 0x040;
inline constexpr int aggiungiRigheVuote = 0x080;
inline constexpr int secondoLarghezza = 0x100; // a text without a width has unisciRighe the other way round
inline constexpr int mantieniRighe = 0x200;    // overrules unisciRighe, unless secondoLarghezza is set
inline constexpr int unSoloACapo = 0x400;
inline constexpr int togliSaltiPagina = 0x800;

inline constexpr int automatica = unisciParole | unisciRighe | secondoLarghezza;
inline constexpr int completa =
    automatica | riduciSpazi | togliSpaziIniziali | togliSpaziFinali | accostaSegni;
// A change of format keeps the words, the blanks and the marks as they are: only its lines change.
inline constexpr int perWord = togliSpaziFinali | unisciRighe | mantieniRighe;
} // namespace opzioneFormato

struct Formato {
    int opzioni = 0;
    int larghezza = 0; // lines are filled only when it is above 0
    Allineamento allineamento = Allineamento::Sinistra;
    Rientro rientro = Rientro::Nessuno;
    int caratteriRientro = 0; // ignored when it leaves no room
    int righeVuote = 0;
    bool comandiPunto = false; // a line that begins with a full stop is a WordStar command

    // For a paragraph being typed: the bytes before this offset, the start of a line, stay as they are.
    std::size_t daPosto = 0;
    bool inScrittura = false; // an empty line makes no break of its own

    bool Con(int opzione) const { return (opzioni & opzione) != 0; }
};

// The positions, counted from 1, follow their bytes.
std::string Formatta(std::string_view paragrafo, const Formato& formato, std::span<int> posizioni = {});

// The two halves of Formatta. Between them, every line end is CR LF.
std::string RiordinaSpazi(std::string_view paragrafo, const Formato& formato, std::span<int> posizioni);
std::string DisponiRighe(std::string_view paragrafo, const Formato& formato, std::span<int> posizioni);

} // namespace zelto::zavaro
