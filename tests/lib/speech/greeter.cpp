// A program whose exit code shows that it got past its start-up.

#include "lib/frame/start_up.h"

int main()
{
    zelto::AvviaProgramma("SALUTO");
    return 3;
}
