// Stands in for an outside tool: it ends with the exit code that C:\USCITA.TXT holds.

#include "platform/file.h"

int main()
{
    return std::stoi(zelto::platform::ReadFile("C:\\USCITA.TXT").ValueOr("0"));
}
