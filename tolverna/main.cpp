/*
 * Hands control to PrincipaleTolverna, which does not return.
 */
#include "tolverna/host.h"

int main()
{
    zelto::tolverna::PrincipaleTolverna();
}
