/*
 * Enters PrincipaleRezadiva, which does not return, so no exit status is given here.
 */
#include "rezadiva/host.h"

int main()
{
    zelto::rezadiva::PrincipaleRezadiva();
}
