/*
 * Translates the hand-over code into the kind of item to choose and the list file that receives
 * the choice. Texts are the default, so a code not named here is treated as a choice of texts.
 */
#include "farmoldi/task.h"

#include "farmoldi/lists/scanner_file.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/text/loaded_texts.h"

namespace zelto::farmoldi {

Incarico IncaricoDelCodice(int codice)
{
    // The parameter does not hide the namespace of the same name, because a name before "::" is
    // not looked up among variables.
    switch (codice) {
    case codice::farmoldi::scegliArchivi:
    case codice::farmoldi::archiviIndicati:
    case codice::farmoldi::dopoArchivi:
    case codice::farmoldi::destinazioneArchivio:
    case codice::farmoldi::altroArchivio:
    case codice::farmoldi::archivioInLista:
        return {Genere::Archivi, FileDeiCaricati(Genere::Archivi)};
    case codice::farmoldi::scegliPerScanner:
    case codice::farmoldi::dopoScanner:
        // Still texts, but kept in a list of their own, apart from the loaded ones.
        return {Genere::Testi, FileDelloScanner()};
    default:
        return {Genere::Testi, FileDeiCaricati(Genere::Testi)};
    }
}

std::string FileDeiCaricati(Genere genere)
{
    return genere == Genere::Archivi ? FileListaArchivi() : FileListaTesti();
}

bool PerLoScanner()
{
    return consegna.codiceConsegna == codice::farmoldi::scegliPerScanner;
}

} // namespace zelto::farmoldi
