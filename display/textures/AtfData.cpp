#include "display/textures/AtfData.h"

#include <cmath>
#include <utility>

#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/ByteArray.h"

namespace engine::textures {

bool AtfData::isAtfData(const runtime::ByteArray* data) {
    if (!data || data->length() < 3) return false;
    return (*data)[0] == 'A' && (*data)[1] == 'T' && (*data)[2] == 'F';
}

AtfData::AtfData(std::shared_ptr<runtime::ByteArray> data) {
    if (!isAtfData(data.get())) throw runtime::ArgumentError("Invalid ATF data");
    runtime::ByteArray& bytes = *data;
    // operator[] reads a missing byte as 0, which is not the extended-header mark.
    // (Read through const: the bytes may be a cache's shared read-only array.)
    bytes.setPosition(std::as_const(bytes)[6] == 255 ? 12 : 6);

    const uint8_t code = bytes.readUnsignedByte();
    switch (code) {
        case 0: case 1: mFormat = "bgra"; break;
        case 2: case 3: mFormat = "compressed"; break;
        case 4: case 5: mFormat = "compressedAlpha"; break;
        default: throw runtime::Error("Invalid ATF format");
    }
    // Sizes are not checked here; log2 values of 31 and more wrap as the runtime's int
    // conversion does, and the GPU context refuses sizes it cannot make.
    mWidth = runtime::toInt32(std::pow(2.0, bytes.readUnsignedByte()));
    mHeight = runtime::toInt32(std::pow(2.0, bytes.readUnsignedByte()));
    mNumTextures = bytes.readUnsignedByte();
    mData = std::move(data);
}

}  // namespace engine::textures
