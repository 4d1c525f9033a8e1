// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/activeReward/CCMD601.h"
#include "net/Socket/activeReward/CCMD602.h"
#include "net/Socket/activeReward/CCMD603.h"
#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/activeReward/SCMD601Info.h"
#include "net/Socket/activeReward/SCMD602.h"
#include "net/Socket/activeReward/SCMD602Info.h"

namespace Socket::activeReward {

VELMORA_DEFINE_MESSAGES(CCMD601, CCMD602, CCMD603, SCMD601, SCMD601Info, SCMD602, SCMD602Info)

}  // namespace Socket::activeReward
