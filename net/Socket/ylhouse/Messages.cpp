// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/ylhouse/CCMD4900.h"
#include "net/Socket/ylhouse/CCMD4901.h"
#include "net/Socket/ylhouse/CCMD4902.h"
#include "net/Socket/ylhouse/CCMD4903.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901GoodsInfo.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "net/Socket/ylhouse/SCMD4902.h"

namespace Socket::ylhouse {

// Each name here needs its header included above. The records SCMD4901GoodsInfo, SCMD4901Info and
// SCMD4901MonsterInfo are listed like the messages, although they declare no command number and
// Commands.cpp does not add them to the map.
VELMORA_DEFINE_MESSAGES(CCMD4900, CCMD4901, CCMD4902, CCMD4903, SCMD4900, SCMD4901, SCMD4901GoodsInfo, SCMD4901Info,
                        SCMD4901MonsterInfo, SCMD4902)

}  // namespace Socket::ylhouse
