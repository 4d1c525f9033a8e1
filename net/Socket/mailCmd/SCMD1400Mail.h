#pragma once
// A mail (element of SCMD1400.c_mails); f_stauts 1 is read.
#include "net/Socket/Message.h"

namespace Socket::mailCmd {

class SCMD1400Mail : public Message {
public:
    VELMORA_MESSAGE(SCMD1400Mail,
        (int, a_id),
        (String, b_fromName),
        (int, c_accountId),
        (Int8, c_type),
        (Int8, cz_mininType),
        (String, d_title),
        (String, e_content),
        (Int8, f_stauts),
        (int, g_time))
};

}  // namespace Socket::mailCmd
