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

    ~VertexBuffer3D() override;
    std::string className() const override { return "VertexBuffer3D"; }

    int numVertices() const { return mNumVertices; }
    int data32PerVertex() const { return mData32PerVertex; }
    uint32_t id() const { return mId; }

    // Stores numVertices vertices from the start of `data` (as 32-bit floats) at
    // startVertex. RangeError when the range leaves the buffer or data is too short.
    void uploadFromVector(std::span<const double> data, int startVertex, int numVertices);
    // The same from 32-bit floats, stored as they are without a conversion copy.
    void uploadFromVector(std::span<const float> data, int startVertex, int numVertices);
    // Stores numVertices vertices from vertex 0 and leaves the vertices after them
    // undefined, so the GPU may take fresh storage rather than wait for draws that
    // still read the old contents (a buffer refilled every frame).
    void uploadAndDiscardRest(std::span<const float> data, int numVertices);
    // Float storage a caller can hand over with an upload.
    struct Storage {
        std::unique_ptr<float[]> data;
        size_t capacity = 0;
    };
    // uploadAndDiscardRest from the first `size` values of `storage`, for data its owner
    // rewrites before reading it again: a context that keeps uploads in memory may take
    // the storage as the buffer's own and give back its old storage (at least `size`
    // values, unspecified) instead of copying a large upload.
    void uploadAndDiscardRest(Storage& storage, size_t size, int numVertices);
    void dispose();
    bool isDisposed() const { return mDisposed || !mLink->context; }
    bool belongsTo(const Context3D* context) const { return mLink->context == context && context; }

    // While the context keeps its frames: the values last uploaded (every vertex), kept
    // to tell an upload that changes nothing and to bound what a draw covers; null when
    // not known (uploads made before the context kept its frames, or a buffer too
    // large to be worth keeping).
    const float* keptValues() const { return mKeptValid ? mKept.data() : nullptr; }
    detail::ContentStamp& contents() { return mContents; }
    const detail::ContentStamp& contents() const { return mContents; }
    // The last upload that changed kept values: from stamp `from` to `to`, vertices
    // first..last differ; previousValues() holds those vertices as they were.
    struct Change {
        uint64_t from = 0, to = 0;
        int first = 0, last = -1;
    };
    const Change& lastChange() const { return mChange; }
    const float* previousValues() const { return mPrevious.data(); }

protected:
    VertexBuffer3D(std::shared_ptr<detail::ContextLink> link, int numVertices, int data32PerVertex);
    virtual void backendUpload(const float* data, int startVertex, int numVertices) = 0;
    virtual void backendUploadDiscardingRest(const float* data, int numVertices) {
        backendUpload(data, 0, numVertices);
    }
    // May exchange `storage` for the buffer's own storage (then the upload is done);
    // answers false to have the values copied.
    virtual bool backendAdoptDiscardingRest(Storage&, size_t, int) { return false; }
    virtual void backendDispose() = 0;

private:
    void checkUpload(size_t dataSize, int startVertex, int numVertices) const;
    // Before the values reach the back end: a new stamp when they change anything.
    void noteUpload(const float* data, int startVertex, int numVertices);

    std::shared_ptr<detail::ContextLink> mLink;
    int mNumVertices;
    int mData32PerVertex;
    uint32_t mId;
    bool mDisposed = false;
    std::vector<float> mScratch;  // kept between uploads: steady-state uploads allocate nothing
    std::vector<float> mKept;
    bool mKeptValid = false;
    Change mChange;
    std::vector<float> mPrevious;
    detail::ContentStamp mContents;
};

}  // namespace runtime
