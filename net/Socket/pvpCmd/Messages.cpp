// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/pvpCmd/CCMD1901.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1900Node.h"
#include "net/Socket/pvpCmd/SCMD1901.h"
#include "net/Socket/pvpCmd/SCMD1902.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "net/Socket/pvpCmd/SCMD1906NodeGoods.h"
#include "net/Socket/pvpCmd/SCMD1906NodeMerc.h"

namespace Socket::pvpCmd {

// Record classes such as SCMD1900Node stand here beside the commands, because the list fields of
// SCMD1900, SCMD1904 and SCMD1906 are built from them. A new class needs its header included above
// and its name added to this list.
VELMORA_DEFINE_MESSAGES(CCMD1901, SCMD1900, SCMD1900Node, SCMD1901, SCMD1902, SCMD1903, SCMD1904, SCMD1904Node,
                        SCMD1906, SCMD1906NodeGoods, SCMD1906NodeMerc)

}  // namespace Socket::pvpCmd
