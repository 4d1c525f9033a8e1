#pragma once
// An event met on a walk, run when the walk reaches its step.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD20000EventBlood.h"
#include "net/Socket/minorFightCmd/SCMD20000Gain.h"
#include "net/Socket/minorFightCmd/SCMD20000Goods.h"

namespace Socket::minorFightCmd {

class SCMD20000Event : public Message {
public:
    // b_type
    static constexpr int32_t TYPE_BATTLE = 1;
    static constexpr int32_t TYPE_GATHER = 2;
    static constexpr int32_t TYPE_NONE = 3;
    static constexpr int32_t TYPE_STORY = 4;
    static constexpr int32_t TYPE_FIGHT = 5;
    VELMORA_MESSAGE(SCMD20000Event,
        (Int16, a_stepNum),
        (Int8, b_type),
        (uint, c_key),
        (Array<SCMD20000Gain>, d_gain, proto),
        (Array<SCMD20000Goods>, e_goods, proto),
        (Int8, f_useStep),
        (Array<SCMD20000EventBlood>, g_bloods, proto))
};

}  // namespace Socket::minorFightCmd
