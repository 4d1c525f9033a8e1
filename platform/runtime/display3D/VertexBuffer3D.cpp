/*
 * Checks vertex uploads, tracks whether they change anything, and passes them to the back end
 * through virtual calls. The upload methods share one order: checkUpload throws before any state
 * changes, an empty upload returns, noteUpload compares the values with the kept copy, and then
 * the back end receives them. The kept copy, the content stamp and the last change belong together
 * and are updated in noteUpload. The buffer also counts itself in the context link while the
 * context lives.
 */
#include "platform/runtime/display3D/VertexBuffer3D.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/runtime/lang/Error.h"

namespace runtime {

VertexBuffer3D::VertexBuffer3D(std::shared_ptr<detail::ContextLink> link, int numVertices, int data32PerVertex)
    : mLink(std::move(link)), mNumVertices(numVertices), mData32PerVertex(data32PerVertex),
      mId(detail::nextResourceId()) {
    // Counted only while there is a context. The destructor and dispose() take the count back
    // under the same condition, and mDisposed keeps them from doing it twice.
    if (mLink->context) ++mLink->vertexBuffers;
}

// Adjusts the count but cannot release GPU storage: backendDispose is virtual, and the derived
// part of the object is already gone here.
VertexBuffer3D::~VertexBuffer3D() {
    if (!mDisposed && mLink->context) --mLink->vertexBuffers;
}

void VertexBuffer3D::checkUpload(size_t dataSize, int startVertex, int numVertices) const {
    if (isDisposed()) detail::throwDisposed("VertexBuffer3D");
    if (startVertex < 0 || numVertices < 0 || startVertex + numVertices > mNumVertices) {
        throw RangeError("Vertices " + std::to_string(startVertex) + " + " + std::to_string(numVertices) +
                             " reach past the " + std::to_string(mNumVertices) + " vertices of the buffer",
                         3670);
    }
    // Ten vertices of 5 values need 50. Longer data is accepted and the surplus ignored.
    size_t values = static_cast<size_t>(numVertices) * mData32PerVertex;
    if (dataSize < values) {
        throw RangeError("Vertex data holds " + std::to_string(dataSize) + " values, " + std::to_string(values) +
                             " are needed",
                         3670);
    }
}

// Takes a non-empty range that checkUpload has passed. It has to run before the back end call,
// which may take the caller's storage away.
void VertexBuffer3D::noteUpload(const float* data, int startVertex, int numVertices) {
    size_t first = static_cast<size_t>(startVertex) * mData32PerVertex;
    size_t count = static_cast<size_t>(numVertices) * mData32PerVertex;
    // Large buffers are not kept: comparing and copying them would cost more than the
    // drawing they could save: every upload counts as a change, their draws cover the target.
    constexpr size_t KEEP_LIMIT = size_t(1) << 18;
    // The limit applies to the whole buffer, not to this upload: 32768 vertices of 8 values are
    // exactly 2^18 and are still kept. Past it the copy is marked invalid, since it would no
    // longer match what was uploaded.
    if (!mLink->retainsFrames || static_cast<size_t>(mNumVertices) * mData32PerVertex > KEEP_LIMIT) {
        detail::contentsChange(*mLink, mContents);
        mKeptValid = false;
        mChange = {};
        return;
    }
    // Compares bits, so 0.0 against -0.0 is a change. An identical upload keeps its stamp, yet the
    // callers still send it to the back end.
    if (mKeptValid && std::memcmp(mKept.data() + first, data, count * sizeof(float)) == 0) return;
    const uint64_t before = mContents.stamp;
    detail::contentsChange(*mLink, mContents);
    // Cleared first, so that an upload whose former values are unknown leaves an empty range (last
    // = -1) and not the range of an older change.
    mChange = {};
    if (mKeptValid) {
        // Which vertices differ, and what they were: a draw then covers only what moved.
        const float* kept = mKept.data() + first;
        // The memcmp above found a difference, so the two scans stop with low below high and high
        // - 1 is a valid position.
        const size_t stride = static_cast<size_t>(mData32PerVertex);
        size_t low = 0, high = count;
        while (low < count && std::memcmp(kept + low, data + low, sizeof(float)) == 0) ++low;
        while (high > low && std::memcmp(kept + high - 1, data + high - 1, sizeof(float)) == 0) --high;
        // With 5 values a vertex, startVertex 10, low 7 and high 13, the differing values 7 to 12
        // lie in vertices 11 and 12, so 10 values are saved starting at float 55.
        const int firstVertex = startVertex + static_cast<int>(low / stride);
        const int lastVertex = startVertex + static_cast<int>((high - 1) / stride);
        const size_t from = static_cast<size_t>(firstVertex) * stride;
        const size_t values = static_cast<size_t>(lastVertex - firstVertex + 1) * stride;
        // Has to happen before the memcpy at the end overwrites these values.
        mPrevious.assign(mKept.begin() + static_cast<std::ptrdiff_t>(from),
                         mKept.begin() + static_cast<std::ptrdiff_t>(from + values));
        mChange = {before, mContents.stamp, firstVertex, lastVertex};
    }
    if (!mKeptValid) {
        // Values uploaded before are unknown: only an upload from the first vertex makes them known.
        if (startVertex != 0) return;
        mKept.assign(static_cast<size_t>(mNumVertices) * mData32PerVertex, 0.0f);
        mKeptValid = true;
    }
    std::memcpy(mKept.data() + first, data, count * sizeof(float));
}

void VertexBuffer3D::uploadFromVector(std::span<const double> data, int startVertex, int numVertices) {
    checkUpload(data.size(), startVertex, numVertices);
    if (numVertices == 0) return;
    size_t values = static_cast<size_t>(numVertices) * mData32PerVertex;
    mScratch.resize(values);
    // Narrowed before noteUpload compares, so two doubles that round to the same float count as
    // unchanged.
    for (size_t i = 0; i < values; ++i) mScratch[i] = static_cast<float>(data[i]);
    noteUpload(mScratch.data(), startVertex, numVertices);
    backendUpload(mScratch.data(), startVertex, numVertices);
}

void VertexBuffer3D::uploadFromVector(std::span<const float> data, int startVertex, int numVertices) {
    checkUpload(data.size(), startVertex, numVertices);
    if (numVertices == 0) return;
    noteUpload(data.data(), startVertex, numVertices);
    backendUpload(data.data(), startVertex, numVertices);
}

void VertexBuffer3D::uploadAndDiscardRest(std::span<const float> data, int numVertices) {
    checkUpload(data.size(), 0, numVertices);
    if (numVertices == 0) return;
    noteUpload(data.data(), 0, numVertices);
    backendUploadDiscardingRest(data.data(), numVertices);
}

void VertexBuffer3D::uploadAndDiscardRest(Storage& storage, size_t size, int numVertices) {
    // A size larger than the storage is cut to its capacity, so the check measures what is really
    // there.
    checkUpload(std::min(size, storage.capacity), 0, numVertices);
    if (numVertices == 0) return;
    noteUpload(storage.data.get(), 0, numVertices);
    // On true the storage may already hold other values, so it is not read again. On false the
    // upload is still to be done, and it is copied from the storage.
    if (!backendAdoptDiscardingRest(storage, size, numVertices))
        backendUploadDiscardingRest(storage.data.get(), numVertices);
}

// Repeated calls do nothing. The stamp changes even if the context is already gone, whereas the
// back end and the count are touched only while it lives.
void VertexBuffer3D::dispose() {
    if (mDisposed) return;
    detail::contentsChange(*mLink, mContents);
    mDisposed = true;
    if (mLink->context) {
        backendDispose();
        --mLink->vertexBuffers;
    }
}

}  // namespace runtime
