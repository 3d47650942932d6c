#include "lib/text/wordstar.h"

#include "lib/text/strings.h"

#include <algorithm>
#include <numeric>

namespace zelto {
namespace {

constexpr char apreCarattere = 0x1B; // the next byte stands for itself
constexpr char chiudeCarattere = 0x1C;
constexpr char testoNascosto = 0x1D;
constexpr char trattinoMorbido = 0x1F;

constexpr char delimitatoreComando = 0x7F;
constexpr char comandoACapo = 0x03;
constexpr char comandoPagina = 0x48;

// A text being rewritten from left to right, and the positions that must follow it.
class Riscrittura {
public:
    explicit Riscrittura(std::span<int> posizioni) : posizioni_(posizioni), ordine_(posizioni.size())
    {
        std::iota(ordine_.begin(), ordine_.end(), 0);
        std::erase_if(ordine_, [&](int indice) { return posizioni[indice] < 1; });
        std::ranges::sort(ordine_, std::greater(), [&](int indice) { return posizioni[indice]; });
    }

    // These bytes stand for the input's byte at that offset.
    void Scrivi(std::size_t origine, std::string_view byte)
    {
        Raggiungi(static_cast<int>(origine) + 1);
        testo_ += byte;
    }

    void Scrivi(std::size_t origine, char byte) { Scrivi(origine, {&byte, 1}); }

    void TogliSpazioFinale()
    {
        if (testo_.ends_with(' '))
            testo_.pop_back();
    }

    std::string Concludi()
    {
        Raggiungi(std::numeric_limits<int>::max());
        return std::move(testo_);
    }

private:
    void Raggiungi(int posizione)
    {
        for (; !ordine_.empty() && posizioni_[ordine_.back()] <= posizione; ordine_.pop_back())
            posizioni_[ordine_.back()] = Lunghezza(testo_) + 1;
    }

    std::span<int> posizioni_;
    std::vector<int> ordine_; // of those not reached yet, the nearest last
    std::string testo_;
};

// The offset of the byte that closes what opens at i; the text's size when nothing does.
std::size_t Chiusura(std::string_view testo, std::size_t i, char chiude)
{
    return std::min(testo.find(chiude, i + 1), testo.size());
}

} // namespace

std::string DecodificaWordstar(std::string_view paragrafo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < paragrafo.size(); ++i) {
        const char semplice = static_cast<char>(paragrafo[i] & 0x7F);
        if (paragrafo[i] == testoNascosto)
            i = Chiusura(paragrafo, i, testoNascosto);
        else if (paragrafo[i] == trattinoMorbido)
            uscita.Scrivi(i, '-');
        else if (semplice == apreCarattere) {
            ++i;
            uscita.Scrivi(i, paragrafo.substr(i, 1));
        } else if (semplice != chiudeCarattere)
            uscita.Scrivi(i, semplice);
    }
    return uscita.Concludi();
}

std::string DecodificaWordstar2000(std::string_view paragrafo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < paragrafo.size(); ++i) {
        if (paragrafo[i] == '\n') {
            uscita.Scrivi(i, aCapo);
        } else if (paragrafo[i] != delimitatoreComando) {
            uscita.Scrivi(i, paragrafo[i]);
        } else {
            const std::string_view comando = paragrafo.substr(i + 1);
            if (comando.starts_with(comandoACapo)) {
                uscita.TogliSpazioFinale();
                uscita.Scrivi(i, aCapo);
            } else if (comando.starts_with(comandoPagina)) {
                uscita.Scrivi(i, '\f');
            }
            i = Chiusura(paragrafo, i, delimitatoreComando);
        }
    }
    return uscita.Concludi();
}

std::string TogliComandiPunto(std::string_view paragrafo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < paragrafo.size(); ++i) {
        if (paragrafo[i] == '.' && (i == 0 || paragrafo[i - 1] == '\n'))
            i = Chiusura(paragrafo, i, '\n');
        else
            uscita.Scrivi(i, paragrafo[i]);
    }
    return uscita.Concludi();
}

void SostituisciInTabella(std::span<const int> sorgente, int vecchia, int nuova, std::span<int> destinazione)
{
    for (std::size_t i = 0; i < std::min(sorgente.size(), destinazione.size()); ++i) {
        if (sorgente[i] == vecchia)
            destinazione[i] = nuova;
    }
}

int ContaCaratteriAlti(std::string_view testo, int limite)
{
    const auto alto = [](char carattere) { return Codice(carattere) >= 0x80; };
    const std::string_view esaminati = Tratto(testo, 1, limite);
    const int alti = static_cast<int>(std::ranges::count_if(esaminati, alto));
    return Lunghezza(testo) + 2 * alti - (!esaminati.empty() && alto(esaminati.back()));
}

} // namespace zelto
