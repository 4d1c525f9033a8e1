// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/tradeCmd/CCMD2600.h"
#include "net/Socket/tradeCmd/CCMD2601.h"
#include "net/Socket/tradeCmd/CCMD2602.h"
#include "net/Socket/tradeCmd/SCMD2600.h"
#include "net/Socket/tradeCmd/SCMD2600Info.h"

namespace Socket::tradeCmd {

VELMORA_DEFINE_MESSAGES(CCMD2600, CCMD2601, CCMD2602, SCMD2600, SCMD2600Info)

}  // namespace Socket::tradeCmd
