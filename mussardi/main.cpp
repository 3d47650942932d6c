#include "mussardi/host.h"

int main()
{
    zelto::mussardi::PrincipaleMussardi();
}
