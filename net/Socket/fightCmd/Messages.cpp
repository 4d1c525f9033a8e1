// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/fightCmd/SCMD300.h"
#include "net/Socket/fightCmd/SCMD301.h"

namespace Socket::fightCmd {

VELMORA_DEFINE_MESSAGES(SCMD300, SCMD301)

}  // namespace Socket::fightCmd
