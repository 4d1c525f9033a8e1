#pragma once
// A dungeon walk: the party, the steps and the events on the way (command id 2000).
// With no attenders it continues the running walk.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD20000Event.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "net/Socket/minorFightCmd/SCMD20000Step.h"

namespace Socket::minorFightCmd {

class SCMD20000 : public Message {
public:
    VELMORA_COMMAND(2000)
    VELMORA_NAMED_APART  // named 20000, travels under 2000
    VELMORA_MESSAGE(SCMD20000,
        (Array<SCMD20000Init>, a_attenders, proto),
        (Array<SCMD20000Step>, b_steps, proto),
        (Array<SCMD20000Event>, c_events, proto),
        (Array<SCMD20000Init>, d_exAttends, proto))
};

}  // namespace Socket::minorFightCmd
