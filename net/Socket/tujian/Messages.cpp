// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/tujian/SCMD3010.h"
#include "net/Socket/tujian/SCMD3011.h"

namespace Socket::tujian {

VELMORA_DEFINE_MESSAGES(SCMD3000, SCMD3001, SCMD3010, SCMD3011)

}  // namespace Socket::tujian
