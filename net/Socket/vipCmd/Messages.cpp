// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMD501PageGoods.h"
#include "net/Socket/vipCmd/SCMD504.h"
#include "net/Socket/vipCmd/SCMDNEXTVIPPrivilege.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"

namespace Socket::vipCmd {

VELMORA_DEFINE_MESSAGES(CCMD503, SCMD500, SCMD501, SCMD501PageGoods, SCMD504, SCMDNEXTVIPPrivilege, SCMDVIPAWARD,
                        SCMDVIPPrivilege)

}  // namespace Socket::vipCmd
