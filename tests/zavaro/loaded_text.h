// A machine with one text loaded and indexed, as MUSSARDI leaves it for the programs that it calls.
#pragma once

#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "tests/support/machine.h"

namespace zelto::test {

inline constexpr char textPath[] = "C:\\TESTI\\PROVA.TXT";
inline constexpr char indexPath[] = "C:\\ZELTO\\TEMP\\PARAG1.TMP";
inline constexpr char listPath[] = "C:\\ZELTO\\TEMP\\LETFVAR.TMP";
inline constexpr char backupPath[] = "C:\\ZELTO\\TEMP\\EDITZELT.001";
inline constexpr char previewPath[] = "C:\\TMP\\ANTEPRIM.TMP";

struct Text {
    std::vector<std::string> paragraphs; // as they are stored
    TipoTesto type = TipoTesto::Ascii;
    int width = 40;
    int position = 0;
    std::string head;
    int blockStart = 0;
    int blockEnd = 0;

    std::string Bytes() const;
};

class LoadedText : public Machine {
public:
    explicit LoadedText(const Text& text);

    Transcript Zavaro(int code, std::string_view script = {}, std::string_view faults = {});

    // Attaches, with the text open in this process.
    void Open(std::string_view faults = {});

    TestoCaricato Listed() const;
    int ReturnedCode() const;
    std::string Printed() const;

    // The paragraphs that the index leads to, pending edits included.
    std::string Indexed() const;

private:
    ScratchFolder printer_;
};

// A chapter of a real Italian book, in Windows-1252, cut before each paragraph tag.
Text ItalianPage();

// The same as plain text, in lines of up to 70 columns.
Text ItalianProse();

// The runs of ASCII letters and digits.
std::vector<std::string> Words(std::string_view text);

} // namespace zelto::test
