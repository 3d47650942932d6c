/*
 * Turns paths and file details into Italian phrases for the voice. PercorsoParlato tells apart
 * drive roots, plain folders and places inside an archive, and NomeFileParlato hands it the folder
 * part of a path before adding the name. File details travel as a packed record, which
 * CodificaDettaglio writes and DettaglioFile unpacks and speaks.
 */
#include "lib/files/spoken_paths.h"

#include "lib/files/paths.h"
#include "lib/files/record.h"
#include "lib/speech/spoken_values.h"

namespace zelto {
namespace {

// "D<NAME>FOLDER" is a folder inside the archive NAME of drive D.
bool InArchivio(std::string_view percorso)
{
    return CarattereA(percorso, 2) == '<';
}

platform::FolderEntry DecodificaDettaglio(std::string_view dettaglio)
{
    // Each read takes its bytes off the front, so the order of these reads is the layout:
    // attributes at 0, time at 1, date at 3, size at 5.
    LettoreRecord record(dettaglio);
    platform::FolderEntry voce;
    voce.attributes = platform::Attributes::FromByte(record.Intero<std::uint8_t>());
    voce.stamp.time = record.Intero<std::uint16_t>();
    voce.stamp.date = record.Intero<std::uint16_t>();
    voce.size = record.Intero<std::int32_t>();
    return voce;
}

// A drive or an archive, with the preposition joined to its article.
std::string FraseDisco(std::string_view preposizione, std::string_view percorso)
{
    const std::string minuscola = Minuscole(preposizione);
    const std::string disco = DescriviArchivio(percorso);
    if (minuscola == "di")
        return "del " + disco;
    if (minuscola == "in")
        return "nel " + disco;
    // The preposition keeps its own spelling here, as only an "l" is added: "Da" with "C:\" gives
    // "Dal disco: C".
    if (minuscola == "a" || minuscola == "da" || minuscola == "su")
        return preposizione + "l " + disco;
    if (minuscola == "con" || minuscola == "tra" || minuscola == "fra")
        return preposizione + " il " + disco;

    // Without a preposition "A:\" gives "disco: A" and "C:\" gives "C, radice". RifilaSinistra
    // removes the blank that an empty preposition leaves in front.
    const bool dischetto = Maiuscola(percorso.front()) <= 'B';
    return RifilaSinistra(preposizione + ' ' + (dischetto ? disco : percorso.substr(0, 1) + ", radice"));
}

std::string CartelleParlate(std::string_view percorso)
{
    std::string parlato;
    for (const char carattere : percorso) {
        // "D:\DOC\A.B" becomes "D, DOC A punto B". A colon with nothing before it becomes a blank,
        // which the final Rifila takes off.
        if (carattere == ':')
            parlato += parlato.empty() ? ' ' : ',';
        else if (carattere == '.')
            parlato += " punto ";
        else
            parlato += carattere == '\\' ? ' ' : carattere;
    }
    return Rifila(parlato);
}

} // namespace

std::string NomeFileParlato(std::string_view percorso)
{
    const PercorsoDiviso diviso = DividiPercorso(percorso);
    std::string nome = RiduciSpazi(diviso.nome);
    // Only one character becomes a comma: the first dot, or the first blank in a name without
    // dots. "LETTERA.TXT" gives "LETTERA,TXT", while "A B.TXT" keeps its blank.
    const std::size_t pausa = nome.find(Contiene(nome, '.') ? '.' : ' ');
    if (pausa != std::string::npos)
        nome[pausa] = ',';
    return diviso.cartella.empty() ? nome : PercorsoParlato({}, diviso.cartella) + ", " + nome;
}

std::string PercorsoParlato(std::string_view preposizione, std::string_view percorso)
{
    // Only a bare root such as "C:\" has this form. It must be caught before the folders are
    // spoken, which would leave just its letter and a comma.
    if (percorso.size() == 3 && percorso.ends_with(":\\"))
        return FraseDisco(preposizione, percorso);

    // Inside an archive only what follows the '>' names folders. If nothing does, the archive is
    // spoken alone, without the word for a folder.
    const std::string cartelle = CartelleParlate(Contiene(percorso, '>') ? Dopo(percorso, '>') : percorso);
    if (!InArchivio(percorso))
        return preposizione.empty() ? cartelle : preposizione + ": " + cartelle;

    const std::string archivio = FraseDisco(preposizione, percorso);
    return cartelle.empty() ? archivio : archivio + ", " + ParolaCartella(false) + ": " + cartelle;
}

std::string DescriviArchivio(std::string_view voce)
{
    const std::string_view unita = voce.substr(0, 1);
    if (!InArchivio(voce))
        return "disco: " + unita;

    // The name is marked, and so is described in its turn: it must not pass for an archive again.
    const std::string_view nome = PrimaDi(PrimaDi(voce.substr(2), '>'), '<');
    return "≡file comprèsso: ≡≡"_it + unita + nome + marcatore;
}

std::string ParolaCartella(bool plurale)
{
    return plurale ? "cartèlle"_it : "cartèlla"_it;
}

DataOra DecodificaDataOra(platform::FileStamp dataOra)
{
    const platform::DateTime quando = platform::FromStamp(dataOra);
    // Two digits always mean a year of the 1900s, and the seconds stay in the stamp's steps of two.
    const int anno = quando.year < 2000 ? quando.year - 1900 : quando.year;
    // 25 December 1998 at 14:30:40 gives "981225" and "14:30:20".
    return {DueCifre(anno) + DueCifre(quando.month) + DueCifre(quando.day),
            DueCifre(quando.hour) + ':' + DueCifre(quando.minute) + ':' + DueCifre(quando.second / 2)};
}

std::string CodificaDettaglio(const platform::FolderEntry& voce)
{
    // The widths add up to lunghezzaDettaglio: 1 + 2 + 2 + 4 = 9. A change of width or order here
    // needs the same change in DecodificaDettaglio.
    return ScrittoreRecord()
        .Intero<std::uint8_t>(voce.attributes.ToByte())
        .Intero<std::uint16_t>(voce.stamp.time)
        .Intero<std::uint16_t>(voce.stamp.date)
        .Intero<std::int32_t>(voce.size)
        .Contenuto();
}

std::string DettaglioFile(std::string_view dettaglio)
{
    const platform::FolderEntry voce = DecodificaDettaglio(dettaglio);
    const auto [data, ora] = DecodificaDataOra(voce.stamp);
    // For a folder the size is left out, and the phrase begins with the date.
    const std::string dimensione = voce.attributes.folder ? "" : NumeroFormattato(voce.size) + " ≡byte, "_it;
    return dimensione + DataParlata(data) + ", Ore: " + OraParlata(ora);
}

} // namespace zelto
