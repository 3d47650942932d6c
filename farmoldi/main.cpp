/*
 * Runs PrincipaleFarmoldi; when that returns, the program ends with status zero.
 */
#include "farmoldi/host.h"

int main()
{
    zelto::farmoldi::PrincipaleFarmoldi();
}
