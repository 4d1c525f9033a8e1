#pragma once
// The header facts of a compressed texture file: format, size and level count. The
// whole byte array is kept (not copied) for the GPU context's compressed upload.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace runtime {
class ByteArray;
}

namespace engine::textures {

class AtfData : public runtime::Object {
public:
    // Throws ArgumentError "Invalid ATF data" without the signature, Error "Invalid ATF
    // format" for an unknown format code, and EOFError when the header is cut off.
    explicit AtfData(std::shared_ptr<runtime::ByteArray> data);

    std::string className() const override { return "AtfData"; }

    // Whether the first three bytes spell "ATF"; the read position stays where it is.
    static bool isAtfData(const runtime::ByteArray* data);
    static bool isAtfData(const std::shared_ptr<runtime::ByteArray>& data) { return isAtfData(data.get()); }

    virtual const std::string& format() const { return mFormat; }
    virtual int32_t width() const { return mWidth; }
    virtual int32_t height() const { return mHeight; }
    virtual int32_t numTextures() const { return mNumTextures; }
    virtual const std::shared_ptr<runtime::ByteArray>& data() const { return mData; }

private:
    std::string mFormat;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mNumTextures = 0;
    std::shared_ptr<runtime::ByteArray> mData;
};

}  // namespace engine::textures
