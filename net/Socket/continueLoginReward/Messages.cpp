// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/continueLoginReward/CCMD3902.h"
#include "net/Socket/continueLoginReward/CCMD3903.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3902Info.h"
#include "net/Socket/continueLoginReward/SCMD3903.h"

namespace Socket::continueLoginReward {

VELMORA_DEFINE_MESSAGES(CCMD3902, CCMD3903, SCMD3902, SCMD3902Info, SCMD3903)

}  // namespace Socket::continueLoginReward
