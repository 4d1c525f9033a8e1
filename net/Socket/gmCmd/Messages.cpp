// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/gmCmd/CCMD2801.h"

namespace Socket::gmCmd {

VELMORA_DEFINE_MESSAGES(CCMD2801)

}  // namespace Socket::gmCmd
