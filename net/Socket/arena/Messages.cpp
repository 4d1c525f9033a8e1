// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/arena/CCMD5100.h"
#include "net/Socket/arena/CCMD5101.h"
#include "net/Socket/arena/CCMD5102.h"
#include "net/Socket/arena/CCMD5103.h"
#include "net/Socket/arena/CCMD5104.h"
#include "net/Socket/arena/CCMD5105.h"
#include "net/Socket/arena/CCMD5106.h"
#include "net/Socket/arena/CCMD5108.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeRankItem.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5106Node.h"
#include "net/Socket/arena/SCMD5107.h"

namespace Socket::arena {

// Requests, server messages and nested records stand in one list because all of them declare their
// fields with VELMORA_MESSAGE, even when there are none, as in CCMD5100. Records such as
// SCMD5103NodeRankItem appear here although registerCommands does not name them.
// SCMD5103NodeServerItem is listed once, though both SCMD5100 and SCMD5103Node hold arrays of it.
// A class added to the package needs its header included above and its name here.
VELMORA_DEFINE_MESSAGES(CCMD5100, CCMD5101, CCMD5102, CCMD5103, CCMD5104, CCMD5105, CCMD5106, CCMD5108, SCMD5100,
                        SCMD5101, SCMD5101Node, SCMD5102, SCMD5102Node, SCMD5103, SCMD5103Node, SCMD5103NodeRankItem,
                        SCMD5103NodeServerItem, SCMD5104, SCMD5104Node, SCMD5105, SCMD5106, SCMD5106Node, SCMD5107)

}  // namespace Socket::arena
