// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/mailCmd/CCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "net/Socket/mailCmd/SCMD1402.h"
#include "net/Socket/mailCmd/SCMD1406.h"
#include "net/Socket/mailCmd/SCMD1406NewMail.h"
#include "net/Socket/mailCmd/SCMD1407.h"

namespace Socket::mailCmd {

VELMORA_DEFINE_MESSAGES(CCMD1400, SCMD1400, SCMD1400Mail, SCMD1402, SCMD1406, SCMD1406NewMail, SCMD1407)

}  // namespace Socket::mailCmd
