#pragma once
// A point chest: points needed, chest item, amount, status.
#include "net/Socket/Message.h"

namespace Socket::activeReward {

class SCMD602Info : public Message {
public:
    VELMORA_MESSAGE(SCMD602Info,
        (Int8, a_needPoints),
        (Int16, b_bagId),
        (Int8, b_goodsNum),
        (Int8, c_bagStatus))

    // The threshold and the amount are never negative and run past 127 in one
    // byte: read unsigned (0 to 255; 0 when unset). The claim sends the same byte back.
    int32_t needPoints() const { return unsignedByte(a_needPoints); }
    int32_t goodsNum() const { return unsignedByte(b_goodsNum); }

private:
    static int32_t unsignedByte(const runtime::Nullable<Int8>& field) {
        return field.isNull() ? 0 : field->value & 0xFF;
    }
};

}  // namespace Socket::activeReward
