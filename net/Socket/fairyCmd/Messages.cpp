// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/fairyCmd/CCMD4501.h"
#include "net/Socket/fairyCmd/CCMD4502.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "net/Socket/fairyCmd/SCMD4501Info.h"

namespace Socket::fairyCmd {

VELMORA_DEFINE_MESSAGES(CCMD4501, CCMD4502, SCMD4500, SCMD4501, SCMD4501Info)

}  // namespace Socket::fairyCmd
