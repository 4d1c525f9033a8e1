// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD104.h"
#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/CCMD113.h"
#include "net/Socket/loginCmd/CCMD114.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/loginCmd/SCMD105.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMD112.h"
#include "net/Socket/loginCmd/SCMD114.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"

namespace Socket::loginCmd {

VELMORA_DEFINE_MESSAGES(
    CCMD100, CCMD101, CCMD102, CCMD104, CCMD108, CCMD109, CCMD113, CCMD114, SCMD100, SCMD101, SCMD102,
    SCMD103, SCMD105, SCMD107, SCMD112, SCMD114, SCMDAwardVo)

}  // namespace Socket::loginCmd
