// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "net/Socket/lianji/SCMD2701BaoJiInfo.h"

namespace Socket::lianji {

VELMORA_DEFINE_MESSAGES(SCMD2700, SCMD2701, SCMD2701BaoJiInfo)

}  // namespace Socket::lianji
