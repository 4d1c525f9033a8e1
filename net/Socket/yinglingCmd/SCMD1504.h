#pragma once
// One hero of the codex with its base and full records.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"

namespace Socket::yinglingCmd {

class SCMD1504 : public Message {
public:
    VELMORA_COMMAND(1504)
    VELMORA_MESSAGE(SCMD1504,
        (Array<SCMD1500Info>, a_base, proto),
        (Array<SCMD1501Info>, b_ex, proto))
};

}  // namespace Socket::yinglingCmd
