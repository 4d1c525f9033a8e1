// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/vocationAwake/CCMD1559.h"
#include "net/Socket/vocationAwake/CCMD1560.h"
#include "net/Socket/vocationAwake/CCMD1561.h"
#include "net/Socket/vocationAwake/SCMD1559.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "net/Socket/vocationAwake/SCMD1561.h"

namespace Socket::vocationAwake {

VELMORA_DEFINE_MESSAGES(CCMD1559, CCMD1560, CCMD1561, SCMD1559, SCMD1560, SCMD1560Info, SCMD1561)

}  // namespace Socket::vocationAwake
