// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord_Buffer.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord_Enemy.h"
#include "net/Socket/fightCmd/Vo/SCMD301_InSceneRecord.h"
#include "net/Socket/fightCmd/Vo/SCMD301_MoveRecord.h"

namespace Socket::fightCmd::Vo {

VELMORA_DEFINE_MESSAGES(SCMD301_AttackRecord, SCMD301_AttackRecord_Buffer, SCMD301_AttackRecord_Enemy, SCMD301_InSceneRecord, SCMD301_MoveRecord)

}  // namespace Socket::fightCmd::Vo
