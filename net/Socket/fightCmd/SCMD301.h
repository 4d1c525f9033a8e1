/*
 * Carries command 301 as a scene id and a fight id followed by three record lists, for units
 * entering, moves and attacks; the element classes come from the nested Vo namespace.
 */
#pragma once
// Early fight record (registered, not listened to).
#include "net/Socket/Message.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord.h"
#include "net/Socket/fightCmd/Vo/SCMD301_InSceneRecord.h"
#include "net/Socket/fightCmd/Vo/SCMD301_MoveRecord.h"

namespace Socket::fightCmd {

class SCMD301 : public Message {
public:
    VELMORA_COMMAND(301)
    VELMORA_MESSAGE(SCMD301,
        (Int16, a0_SceneId),
        (Int16, a1_FightId),
        (Array<Vo::SCMD301_InSceneRecord>, b_InSceneRecords, proto),
        (Array<Vo::SCMD301_MoveRecord>, c_MoveRecords, proto),
        (Array<Vo::SCMD301_AttackRecord>, d_AttackRecords, proto))
};

}  // namespace Socket::fightCmd
