#pragma once
// A unit entering the scene of an early fight.
#include "net/Socket/Message.h"

namespace Socket::fightCmd::Vo {

class SCMD301_InSceneRecord : public Message {
public:
    VELMORA_MESSAGE(SCMD301_InSceneRecord,
        (Int16, a_TimeStamp),
        (Int32, b_MerceId),
        (Int8, c_MerceTypeId),
        (Int32, d_Blood),
        (Int32, e_Magic),
        (Int16, f_PosX),
        (Int16, g_PosY))
};

}  // namespace Socket::fightCmd::Vo
