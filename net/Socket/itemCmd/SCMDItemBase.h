#pragma once
// An item instance (element of SCMD1200.item_list).
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"

namespace Socket::itemCmd {

class SCMDItemBase : public Message {
public:
    VELMORA_MESSAGE(SCMDItemBase,
        (int, a_world_id),
        (Int16, b_cfg_id),
        (int, c_role_id),
        (Int8, d_is_bind),
        (Int8, e_state),
        (Int16, f_stack_num),
        (Int16, g_strong),
        (Int8, h_rank),
        (Array<SCMDItemAttri>, i_attri, proto),
        (int, j_exp))
};

}  // namespace Socket::itemCmd
