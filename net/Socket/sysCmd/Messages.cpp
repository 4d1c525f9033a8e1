// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "net/Socket/sysCmd/SCMD4300.h"
#include "net/Socket/sysCmd/SCMD4301.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9003.h"
#include "net/Socket/sysCmd/SCMD9004.h"
#include "net/Socket/sysCmd/SCMD9005.h"
#include "net/Socket/sysCmd/SCMD9011.h"

namespace Socket::sysCmd {

// Defines the field tables for ten system message classes in one macro call. Each name listed has
// its header included above, so a class added to the package needs both an include and an entry
// here.
VELMORA_DEFINE_MESSAGES(CCMD9005, CCMD9006, CCMD9010, SCMD4300, SCMD4301, SCMD9002, SCMD9003, SCMD9004, SCMD9005, SCMD9011)

}  // namespace Socket::sysCmd
