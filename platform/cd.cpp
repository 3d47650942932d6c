/*
 * Sends each CD operation over the link as one request and hands back the reply unchanged, so this
 * side keeps no state of its own.
 */
#include "platform/cd.h"

#include "platform/link/connection.h"

namespace zelto::platform {

bool CdDrivePresent()
{
    return link::Ask(link::request::CdDrivePresent{});
}

CdState ReadCd()
{
    return link::Ask(link::request::ReadCd{});
}

CdError PlayCd(int address)
{
    return link::Ask(link::request::PlayCd{.address = address});
}

CdError StopCd()
{
    return link::Ask(link::request::StopCd{});
}

CdError ResumeCd()
{
    return link::Ask(link::request::ResumeCd{});
}

} // namespace zelto::platform
