// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2204.h"
#include "net/Socket/bossAttackCmd/SCMD2205.h"
#include "net/Socket/bossAttackCmd/SCMD2206.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"

namespace Socket::bossAttackCmd {

VELMORA_DEFINE_MESSAGES(SCMD2201, SCMD2202, SCMD2204, SCMD2205, SCMD2206, SCMD2207, SCMD2207Node)

}  // namespace Socket::bossAttackCmd
