/*
 * Turns arguments into full file names in a list that has one type at a time. The caller runs the
 * first pass to settle the type kept in the run, then the second, which searches the folders and
 * appends what it finds. A name with no extension is searched with that shared type, so the second
 * pass depends on the first.
 */
#include "players/suonatore/play_list.h"

#include "platform/folder.h"
#include "players/suonatore/messages.h"

#include <algorithm>
#include <array>

namespace zelto::suonatore {
namespace {

constexpr int braniMassimi = 999;

// In the order of TipoRiproduttore.
constexpr std::array<const char*, 4> estensioni{"WAV", "VOC", "MID", "CMF"};

struct Nome {
    std::string radice; // with the dot
    std::string estensione;
};

// The extension follows the first dot after the last backslash.
Nome Scomponi(const std::string& argomento)
{
    // In "C:\A.B\SONG" the search starts after the last backslash and finds no dot, so the name
    // has no extension. Without a backslash, rfind gives npos, and adding 1 wraps to 0, the start
    // of the argument.
    const std::size_t punto = argomento.find('.', argomento.rfind('\\') + 1);
    if (punto == std::string::npos)
        return {.radice = argomento + '.'};
    return {.radice = argomento.substr(0, punto + 1), .estensione = argomento.substr(punto + 1)};
}

std::string ConEstensione(const Nome& nome, TipoRiproduttore tipo)
{
    return nome.radice + estensioni.at(static_cast<std::size_t>(tipo));
}

std::vector<platform::FolderEntry> Cerca(const Nome& nome, TipoRiproduttore tipo)
{
    // A search that fails counts as one that found nothing.
    return platform::Search(ConEstensione(nome, tipo)).ValueOr({});
}

std::optional<TipoRiproduttore> PrimoTipoPresente(const Nome& nome)
{
    for (std::size_t indice = 0; indice < estensioni.size(); ++indice) {
        if (const auto tipo = static_cast<TipoRiproduttore>(indice); !Cerca(nome, tipo).empty())
            return tipo;
    }
    return std::nullopt;
}

bool Aggiungi(Esecuzione& esecuzione, const Nome& nome)
{
    ElencoBrani& elenco = esecuzione.elenco;
    // No type means that neither an extension nor a matching file has settled one, so the message
    // shows XXX in place of the extension.
    if (!elenco.tipo) {
        MostraErrore(esecuzione, Messaggio::FileNonTrovato, nome.radice + "XXX");
        return false;
    }
    const auto trovati = Cerca(nome, *elenco.tipo);
    if (trovati.empty()) {
        MostraErrore(esecuzione, Messaggio::FileNonTrovato, ConEstensione(nome, *elenco.tipo));
        return false;
    }

    // Search results lack the folder, so it is put back: "C:\M\SONG." gives "C:\M\", "C:SONG."
    // gives "C:" and a bare name gives nothing.
    const std::string cartella = nome.radice.substr(0, nome.radice.find_last_of("\\:") + 1);
    for (const platform::FolderEntry& file : trovati) {
        // Files past the limit are left out without a message, and the call still succeeds. The
        // limit fits the three digits in which the play loop shows an entry.
        if (esecuzione.NumeroBrani() < braniMassimi)
            elenco.nomi.push_back(cartella + file.name);
    }
    return true;
}

} // namespace

bool AggiungiFileElenco(Esecuzione& esecuzione, const std::string& argomento, Passata passata)
{
    std::optional<TipoRiproduttore>& tipo = esecuzione.elenco.tipo;
    const Nome nome = Scomponi(argomento);

    if (!nome.estensione.empty()) {
        const auto* const nota = std::ranges::find(estensioni, nome.estensione);
        if (nota == estensioni.end()) {
            // Told in the second pass only, so that the message does not appear twice.
            if (passata == Passata::Seconda)
                MostraErrore(esecuzione, Messaggio::TipoIgnoto);
            return false;
        }
        tipo = static_cast<TipoRiproduttore>(nota - estensioni.begin());
    } else if (passata == Passata::Prima || !tipo) {
        // The earliest type wins across the names: if one name exists only as MID (2) and another
        // as WAV (0), the list becomes WAV.
        if (const auto presente = PrimoTipoPresente(nome))
            tipo = std::min(*presente, tipo.value_or(*presente));
    }
    return passata == Passata::Prima || Aggiungi(esecuzione, nome);
}

} // namespace zelto::suonatore
