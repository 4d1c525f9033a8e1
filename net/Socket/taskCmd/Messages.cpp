// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/taskCmd/CCMD1700.h"
#include "net/Socket/taskCmd/CCMD1701.h"
#include "net/Socket/taskCmd/CCMD1703.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1703Can.h"
#include "net/Socket/taskCmd/SCMD1703Recd.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "net/Socket/taskCmd/SCMD1705Info.h"

namespace Socket::taskCmd {

// Defines the field tables for the task requests, the server messages and the records nested in
// them. SCMD1703Can, SCMD1703Recd and SCMD1705Info have no command number, being array elements;
// SCMD1704 needs no such record because its array holds plain Int16 values.
VELMORA_DEFINE_MESSAGES(CCMD1700, CCMD1701, CCMD1703, SCMD1700, SCMD1701, SCMD1703, SCMD1703Can, SCMD1703Recd, SCMD1704,
                        SCMD1705, SCMD1705Info)

}  // namespace Socket::taskCmd
