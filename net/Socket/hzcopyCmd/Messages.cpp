// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/hzcopyCmd/CCMD2802.h"
#include "net/Socket/hzcopyCmd/CCMD2805.h"
#include "net/Socket/hzcopyCmd/CCMD2806.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "net/Socket/hzcopyCmd/SCMD2806.h"

namespace Socket::hzcopyCmd {

VELMORA_DEFINE_MESSAGES(CCMD2802, CCMD2805, CCMD2806, SCMD2800, SCMD2801, SCMD2804, SCMD2806)

}  // namespace Socket::hzcopyCmd
