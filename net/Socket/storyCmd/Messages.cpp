// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/storyCmd/SCMD3300.h"
#include "net/Socket/storyCmd/SCMD3301.h"
#include "net/Socket/storyCmd/SCMD3302.h"
#include "net/Socket/storyCmd/SCMD3303.h"

namespace Socket::storyCmd {

VELMORA_DEFINE_MESSAGES(SCMD3300, SCMD3301, SCMD3302, SCMD3303)

}  // namespace Socket::storyCmd
