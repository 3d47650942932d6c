/*
 * Hands control to PrincipaleCorvant; when that returns, the status is 0.
 */
#include "corvant/host.h"

int main()
{
    zelto::corvant::PrincipaleCorvant();
}
