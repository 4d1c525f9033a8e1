// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2402.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2404Get.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "net/Socket/airbossCmd/SCMD2406.h"

namespace Socket::airbossCmd {

VELMORA_DEFINE_MESSAGES(SCMD2401, SCMD2402, SCMD2403, SCMD2404, SCMD2404Get, SCMD2405, SCMD2405Rank, SCMD2406)

}  // namespace Socket::airbossCmd
