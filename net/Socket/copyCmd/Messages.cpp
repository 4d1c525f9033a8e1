// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/copyCmd/SCMD200.h"
#include "net/Socket/copyCmd/SCMD200Area.h"
#include "net/Socket/copyCmd/SCMD201.h"
#include "net/Socket/copyCmd/SCMD201Copy.h"
#include "net/Socket/copyCmd/SCMD203.h"
#include "net/Socket/copyCmd/SCMD203EventNode.h"
#include "net/Socket/copyCmd/SCMD203ExplorationState.h"
#include "net/Socket/copyCmd/SCMD203GainGoods.h"
#include "net/Socket/copyCmd/SCMD203GainMerc.h"
#include "net/Socket/copyCmd/SCMD203PlayMerc.h"
#include "net/Socket/copyCmd/SCMD203WalkNode.h"
#include "net/Socket/copyCmd/SCMD204.h"
#include "net/Socket/copyCmd/SCMD204Hide.h"
#include "net/Socket/copyCmd/SCMD206.h"
#include "net/Socket/copyCmd/SCMD207.h"
#include "net/Socket/copyCmd/SCMD207_Good.h"

namespace Socket::copyCmd {

// Six of these classes have a command number and are added to the map by registerCommands. The
// others, such as SCMD200Area or SCMD207_Good, are records held in the arrays of those six.
// SCMD203ExplorationState is listed for its field only; its flagsText() is defined in its own
// source file.
VELMORA_DEFINE_MESSAGES(SCMD200, SCMD200Area, SCMD201, SCMD201Copy, SCMD203, SCMD203EventNode, SCMD203ExplorationState, SCMD203GainGoods, SCMD203GainMerc, SCMD203PlayMerc, SCMD203WalkNode, SCMD204, SCMD204Hide, SCMD206, SCMD207, SCMD207_Good)

}  // namespace Socket::copyCmd
