/*
 * Runs the player with the command line's arguments and built-in drivers, returning its result.
 */
#include "platform/process.h"
#include "players/suonatore/program.h"

int main(int argc, char** argv)
{
    using namespace zelto;
    return suonatore::PrincipaleRiproduttore(platform::Arguments(argc, argv), suonatore::DriverIncorporati());
}
