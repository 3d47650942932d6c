/*
 * Formats a disk by running BRUSCAL.COM from the base folder with the path of FORMAT among its
 * arguments. FormattaDisco makes sure of both programs before it starts, writes the speech state
 * into BRUSCAL's file, and repeats the run until it succeeds or the user gives up. CercaNelPath
 * only builds candidate paths and does not look at the disk.
 */
#include "farmoldi/disk/format.h"

#include "lib/files/paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/libasm/disk.h"
#include "lib/screen/messages.h"
#include "lib/speech/device.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"
#include "platform/process.h"

#include <tuple>

namespace zelto::farmoldi {

namespace {

constexpr std::string_view formattatore = "FORMAT";
constexpr std::string_view portavoce = "BRUSCAL.COM";
// Handed to File::Write as the position in the file of BRUSCAL.COM, so it has to agree with the
// layout of that program.
constexpr int postoDatiSintesi = 3;

std::optional<std::string> TrovaFormattatore()
{
    // The first candidate that is not an empty file wins. If none is found, a program that the
    // platform reports as installed is still accepted, under the path given by PercorsoProgramma.
    for (const std::string& candidato : CercaNelPath(formattatore)) {
        if (FileNonVuoto(candidato))
            return candidato;
    }
    return platform::IsInstalled(formattatore) ? std::optional(PercorsoProgramma(formattatore))
                                               : std::nullopt;
}

// Without these bytes BRUSCAL stays silent, but still formats.
void DescriviSintesi(std::string_view programma)
{
    if (auto file = File::Open(programma, OpenMode::Update))
        std::ignore = file->Write(postoDatiSintesi, StatoSintesi());
}

} // namespace

std::vector<std::string> CercaNelPath(std::string_view programma)
{
    // The empty entry puts the bare name first, so the current folder is tried before those in
    // PATH.
    std::vector<std::string> cartelle = {""};
    for (const std::string& cartella : Dividi(TogliSpazi(platform::Environment("PATH")), ';'))
        cartelle.push_back(ConBarra(cartella));

    using Estensioni = std::vector<std::string_view>;
    // A name with a dot is taken as it stands. FORMAT has none, so every folder gives three
    // candidates: FORMAT.COM, FORMAT.EXE and FORMAT.BAT, in that order.
    const Estensioni estensioni =
        Contiene(programma, '.') ? Estensioni{""} : Estensioni{".COM", ".EXE", ".BAT"};
    std::vector<std::string> candidati;
    for (const std::string& cartella : cartelle) {
        for (const std::string_view estensione : estensioni)
            candidati.push_back(cartella + programma + estensione);
    }
    return candidati;
}

bool FormattaDisco(char unita, std::string_view formato)
{
    const auto programma = TrovaFormattatore();
    if (!programma) {
        FinestraParlata("Manca il programma: FORMAT. Impossìbile formattare."_it, Tono::Avviso);
        return false;
    }
    if (!ProgrammaDisponibile(portavoce))
        return false;

    // Done once, before the loop, so a repeated run uses the speech state written here.
    DescriviSintesi(cartellaBase + portavoce);
    // /V, /U and /F are switches of the DOS FORMAT command: the label, here empty, an
    // unconditional format, and the capacity. /F is added only when a size was asked for.
    std::vector<std::string> argomenti = {*programma + '#', std::string{unita, ':'}, "/V:\"\"", "/U",
                                          "/BACKUP"};
    if (!formato.empty())
        argomenti.push_back("/F:" + formato);

    const std::string fallita =
        "Attenzione. Non è stato possìbile formattare il disco: "_it + unita +
        ". Controllarlo ed eventualmente sostituirlo.\rPremere un tasto per ritentare, "
        "Esc per abbandonare.";
    do {
        Parla("Formattazione disco: "_it + unita + ", in corso. Attendere,\n");
        // Only an exit code of 0 is success. Anything else opens the window, where a key that does
        // not cancel starts the whole run again with the same arguments.
        const auto uscita = EseguiComando(cartellaBase + portavoce, argomenti);
        // Sounds after every run, whether it succeeded or not.
        SegnaleErrore();
        if (uscita == 0) {
            Parla("Formattazione completata.");
            return true;
        }
    } while (!FinestraParlata(fallita, Tono::Invariato, ModoFinestra::AttendeTasto).Annullato());
    return false;
}

} // namespace zelto::farmoldi
