// Stands for any program that FARMOLDI starts. It notes its arguments in C:\ARGS.TXT, answers a search with
// C:\FOUND.TXT, and ends with the code in C:\EXIT.TXT.
#include "lib/files/lines.h"
#include "platform/file.h"
#include "platform/process.h"

#include <tuple>

int main(int argc, char** argv)
{
    using namespace zelto;
    std::string arguments;
    for (const std::string& argument : platform::Arguments(argc, argv))
        arguments += argument + ' ';
    std::ignore = platform::ReplaceFile("C:\\ARGS.TXT", arguments);

    if (const auto found = platform::ReadFile("C:\\FOUND.TXT"))
        std::ignore = platform::ReplaceFile("C:\\TMP\\FINDFILE.TMP", *found);
    platform::Exit(LettoreRighe::DaFile("C:\\EXIT.TXT").Numero());
}
