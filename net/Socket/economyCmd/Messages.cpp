// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/economyCmd/CCMD2500.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2501.h"
#include "net/Socket/economyCmd/SCMD2501Info.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/economyCmd/SCMD2503.h"
#include "net/Socket/economyCmd/SCMD2504.h"

namespace Socket::economyCmd {

VELMORA_DEFINE_MESSAGES(CCMD2500, SCMD2500, SCMD2501, SCMD2501Info, SCMD2502, SCMD2503, SCMD2504)

}  // namespace Socket::economyCmd
