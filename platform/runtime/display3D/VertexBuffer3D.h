#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/display3D/Context3DResource.h"
#include "platform/runtime/lang/Object.h"

namespace runtime {

// Vertex data on the GPU: numVertices vertices of data32PerVertex 32-bit floats.
class VertexBuffer3D : public Object {
public:
    static constexpr int MAX_VERTICES = 65535;
    static constexpr int MAX_DATA32_PER_VERTEX = 64;

    std::string className() const override { return "VertexBuffer3D"; }

    int numVertices() const { return mNumVertices; }
    int data32PerVertex() const { return mData32PerVertex; }
    uint32_t id() const { return mId; }

    // Stores numVertices vertices from the start of `data` (as 32-bit floats) at
    // startVertex. RangeError when the range leaves the buffer or data is too short.
    void uploadFromVector(std::span<const double> data, int startVertex, int numVertices);
    void dispose();
    bool isDisposed() const { return mDisposed || !mLink->context; }
    bool belongsTo(const Context3D* context) const { return mLink->context == context && context; }

protected:
    VertexBuffer3D(std::shared_ptr<detail::ContextLink> link, int numVertices, int data32PerVertex);
    virtual void backendUpload(const float* data, int startVertex, int numVertices) = 0;
    virtual void backendDispose() = 0;

private:
    std::shared_ptr<detail::ContextLink> mLink;
    int mNumVertices;
    int mData32PerVertex;
    uint32_t mId;
    bool mDisposed = false;
    std::vector<float> mScratch;  // kept between uploads: steady-state uploads allocate nothing
};

}  // namespace runtime
