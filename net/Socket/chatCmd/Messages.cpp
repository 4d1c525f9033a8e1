// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"

namespace Socket::chatCmd {

VELMORA_DEFINE_MESSAGES(CCMD4402, SCMD4400, SCMD4401)

}  // namespace Socket::chatCmd
