// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1122.h"
#include "net/Socket/guildCmd/CCMD1123.h"
#include "net/Socket/guildCmd/CCMD1124.h"
#include "net/Socket/guildCmd/CCMD1125.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1150.h"
#include "net/Socket/guildCmd/CCMD1151.h"
#include "net/Socket/guildCmd/CCMD1152.h"
#include "net/Socket/guildCmd/CCMD1153.h"
#include "net/Socket/guildCmd/CCMD1154.h"
#include "net/Socket/guildCmd/CCMD1155.h"
#include "net/Socket/guildCmd/CCMD1164.h"
#include "net/Socket/guildCmd/CCMD1165.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfo.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfoNode.h"
#include "net/Socket/guildCmd/SCMD1100HelpInfo.h"
#include "net/Socket/guildCmd/SCMD1100HelpInfoNode.h"
#include "net/Socket/guildCmd/SCMD1105.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1123.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1132.h"
#include "net/Socket/guildCmd/SCMD1133.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/guildCmd/SCMD1142.h"
#include "net/Socket/guildCmd/SCMD1142Info.h"
#include "net/Socket/guildCmd/SCMD1143.h"
#include "net/Socket/guildCmd/SCMD1143Info.h"
#include "net/Socket/guildCmd/SCMD1144.h"
#include "net/Socket/guildCmd/SCMD1145.h"
#include "net/Socket/guildCmd/SCMD1146.h"
#include "net/Socket/guildCmd/SCMD1147.h"
#include "net/Socket/guildCmd/SCMD1148.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "net/Socket/guildCmd/SCMD1152.h"
#include "net/Socket/guildCmd/SCMD1154.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"
#include "net/Socket/guildCmd/SCMD1164.h"
#include "net/Socket/guildCmd/SCMD1165.h"

namespace Socket::guildCmd {

// Gives a field table to each class named in the list, so a class added to this package needs both
// its include above and its name here. The names are unqualified, which is why the list stands
// inside Socket::guildCmd. Records without a command number, such as SCMD1120Info, are listed just
// like the numbered messages, because they too are Message classes with fields. SCMD1131 is both a
// message of its own and the element of SCMD1130.a_chatList, yet it appears once. The order
// follows the names, not who holds whom: SCMD1100 comes before SCMD1100BHelpInfo, the element type
// of its f_bHelpInfo.
VELMORA_DEFINE_MESSAGES(
    CCMD1120, CCMD1121, CCMD1122, CCMD1123, CCMD1124, CCMD1125, CCMD1134, CCMD1135, CCMD1150, CCMD1151, CCMD1152,
    CCMD1153, CCMD1154, CCMD1155, CCMD1164, CCMD1165, SCMD1100, SCMD1100BHelpInfo, SCMD1100BHelpInfoNode,
    SCMD1100HelpInfo, SCMD1100HelpInfoNode, SCMD1105, SCMD1110, SCMD1120, SCMD1120Info, SCMD1123, SCMD1130, SCMD1131,
    SCMD1132, SCMD1133, SCMD1134, SCMD1135, SCMD1142, SCMD1142Info, SCMD1143, SCMD1143Info, SCMD1144, SCMD1145,
    SCMD1146, SCMD1147, SCMD1148, SCMD1151, SCMD1151Info, SCMD1152, SCMD1154, SCMD1155, SCMD1155Info, SCMD1164,
    SCMD1165)

}  // namespace Socket::guildCmd
