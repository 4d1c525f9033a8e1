#pragma once
// Image decoding of the common loader's own, in place of the platform's (tests).
#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace runtime {
class ByteArray;
}

namespace GameBase::LoadMgr {

struct CommonLoaderAsks {
    static constexpr const char* NAME = "CommonLoaderAsks";
    virtual ~CommonLoaderAsks() = default;

    // The display content of image bytes, on the main thread; throws on bytes it
    // cannot decode. Only asked when provided: else the platform decodes.
    virtual runtime::Value decode(const runtime::ByteArray& bytes) {
        (void)bytes;
        common::Seams::unanswered(NAME, "decode");
        return runtime::Value();
    }
};

}  // namespace GameBase::LoadMgr
