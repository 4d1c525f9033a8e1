// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1802.h"
#include "net/Socket/friendCmd/SCMD1803.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1806.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMD1808.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendPowerStatusInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"

namespace Socket::friendCmd {

// The list covers message classes and plain records alike: SCMDFriendPowerStatusInfo and
// SCMDSearchInfo declare no command, while SCMDFriendInfo and SCMDFriendVo declare 1801 and 1805
// although their names show no number. Each class named here needs its header among the includes
// above.
VELMORA_DEFINE_MESSAGES(SCMD1800, SCMD1802, SCMD1803, SCMD1804, SCMD1806, SCMD1807, SCMD1808, SCMD1809, SCMDFriendInfo,
                        SCMDFriendPowerStatusInfo, SCMDFriendVo, SCMDSearchInfo)

}  // namespace Socket::friendCmd
