/*
 * Sends the treasure's id, two Int8 settings and a list of attributes; Commands.cpp marks 1242 as
 * spending.
 */
#pragma once
// Re-rolls a treasure's attributes.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/CCMD1242Info.h"

namespace Socket::itemCmd {

class CCMD1242 : public Message {
public:
    // The Int8 b_type applies to the whole request and is distinct from the Int16 b_type in each
    // d_list record.
    VELMORA_REQUEST(1242)
    VELMORA_MESSAGE(CCMD1242,
        (int, a_id),
        (Int8, b_type),
        (Int8, c_isComfit),
        (Array<CCMD1242Info>, d_list, proto))
};

}  // namespace Socket::itemCmd
