// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2901.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/chengjiu/SCMD2903.h"

namespace Socket::chengjiu {

VELMORA_DEFINE_MESSAGES(SCMD2900, SCMD2901, SCMD2902, SCMD2903)

}  // namespace Socket::chengjiu
