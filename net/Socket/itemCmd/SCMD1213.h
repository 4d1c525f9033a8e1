#pragma once
// Another player's item.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"

namespace Socket::itemCmd {

class SCMD1213 : public Message {
public:
    VELMORA_COMMAND(1213)
    VELMORA_MESSAGE(SCMD1213,
        (int, a_world_id),
        (Int16, b_cfg_id),
        (int, c_role_id),
        (Int8, d_is_bind),
        (Int16, e_stack_num),
        (Array<SCMDItemAttri>, f_attri, proto),
        (Int8, g_type))
};

}  // namespace Socket::itemCmd
