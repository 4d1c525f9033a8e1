#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/display3D/Context3DResource.h"
#include "platform/runtime/lang/Object.h"

namespace runtime {

// 16-bit triangle indices on the GPU. A copy stays on the CPU so that every draw
// can be checked against the vertex buffers it reads.
class IndexBuffer3D : public Object {
public:
    static constexpr int MAX_INDICES = 524287;

    ~IndexBuffer3D() override;
    std::string className() const override { return "IndexBuffer3D"; }

    int numIndices() const { return static_cast<int>(mIndices.size()); }
    uint32_t id() const { return mId; }
    const std::vector<uint16_t>& indices() const { return mIndices; }

    // Stores `count` indices from the start of `data` at startOffset. RangeError when
    // the range leaves the buffer, data is too short or an index exceeds 65535.
    void uploadFromVector(std::span<const uint32_t> data, int startOffset, int count);
    void dispose();
    bool isDisposed() const { return mDisposed || !mLink->context; }
    bool belongsTo(const Context3D* context) const { return mLink->context == context && context; }
    // Largest index in [first, first + count): read from the running maximum kept
    // since the upload when the range starts at 0, else counted.
    uint16_t maxIndex(int first, int count) const;
    // Largest index in [0, end), kept since the upload: a bound for any range that ends there.
    uint16_t maxIndexBefore(int end) const { return end > 0 ? mRunningMax[end - 1] : 0; }
    detail::ContentStamp& contents() { return mContents; }
    const detail::ContentStamp& contents() const { return mContents; }

protected:
    IndexBuffer3D(std::shared_ptr<detail::ContextLink> link, int numIndices);
    virtual void backendUpload(const uint16_t* data, int startOffset, int count) = 0;
    virtual void backendDispose() = 0;

private:
    std::shared_ptr<detail::ContextLink> mLink;
    std::vector<uint16_t> mIndices;
    std::vector<uint16_t> mRunningMax;  // entry i: largest of indices 0..i
    uint32_t mId;
    bool mDisposed = false;
    detail::ContentStamp mContents;
};

}  // namespace runtime
