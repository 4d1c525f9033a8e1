// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1231.h"
#include "net/Socket/smshop/SCMD1231GoodsInfo.h"
#include "net/Socket/smshop/SCMD1232.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1233Info.h"
#include "net/Socket/smshop/SCMD1234.h"

namespace Socket::smshop {

VELMORA_DEFINE_MESSAGES(CCMD1231, CCMD1232, SCMD1231, SCMD1231GoodsInfo, SCMD1232, SCMD1233, SCMD1233Info, SCMD1234)

}  // namespace Socket::smshop
