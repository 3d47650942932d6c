/*
 * Runs the whole SQUILLO program, which returns once the ring has sounded.
 */
#include "players/squillo/sample_player.h"

int main()
{
    zelto::squillo::SuonaCampione();
}
