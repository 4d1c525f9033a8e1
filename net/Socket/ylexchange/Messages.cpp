// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/ylexchange/CCMD1549.h"
#include "net/Socket/ylexchange/CCMD1550.h"
#include "net/Socket/ylexchange/SCMD1549.h"
#include "net/Socket/ylexchange/SCMD1550.h"

namespace Socket::ylexchange {

VELMORA_DEFINE_MESSAGES(CCMD1549, CCMD1550, SCMD1549, SCMD1550)

}  // namespace Socket::ylexchange
