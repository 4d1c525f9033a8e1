// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2007.h"
#include "net/Socket/bosstest/SCMD2010.h"

namespace Socket::bosstest {

VELMORA_DEFINE_MESSAGES(CCMD2009, SCMD2005, SCMD2006, SCMD2007, SCMD2010)

}  // namespace Socket::bosstest
