// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1211.h"
#include "net/Socket/itemCmd/CCMD1212.h"
#include "net/Socket/itemCmd/CCMD1213.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/CCMD1216.h"
#include "net/Socket/itemCmd/CCMD1222.h"
#include "net/Socket/itemCmd/CCMD1224.h"
#include "net/Socket/itemCmd/CCMD1230.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/CCMD1242Info.h"
#include "net/Socket/itemCmd/CCMD1243.h"
#include "net/Socket/itemCmd/CCMD1298.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1201.h"
#include "net/Socket/itemCmd/SCMD1201Info.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1211.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/itemCmd/SCMD1216.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMD1299.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"

namespace Socket::itemCmd {

// Names the classes of this package only. CCMD1241 also carries an array of
// yinglingCmd::SCMD1502Merc, but that record belongs to another namespace and is left out here.
// CCMD1242Info, the element type of CCMD1242.d_list, is local and therefore listed. Requests 1210
// and 1221 have no class, so they appear in Commands.cpp with a body kind instead of in this list.
// CCMD1212 keeps its entry although nothing sends it, since its class still declares a field. A
// new class needs its include above and its name here, and a removed one must lose both.
VELMORA_DEFINE_MESSAGES(CCMD1200, CCMD1203, CCMD1204, CCMD1205, CCMD1211, CCMD1212, CCMD1213, CCMD1214, CCMD1215,
                        CCMD1216, CCMD1222, CCMD1224, CCMD1230, CCMD1241, CCMD1242, CCMD1242Info, CCMD1243, CCMD1298,
                        SCMD1200, SCMD1201, SCMD1201Info, SCMD1202, SCMD1210, SCMD1210Info, SCMD1211, SCMD1213,
                        SCMD1215, SCMD1216, SCMD1222, SCMD1243, SCMD1243Info, SCMD1298, SCMD1299, SCMD1299Info,
                        SCMDItemAttri, SCMDItemBase)

}  // namespace Socket::itemCmd
