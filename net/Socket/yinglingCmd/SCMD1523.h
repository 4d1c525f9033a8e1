/*
 * Declares command 1523, whose single array field carries one SCMD1523Info record, an id with its
 * count, per entry.
 */
#pragma once
// Items a decomposition gave.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1523Info.h"

namespace Socket::yinglingCmd {

class SCMD1523 : public Message {
public:
    VELMORA_COMMAND(1523)
    VELMORA_MESSAGE(SCMD1523,
        (Array<SCMD1523Info>, a_arr, classProto))
};

}  // namespace Socket::yinglingCmd
