/*
 * Hands the whole run to PrincipaleRedazi and exits with 0 once it returns.
 */
#include "redazi/host.h"

int main()
{
    zelto::redazi::PrincipaleRedazi();
}
