/*
 * Reads or fills one byte through a position that both calls advance and share.
 */
#include "services/common/BaseData/BitArray.h"

#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BitArrayAsks.h"

namespace common::BaseData {

namespace {
std::string text(int32_t id) { return Seams::Seam<BitArrayAsks>::ask().text(id); }
}  // namespace

uint32_t BitArray::getBits(uint32_t count) {
    if (count > 8 || position + count > 8) throw runtime::RangeError(text(1186), 0);
    if (count == 0) return 0;
    // With byte 0xB4 and position 2, getBits(3) keeps 0xD0 after the mask, and shifting right by 5
    // gives 6.
    uint32_t v = ((byte << position) & 255u) >> (8 - count);
    position += count;
    return v;
}

void BitArray::setBits(uint32_t value, uint32_t count) {
    if (count > 8 || position + count > 8) throw runtime::RangeError(text(1187), 0);
    byte += value << (8 - position - count);
    position += count;
}

}  // namespace common::BaseData
