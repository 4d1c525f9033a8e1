/*
 * Keeps a CPU copy of the indices and their running maximum in step with the backend's buffer. An
 * upload makes its checks first, then updates the copy and the maxima, and passes the stored
 * 16-bit values on. The shared link carries the context's count of index buffers, which each
 * buffer lowers at most once, in dispose or else in the destructor, and only while the context
 * exists.
 */
#include "platform/runtime/display3D/IndexBuffer3D.h"

#include "platform/runtime/lang/Error.h"

namespace runtime {

IndexBuffer3D::IndexBuffer3D(std::shared_ptr<detail::ContextLink> link, int numIndices)
    : mLink(std::move(link)), mIndices(numIndices, 0), mRunningMax(numIndices, 0), mId(detail::nextResourceId()) {
    if (mLink->context) ++mLink->indexBuffers;
}

IndexBuffer3D::~IndexBuffer3D() {
    if (!mDisposed && mLink->context) --mLink->indexBuffers;
}

void IndexBuffer3D::uploadFromVector(std::span<const uint32_t> data, int startOffset, int count) {
    if (isDisposed()) detail::throwDisposed("IndexBuffer3D");
    int total = numIndices();
    if (startOffset < 0 || count < 0 || startOffset + count > total) {
        throw RangeError("Indices " + std::to_string(startOffset) + " + " + std::to_string(count) +
                             " reach past the " + std::to_string(total) + " indices of the buffer",
                         3670);
    }
    if (data.size() < static_cast<size_t>(count)) {
        throw RangeError("Index data holds " + std::to_string(data.size()) + " values, " + std::to_string(count) +
                             " are needed",
                         3670);
    }
    // The whole input is checked before the first write, so a bad index leaves the old contents
    // intact.
    for (int i = 0; i < count; ++i) {
        if (data[i] > 0xFFFF) throw RangeError("Index " + std::to_string(data[i]) + " does not fit 16 bits", 3670);
    }
    if (count == 0) return;
    // Uploading equal values does not count as a change of contents, though the backend still
    // receives them.
    bool same = true;
    for (int i = 0; i < count && same; ++i) same = mIndices[startOffset + i] == data[i];
    if (!same) detail::contentsChange(*mLink, mContents);
    for (int i = 0; i < count; ++i) mIndices[startOffset + i] = static_cast<uint16_t>(data[i]);
    // Maxima after the range depend on it, so the loop runs to the end of the buffer. Replacing
    // the 9 in {5, 2, 9, 1} with 3 starts from top = 5 and turns the maxima 5, 5, 9, 9 into 5, 5,
    // 5, 5.
    uint16_t top = startOffset > 0 ? mRunningMax[startOffset - 1] : 0;
    for (int i = startOffset; i < total; ++i) {
        top = mIndices[i] > top ? mIndices[i] : top;
        mRunningMax[i] = top;
    }
    backendUpload(mIndices.data() + startOffset, startOffset, count);
}

// The caller must keep the range inside the buffer; an empty range gives 0.
uint16_t IndexBuffer3D::maxIndex(int first, int count) const {
    if (first == 0) return maxIndexBefore(count);
    uint16_t top = 0;
    for (int i = first; i < first + count; ++i) top = mIndices[i] > top ? mIndices[i] : top;
    return top;
}

void IndexBuffer3D::dispose() {
    if (mDisposed) return;
    detail::contentsChange(*mLink, mContents);
    mDisposed = true;
    if (mLink->context) {
        backendDispose();
        --mLink->indexBuffers;
    }
}

}  // namespace runtime
