// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/guildBossCmd/CCMD1156.h"
#include "net/Socket/guildBossCmd/CCMD1157.h"
#include "net/Socket/guildBossCmd/CCMD1158.h"
#include "net/Socket/guildBossCmd/CCMD1159.h"
#include "net/Socket/guildBossCmd/CCMD1160.h"
#include "net/Socket/guildBossCmd/CCMD1161.h"
#include "net/Socket/guildBossCmd/CCMD1162.h"
#include "net/Socket/guildBossCmd/CCMD1163.h"
#include "net/Socket/guildBossCmd/SCMD1156.h"
#include "net/Socket/guildBossCmd/SCMD1157.h"
#include "net/Socket/guildBossCmd/SCMD1158.h"
#include "net/Socket/guildBossCmd/SCMD1159.h"
#include "net/Socket/guildBossCmd/SCMD1159Get.h"
#include "net/Socket/guildBossCmd/SCMD1160.h"
#include "net/Socket/guildBossCmd/SCMD1160Rank.h"
#include "net/Socket/guildBossCmd/SCMD1161.h"
#include "net/Socket/guildBossCmd/SCMD1163.h"

namespace Socket::guildBossCmd {

// Requests and server messages in this list share their numbers, except 1162, which appears as a
// request alone. SCMD1159Get and SCMD1160Rank declare no command and serve as list elements: the
// first fills both c_rankGets and d_killGets of SCMD1159, the second a_ranks of SCMD1160. They
// need an entry here like the messages that hold them.
VELMORA_DEFINE_MESSAGES(
    CCMD1156, CCMD1157, CCMD1158, CCMD1159, CCMD1160, CCMD1161, CCMD1162, CCMD1163, SCMD1156, SCMD1157, SCMD1158,
    SCMD1159, SCMD1159Get, SCMD1160, SCMD1160Rank, SCMD1161, SCMD1163)

}  // namespace Socket::guildBossCmd
