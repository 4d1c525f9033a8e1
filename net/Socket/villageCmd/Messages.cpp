// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5002.h"
#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/CCMD5026.h"
#include "net/Socket/villageCmd/CCMD5029.h"
#include "net/Socket/villageCmd/CCMD5029Info.h"
#include "net/Socket/villageCmd/CCMD5031.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5004.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "net/Socket/villageCmd/SCMD5027.h"
#include "net/Socket/villageCmd/SCMD5028.h"
#include "net/Socket/villageCmd/SCMD5030.h"

namespace Socket::villageCmd {

// Defines the field tables for fourteen numbered messages and seven records that have no command
// number of their own. The records are array elements, and two chains nest twice: SCMD5000 holds
// SCMD5000Info, which holds SCMD5000Role, and SCMD5006 holds SCMD5006Info, which holds
// SCMD5006Award. A record therefore has to stay in this list even though no command refers to it
// directly, only the array field of another class.
VELMORA_DEFINE_MESSAGES(CCMD5001, CCMD5002, CCMD5022, CCMD5026, CCMD5029, CCMD5029Info, CCMD5031, SCMD5000,
                        SCMD5000Info, SCMD5000Role, SCMD5004, SCMD5006, SCMD5006Award, SCMD5006Info, SCMD5020,
                        SCMD5020Info, SCMD5021, SCMD5021Info, SCMD5027, SCMD5028, SCMD5030)

}  // namespace Socket::villageCmd
