#pragma once
// Invitation data.
#include "net/Socket/Message.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"

namespace Socket::loginCmd {

class SCMD107 : public Message {
public:
    VELMORA_COMMAND(107)
    VELMORA_MESSAGE(SCMD107,
        (String, a_InviteCode),
        (Int32, b_InvitedNum, 0),
        (Int32, c_inviteId, 0),
        (Int8, d_need_num, 0),
        (Int8, e_inviteAwardState, 0),
        (Int8, f_inviteAwardState, 0),
        (Int8, g_inviteAwardState, 0),
        (Int8, h_inviteAwardState, 0),
        (Int8, i_chongZhiAwardState, 0),
        (Int8, j_inviteCodeAwardState, 0),
        (Array<SCMDAwardVo>, k_awardList, proto))
};

}  // namespace Socket::loginCmd
