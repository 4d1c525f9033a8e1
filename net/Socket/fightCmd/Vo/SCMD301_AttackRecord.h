/*
 * Describes one element of SCMD301's d_AttackRecords and nests two record lists of its own, the
 * units hit and the buffs set; it declares no command number, unlike the message that holds it.
 */
#pragma once
// An attack of an early fight.
#include "net/Socket/Message.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord_Buffer.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord_Enemy.h"

namespace Socket::fightCmd::Vo {

class SCMD301_AttackRecord : public Message {
public:
    VELMORA_MESSAGE(SCMD301_AttackRecord,
        (Int16, a_TimeStamp),
        (Int32, b_MerceId),
        (Int16, c_SkillTypeId),
        (Int32, d_HPChg),
        (Int16, e_MPChg),
        (Array<SCMD301_AttackRecord_Enemy>, f_EnemyList, proto),
        (Array<SCMD301_AttackRecord_Buffer>, g_BufferList, proto))
};

}  // namespace Socket::fightCmd::Vo
