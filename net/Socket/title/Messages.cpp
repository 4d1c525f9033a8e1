// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/title/CCMD4800.h"
#include "net/Socket/title/CCMD4803.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4800Info.h"
#include "net/Socket/title/SCMD4801.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/title/SCMD4803Info.h"

namespace Socket::title {

VELMORA_DEFINE_MESSAGES(CCMD4800, CCMD4803, SCMD4800, SCMD4800Info, SCMD4801, SCMD4803, SCMD4803Info)

}  // namespace Socket::title
