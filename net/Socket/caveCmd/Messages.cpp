// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/caveCmd/CCMD5202.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"

namespace Socket::caveCmd {

VELMORA_DEFINE_MESSAGES(CCMD5202, SCMD5200, SCMD5200Buff, SCMD5201, SCMD5201Event, SCMD5201Info, SCMD5206, SCMD5207)

}  // namespace Socket::caveCmd
