#include "platform/runtime/display3D/VertexBuffer3D.h"

#include "platform/runtime/lang/Error.h"

namespace runtime {

VertexBuffer3D::VertexBuffer3D(std::shared_ptr<detail::ContextLink> link, int numVertices, int data32PerVertex)
    : mLink(std::move(link)), mNumVertices(numVertices), mData32PerVertex(data32PerVertex),
      mId(detail::nextResourceId()) {}

void VertexBuffer3D::uploadFromVector(std::span<const double> data, int startVertex, int numVertices) {
    if (isDisposed()) detail::throwDisposed("VertexBuffer3D");
    if (startVertex < 0 || numVertices < 0 || startVertex + numVertices > mNumVertices) {
        throw RangeError("Vertices " + std::to_string(startVertex) + " + " + std::to_string(numVertices) +
                             " reach past the " + std::to_string(mNumVertices) + " vertices of the buffer",
                         3670);
    }
    size_t values = static_cast<size_t>(numVertices) * mData32PerVertex;
    if (data.size() < values) {
        throw RangeError("Vertex data holds " + std::to_string(data.size()) + " values, " + std::to_string(values) +
                             " are needed",
                         3670);
    }
    if (numVertices == 0) return;
    mScratch.resize(values);
    for (size_t i = 0; i < values; ++i) mScratch[i] = static_cast<float>(data[i]);
    backendUpload(mScratch.data(), startVertex, numVertices);
}

void VertexBuffer3D::dispose() {
    if (mDisposed) return;
    mDisposed = true;
    if (mLink->context) backendDispose();
}

}  // namespace runtime
