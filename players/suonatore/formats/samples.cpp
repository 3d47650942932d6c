/*
 * Decodes runs of samples into stereo frames and stretches or squeezes them to the output's rate.
 * Genera interpolates between two neighbouring frames of the file, Avanza moves that pair on by
 * one, and Decodifica refills the store of decoded frames when it is used up. A derived class
 * supplies the runs through ProssimoTratto, and bytes left over from one piece are carried into
 * the next.
 */
#include "players/suonatore/formats/samples.h"

namespace zelto::suonatore {
namespace {

constexpr int frequenzaMassima = 384'000;
constexpr int canaliMassimi = 8;
constexpr int bytePerLettura = 16 * 1024;

// The two laws of G.711: a sign, three bits of exponent and four of mantissa.
int DaALaw(int codice)
{
    codice ^= 0x55;
    const int esponente = codice >> 4 & 7;
    const int mantissa = (codice & 15) << 4 | 8;
    // The 8 in the mantissa puts the value in the middle of its step. The results go from 8 to
    // (248 + 256) << 6 = 32256, so they fit 16 bits.
    const int modulo = esponente == 0 ? mantissa : (mantissa + 0x100) << (esponente - 1);
    return (codice & 0x80) != 0 ? modulo : -modulo;
}

int DaMuLaw(int codice)
{
    constexpr int scarto = 0x84;
    codice ^= 0xFF;
    // The bias is added before the shift and taken off after it, so that code 0xFF gives exactly 0
    // and code 0x80 gives (252 << 7) - 132 = 32124.
    const int modulo = ((((codice & 15) << 3) + scarto) << (codice >> 4 & 7)) - scarto;
    return (codice & 0x80) != 0 ? -modulo : modulo;
}

std::int16_t Campione(const Formato& formato, std::string_view dati, std::size_t posizione)
{
    if (formato.codifica == Codifica::ALaw)
        return static_cast<std::int16_t>(DaALaw(Byte(dati, posizione)));
    if (formato.codifica == Codifica::MuLaw)
        return static_cast<std::int16_t>(DaMuLaw(Byte(dati, posizione)));
    // Eight-bit samples are unsigned with rest at 128: 0 becomes -32768 and 255 becomes 32512.
    if (formato.bit == 8)
        return static_cast<std::int16_t>((Byte(dati, posizione) - 128) * 256);
    // Only the top two bytes count: for 24 bits they start at byte 1 of the sample, for 32 bits at
    // byte 2. The cast brings the sign back, 0xFFFF being -1.
    return static_cast<std::int16_t>(LittleEndian(dati, posizione + formato.bit / 8 - 2, 2));
}

std::int16_t Intermedio(int da, int a, double frazione)
{
    return static_cast<std::int16_t>(da + (a - da) * frazione);
}

} // namespace

std::string_view NomeCodifica(Codifica codifica)
{
    switch (codifica) {
    case Codifica::Pcm:
        return "PCM";
    case Codifica::Adpcm4:
        return "8-4 ADPCM";
    case Codifica::Adpcm3:
        return "8-3 ADPCM";
    case Codifica::Adpcm2:
        return "8-2 ADPCM";
    case Codifica::ALaw:
        return "CCITT ALAW";
    case Codifica::MuLaw:
        return "CCITT MULAW";
    case Codifica::CtAdpcm:
        return "CTADPCM";
    case Codifica::Ignota:
        break;
    }
    return "SCONOSCIUTO";
}

// Whatever passes has at least one channel and 8 bits, so Decodifica never divides by a frame of
// no bytes.
bool Formato::Decodificabile() const
{
    if (canali < 1 || canali > canaliMassimi || frequenza < 1 || frequenza > frequenzaMassima)
        return false;
    if (codifica == Codifica::Pcm)
        return bit == 8 || bit == 16 || bit == 24 || bit == 32;
    return bit == 8 && (codifica == Codifica::ALaw || codifica == Codifica::MuLaw);
}

std::size_t Campioni::Genera(std::span<platform::Frame> uscita)
{
    std::size_t generati = 0;
    for (platform::Frame& frame : uscita) {
        // The fraction starts at 1, so the first call fetches a frame. A file at twice the
        // output's rate adds 2 each time and goes round twice.
        while (frazione_ >= 1) {
            if (!Avanza())
                return generati;
        }
        frame = {Intermedio(precedente_.left, successivo_.left, frazione_),
                 Intermedio(precedente_.right, successivo_.right, frazione_)};
        frazione_ += static_cast<double>(tratto_.formato.frequenza) / platform::framesPerSecond;
        ++generati;
    }
    return generati;
}

bool Campioni::Avanza()
{
    // A loop, because Decodifica may succeed and still yield no frame, as with a run shorter than
    // one.
    while (usati_ == decodificati_.size()) {
        if (!Decodifica())
            return false;
    }
    precedente_ = successivo_;
    successivo_ = decodificati_[usati_++];
    frazione_ -= 1;
    return true;
}

bool Campioni::Decodifica()
{
    if (tratto_.lunghezza == 0) {
        const auto prossimo = ProssimoTratto();
        if (!prossimo)
            return false;
        // A piece of a frame can only be completed by bytes of the same format.
        if (prossimo->formato != tratto_.formato)
            resto_.clear();
        tratto_ = *prossimo;
    }

    const Formato& formato = tratto_.formato;
    const int quanti = static_cast<int>(std::min<std::int64_t>(tratto_.lunghezza, bytePerLettura));
    const std::size_t larghezza = formato.bit / 8;
    const std::size_t passo = larghezza * formato.canali;
    usati_ = 0;
    decodificati_.assign(tratto_.silenzio ? quanti / passo : 0, {});
    // Taken off before the read, so that giving up the run after a short read leaves exactly 0.
    // What was read is still decoded.
    tratto_.lunghezza -= quanti;
    if (tratto_.silenzio)
        return true;

    const std::string letti = leggi_(tratto_.inizio, quanti);
    tratto_.inizio += quanti;
    if (std::ssize(letti) < quanti)
        AbbandonaTratto();

    resto_ += letti;
    // Mono goes to both sides; of more than two channels, the first two are heard.
    const std::size_t destro = formato.canali > 1 ? larghezza : 0;
    for (std::size_t posizione = 0; posizione + passo <= resto_.size(); posizione += passo)
        decodificati_.push_back(
            {Campione(formato, resto_, posizione), Campione(formato, resto_, posizione + destro)});
    // With 6 bytes to a frame, 16384 bytes make 2730 frames and leave 4 bytes for the next piece.
    resto_.erase(0, decodificati_.size() * passo);
    return true;
}

} // namespace zelto::suonatore
