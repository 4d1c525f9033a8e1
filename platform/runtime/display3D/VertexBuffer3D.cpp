#include "platform/runtime/display3D/VertexBuffer3D.h"

#include <algorithm>

#include "platform/runtime/lang/Error.h"

namespace runtime {

VertexBuffer3D::VertexBuffer3D(std::shared_ptr<detail::ContextLink> link, int numVertices, int data32PerVertex)
    : mLink(std::move(link)), mNumVertices(numVertices), mData32PerVertex(data32PerVertex),
      mId(detail::nextResourceId()) {}

void VertexBuffer3D::checkUpload(size_t dataSize, int startVertex, int numVertices) const {
    if (isDisposed()) detail::throwDisposed("VertexBuffer3D");
    if (startVertex < 0 || numVertices < 0 || startVertex + numVertices > mNumVertices) {
        throw RangeError("Vertices " + std::to_string(startVertex) + " + " + std::to_string(numVertices) +
                             " reach past the " + std::to_string(mNumVertices) + " vertices of the buffer",
                         3670);
    }
    size_t values = static_cast<size_t>(numVertices) * mData32PerVertex;
    if (dataSize < values) {
        throw RangeError("Vertex data holds " + std::to_string(dataSize) + " values, " + std::to_string(values) +
                             " are needed",
                         3670);
    }
}

void VertexBuffer3D::uploadFromVector(std::span<const double> data, int startVertex, int numVertices) {
    checkUpload(data.size(), startVertex, numVertices);
    if (numVertices == 0) return;
    size_t values = static_cast<size_t>(numVertices) * mData32PerVertex;
    mScratch.resize(values);
    for (size_t i = 0; i < values; ++i) mScratch[i] = static_cast<float>(data[i]);
    backendUpload(mScratch.data(), startVertex, numVertices);
}

void VertexBuffer3D::uploadFromVector(std::span<const float> data, int startVertex, int numVertices) {
    checkUpload(data.size(), startVertex, numVertices);
    if (numVertices == 0) return;
    backendUpload(data.data(), startVertex, numVertices);
}

void VertexBuffer3D::uploadAndDiscardRest(std::span<const float> data, int numVertices) {
    checkUpload(data.size(), 0, numVertices);
    if (numVertices == 0) return;
    backendUploadDiscardingRest(data.data(), numVertices);
}

void VertexBuffer3D::uploadAndDiscardRest(Storage& storage, size_t size, int numVertices) {
    checkUpload(std::min(size, storage.capacity), 0, numVertices);
    if (numVertices == 0) return;
    if (!backendAdoptDiscardingRest(storage, size, numVertices))
        backendUploadDiscardingRest(storage.data.get(), numVertices);
}

void VertexBuffer3D::dispose() {
    if (mDisposed) return;
    mDisposed = true;
    if (mLink->context) backendDispose();
}

}  // namespace runtime
