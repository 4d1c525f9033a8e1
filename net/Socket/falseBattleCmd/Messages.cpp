// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/falseBattleCmd/SCMD110.h"

namespace Socket::falseBattleCmd {

VELMORA_DEFINE_MESSAGES(SCMD110)

}  // namespace Socket::falseBattleCmd
