/*
 * Describes one configuration entry as a plain record without a command number; SCMD4603 carries a
 * list of them in a_chongbangArr.
 */
#pragma once
// A ranking-race entry's configuration.
#include "net/Socket/Message.h"

namespace Socket::chongbangCmd {

class SCMD4603Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4603Info,
        (Int32, a_id),
        (Int8, b_biaoQianId),
        (Int32, c_goodsId),
        (String, d_tiaoJianStr),
        (String, e_prizeStr),
        (Int16, f_severId),
        (Int16, g_activityId))
};

}  // namespace Socket::chongbangCmd
