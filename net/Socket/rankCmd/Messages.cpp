// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/CCMD1306.h"
#include "net/Socket/rankCmd/CCMD1310.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1302Node.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"

namespace Socket::rankCmd {

// Requests 1302 to 1305 have no entry, since Commands.cpp registers them by number with a bare
// Int16 body. Their answers and the node types in the answers' lists are classes and do need one.
// The yinglingCmd records inside SCMD1304Node belong to another namespace and are not listed.
VELMORA_DEFINE_MESSAGES(
    CCMD1301, CCMD1306, CCMD1310, SCMD1301, SCMD1301Node, SCMD1302, SCMD1302Node, SCMD1303, SCMD1303Node, SCMD1304,
    SCMD1304Node, SCMD1305, SCMD1305Node, SCMD1306, SCMD1306Node)

}  // namespace Socket::rankCmd
