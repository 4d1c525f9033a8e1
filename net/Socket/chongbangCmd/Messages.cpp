// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/chongbangCmd/CCMD4600.h"
#include "net/Socket/chongbangCmd/CCMD4601.h"
#include "net/Socket/chongbangCmd/CCMD4602.h"
#include "net/Socket/chongbangCmd/CCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4603Info.h"

namespace Socket::chongbangCmd {

// SCMD4603Info stands in this list although it has no command number: SCMD4603 holds it as an
// array element, and it is a message class with fields of its own like the others.
VELMORA_DEFINE_MESSAGES(CCMD4600, CCMD4601, CCMD4602, CCMD4603, SCMD4600, SCMD4601, SCMD4602, SCMD4603, SCMD4603Info)

}  // namespace Socket::chongbangCmd
