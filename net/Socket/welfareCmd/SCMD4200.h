/*
 * Carries the windows as a list, while command 4201 carries one and SCMD4202 names one by its
 * Int16 id.
 */
#pragma once
// All activity windows.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"

namespace Socket::welfareCmd {

class SCMD4200 : public Message {
public:
    VELMORA_COMMAND(4200)
    VELMORA_MESSAGE(SCMD4200,
        (Array<SCMD42Activity>, a_activities, proto))
};

}  // namespace Socket::welfareCmd
