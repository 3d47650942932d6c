/*
 * Fills a machine's drives through Machine::Write and then sets one fixed date on what they hold.
 * Stock adds A: and D: before the writers use them, and calls Age last, since a later write would
 * bring back a current date. The contents lean towards awkward cases: empty and overlong texts,
 * odd formats, repeated names and missing fields.
 */
#include "tests/hard_use/stock.h"

#include "lib/text/strings.h"
#include "rezadiva/directory.h"
#include "tests/players/sound_files.h"
#include "tolverna/book/chains.h"

namespace zelto::test {

namespace fs = std::filesystem;

namespace {

void StockTexts(Machine& machine)
{
    // Double spaces, a tab, a form feed, misspellings such as csaa and belal, a date, a time and
    // an amount share one text. It is reused in LIBRO.TXT, DUEMILA.WS2, WORD.DOC and PROTETTO.TXT,
    // so a change here reaches those too.
    const std::string letter =
        "Cara  ␂Anna␂,\r\n\r\nil 5/3/24 alle 10:30 ho speso L. 1.250.000 (perché?).\r\n"
        "\tIl dott. Rossi dice che la csaa è belal, e che po' darsi\r\n"
        "che la ␓compri␓ lui.\r\n\fCiao  ciao."_it;
    std::string book;
    for (int chapter = 1; chapter <= 12; ++chapter)
        book += "Capitolo " + std::to_string(chapter) + "\r\n\r\n" + letter + "\r\n";

    // RIGA.TXT is a single line of 700 + 1 + 300 = 1001 characters with no line end. In these
    // literals a hex escape swallows all the hex digits after it, so a letter from a to f straight
    // after one needs a split literal.
    const std::pair<const char*, std::string> texts[] = {
        {"LETTERA.TXT", letter},
        {"LIBRO.TXT", book},
        {"Diario di viaggio.text", "Righe\ndi un altro\nsistema.\n"},
        {"RIGA.TXT", std::string(700, 'a') + ' ' + std::string(300, '9')},
        {"VUOTO.TXT", ""},
        {"NOMI.TXT", "ugo de rossi 0612345678 via Appia 3\r\nAnna Verdi 065555\r\n\r\n0699\r\n"},
        {"PAGINA.HTM",
         "<html><head><title>Pagina</title></head><body><h1>Citt&agrave;</h1><p>Vedi "
         "<a href=\"LETTERA.TXT\">qui</a>.<ul><li><b>uno<li>due</ul><a name=fine>Fine</a></body>"},
        {"STELLA.WS",
         ".op\r\nUn\xE1 rig\xE1 lung\xE1 \x8D\nch\xE5 \x13v\xE1\x13 a capo.\r\n\r\nFine.\r\n\x1A"},
        {"SEI.WS", Adatta("\x1D\x7D", 127) + "\x1DTesto \x1B\x8A\x1C nuovo.\r\n\x1A"},
        {"DUEMILA.WS2", "  \x7F WS2000\xFF" + letter},
        {"WORD.DOC", Adatta("\x31\xBE", 128) + letter},
        {"WRITE.WRI", Adatta("\x31\xBE", 128) + "Citt\xE0 e perch\xE9.\r\n"},
        {"FINESTRE.DOC", Adatta("\xD0\xCF", 2000) + "Citt\xE0.\rAltro.\r"},
        {"PACCO.ZIP", "PK\x03\x04" + std::string(200, '\x01')},
        {"DATI.DBF", Adatta("\x03", 64)},
        {"VECCHI\\1995\\NOTA.TXT", "Una nota.\r\n"},
    };
    for (const auto& [name, bytes] : texts)
        machine.Write(std::string("C:\\TESTI\\") + name, bytes);
    machine.Write("A:\\UNO.TXT", "Un altro testo: ciao.\r\n");
    machine.Write("A:\\PROTETTO.TXT", letter);
    // Must follow the write, because read permission is all that the owner keeps. Age can still
    // set the date, which takes ownership and not write permission.
    fs::permissions(machine.HostPath("A:\\PROTETTO.TXT"), fs::perms::owner_read);
}

// The folder must end in a backslash, since file names are appended to it directly, and entries
// must not be empty, since back() is called on it.
void StockBook(Machine& machine, const std::string& folder, std::vector<tolverna::Nominativo> entries)
{
    std::string names;
    tolverna::Catene chains;
    for (tolverna::Nominativo& entry : entries) {
        // Comes before Codifica, so that the encoded record includes whatever this call sets in
        // the entry. One Catene serves the whole book and is written once, after the loop.
        chains.ScriviCatene(entry);
        names += entry.record.Codifica();
    }
    machine.Write(folder + "RUBRICA.DAT", names);
    machine.Write(folder + "RUBRICA1.DAT", chains.Contenuto());
    machine.Write(folder + "RUBRCAT.DAT", "Amici␂cari\r\n"_it + entries.back().record.cognome + "␂\r\n"_it);
}

void StockStreets(Machine& machine)
{
    // Mazzini Giuseppe appears twice, as Piazza and as Viale, and Colombo with two first names, so
    // a surname alone does not settle the street. Two records also have an empty field.
    const rezadiva::RecordStrada streets[] = {{5, "Spagna", "Piazza Di", "Campo Marzio", "00187"},
                                              {4, "Colombo Cristoforo", "Via", "Eur", "00147"},
                                              {3, "Colombo Luigi", "Via", "", "00100"},
                                              {2, "Mazzini Giuseppe", "Piazza", "Prati", "00195"},
                                              {1, "Mazzini Giuseppe", "Viale", "Prati", ""}};
    std::string bytes;
    for (const rezadiva::RecordStrada& street : streets)
        bytes += street.Codifica();
    machine.Write("C:\\ZELTO\\ROMA.DAT", bytes);
}

void StockSounds(Machine& machine)
{
    // The random keys test starts SUONATORE on C:\SUONI\*.WAV, so a WAV has to stay here.
    machine.Write("C:\\SUONI\\ONDA.WAV", Wav(440, 3));
    machine.Write("C:\\SUONI\\VOCE.VOC", Voc(VocSound(440, 1) + VocSound(880, 1)));
    machine.Write("C:\\SUONI\\NOTE.MID", Midi(Note() + Note()));
    machine.Write("C:\\SUONI\\NOTE.CMF", Cmf(Note() + Note()));
}

// Nothing that the programs say or decide may depend on the day of the test.
void Age(const fs::path& drive)
{
    using namespace std::chrono;
    const auto date = file_clock::from_sys(sys_seconds(sys_days(2020y / January / 1)));
    // Reaches files and folders at any depth, but leaves the date of the drive's own folder as it
    // is.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(drive))
        fs::last_write_time(entry, date);
}

} // namespace

void Stock(Machine& machine)
{
    machine.AddDrive('A');
    machine.AddDrive('D');
    StockTexts(machine);
    StockBook(machine, bookFolder,
              {{{"Bianchi", "Zoe", 0x60000000, "medico", 0b01, "700315"},
                {"0611", "mare 0766"},
                {"via Appia 1"},
                "Riceve il sabato"},
               {{"Verdi", "Anna", 0x60000000, "", 0b10}, {"0633"}}});
    // Bianchi Zoe is in both books, with 0622 here and 0611 on C:, so bringing the two together
    // meets a known name with other details. Costa has an address but no number.
    StockBook(machine, "D:\\",
              {{{"Bianchi", "Zoe", 0x70000000, "", 0b11}, {"0622"}}, {{"Costa"}, {}, {"via Cassia 9"}}});
    StockStreets(machine);
    StockSounds(machine);
    for (const char* drive : {"A:", "C:", "D:"})
        Age(machine.HostPath(drive));
}

} // namespace zelto::test
