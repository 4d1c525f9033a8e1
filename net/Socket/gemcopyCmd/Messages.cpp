// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"

namespace Socket::gemcopyCmd {

VELMORA_DEFINE_MESSAGES(CCMD2301, SCMD2015, SCMD2015Info, SCMD2300, SCMD2300Merc, SCMD2301)

}  // namespace Socket::gemcopyCmd
