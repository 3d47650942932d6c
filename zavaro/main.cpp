/*
 * Hands control to PrincipaleZavaro, which does not return here.
 */
#include "zavaro/jobs/host.h"

int main()
{
    zelto::zavaro::PrincipaleZavaro();
}
