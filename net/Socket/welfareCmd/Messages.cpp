// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/welfareCmd/CCMD4011.h"
#include "net/Socket/welfareCmd/CCMD4016.h"
#include "net/Socket/welfareCmd/CCMD4103.h"
#include "net/Socket/welfareCmd/CCMD4204.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "net/Socket/welfareCmd/CCMD4206.h"
#include "net/Socket/welfareCmd/CCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4002.h"
#include "net/Socket/welfareCmd/SCMD4002Info.h"
#include "net/Socket/welfareCmd/SCMD4003.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4005.h"
#include "net/Socket/welfareCmd/SCMD4006.h"
#include "net/Socket/welfareCmd/SCMD4007.h"
#include "net/Socket/welfareCmd/SCMD4008.h"
#include "net/Socket/welfareCmd/SCMD4009.h"
#include "net/Socket/welfareCmd/SCMD4010.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4011Info.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4013.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4014Info.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4102GetLev.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "net/Socket/welfareCmd/SCMD4104Info.h"
#include "net/Socket/welfareCmd/SCMD4105.h"
#include "net/Socket/welfareCmd/SCMD4105Info.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "net/Socket/welfareCmd/SCMD4202.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4204.h"
#include "net/Socket/welfareCmd/SCMD4206.h"
#include "net/Socket/welfareCmd/SCMD4207.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4211Node.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"

namespace Socket::welfareCmd {

// Each name here is a class whose field list sits in its own header, so a new class needs both its
// include above and its name in this list. Requests, server messages and plain records stand
// together: SCMD4002Info, for example, has no command number and serves as the element of
// SCMD4002. WelfareInfo and SCMD42Activity play both parts, since they carry commands 4001 and
// 4201 and also fill the arrays of SCMD4000, SCMD4004 and SCMD4200; a change to their fields
// therefore alters the single message and the lists together. Request 4007 is a bare Int8 added in
// registerCommands, so only SCMD4007 appears here.
VELMORA_DEFINE_MESSAGES(
    CCMD4011, CCMD4016, CCMD4103, CCMD4204, CCMD4205, CCMD4206, CCMD4211, SCMD4000, SCMD4002, SCMD4002Info, SCMD4003,
    SCMD4004, SCMD4005, SCMD4006, SCMD4007, SCMD4008, SCMD4009, SCMD4010, SCMD4011, SCMD4011Info, SCMD4012, SCMD4013,
    SCMD4014, SCMD4014Info, SCMD4015, SCMD4016, SCMD4016Info, SCMD4100, SCMD4100Info, SCMD4101, SCMD4102,
    SCMD4102GetLev, SCMD4104, SCMD4104Info, SCMD4105, SCMD4105Info, SCMD4200, SCMD4202, SCMD4203, SCMD4204, SCMD4206,
    SCMD4207, SCMD4210, SCMD4210Info, SCMD4211, SCMD4211Node, SCMD42Activity, WelfareInfo)

}  // namespace Socket::welfareCmd
