// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3900Get.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"

namespace Socket::dailyawardCmd {

VELMORA_DEFINE_MESSAGES(SCMD3900, SCMD3900Get, SCMD3901)

}  // namespace Socket::dailyawardCmd
