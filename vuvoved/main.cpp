#include "vuvoved/host.h"

int main()
{
    zelto::vuvoved::PrincipaleVuvoved();
}
