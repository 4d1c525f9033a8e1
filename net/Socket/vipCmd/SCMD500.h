/*
 * Command 500 carries two privilege lists with different element classes: current entries add
 * c_gone to the type and limit, next-level entries do not, so the two are not interchangeable.
 */
#pragma once
// The VIP state: level, recharge progress, privileges.
#include "net/Socket/Message.h"
#include "net/Socket/vipCmd/SCMDNEXTVIPPrivilege.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"

namespace Socket::vipCmd {

class SCMD500 : public Message {
public:
    VELMORA_COMMAND(500)
    VELMORA_MESSAGE(SCMD500,
        (Int8, a_vipLev),
        (int, b_hasCharge),
        (int, c_nextLevCharge),
        (Array<SCMDVIPPrivilege>, d_curPrivilege, proto),
        (Array<SCMDNEXTVIPPrivilege>, e_nextPrivilege, proto))
};

}  // namespace Socket::vipCmd
