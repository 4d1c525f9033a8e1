/*
 * Implements the context's backend hooks by appending records instead of driving a GPU. The
 * factory hooks return buffers, programs and textures whose own backend hooks report uploads back
 * to the context through a raw owner pointer. State changes arrive through onCall, while a draw
 * copies the current state into its record, so later changes do not alter it. Records pile up
 * until clearRecords, which also saves pixel storage for later uploads.
 */
#include "platform/runtime/display3D/RecordingContext3D.h"

#include <algorithm>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/textures/RectangleTexture.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"

namespace runtime {

namespace {

// The base class refuses an upload once the link has no context, so mOwner is used only while the
// link still names one.
class RecordingProgram final : public Program3D {
public:
    RecordingProgram(std::shared_ptr<detail::ContextLink> link, RecordingContext3D* owner)
        : Program3D(std::move(link)), mOwner(owner) {}

protected:
    void backendUpload(const shader::Program&, const shader::Program&) override { mOwner->recordProgramUpload(); }
    void backendDispose() override {}

private:
    RecordingContext3D* mOwner;
};

// Holds its own copy of the vertex values so that they can be read back, unless the owner has
// turned keeping off. Uploads are recorded either way.
class RecordingVertexBuffer final : public VertexBuffer3D {
public:
    RecordingVertexBuffer(std::shared_ptr<detail::ContextLink> link, RecordingContext3D* owner, int numVertices,
                          int data32PerVertex)
        : VertexBuffer3D(std::move(link), numVertices, data32PerVertex),
          mSize(static_cast<size_t>(numVertices) * data32PerVertex),
          mOwner(owner) {
        mValues.data = std::make_unique<float[]>(mSize);  // zeros
        mValues.capacity = mSize;
    }
    std::span<const float> values() const { return {mValues.data.get(), mSize}; }

protected:
    void backendUpload(const float* data, int startVertex, int numVertices) override {
        store(data, startVertex, numVertices);
        mOwner->recordVertexUpload({id(), startVertex, numVertices, false});
    }
    void backendUploadDiscardingRest(const float* data, int numVertices) override {
        store(data, 0, numVertices);
        mOwner->recordVertexUpload({id(), 0, numVertices, true});
    }
    // Keeping a refilled batch's values by exchanging storage spares the frame a copy of
    // every vertex, which in large frames is a pass over memory of its own.
    bool backendAdoptDiscardingRest(Storage& storage, size_t size, int numVertices) override {
        // The incoming storage must cover the whole buffer, because values() spans mSize floats,
        // and the storage given back must hold the caller's `size`. With mSize 800 and size 600, a
        // capacity of 700 coming in is refused, while 1024 is accepted if the present storage
        // holds at least 600. A false return has swapped and recorded nothing, which leaves the
        // upload still to be done.
        if (!mOwner->keepsVertexData() || storage.capacity < mSize || mValues.capacity < size) return false;
        std::swap(storage, mValues);
        mOwner->recordVertexUpload({id(), 0, numVertices, true});
        return true;
    }
    void backendDispose() override {}

private:
    // Positions count in vertices, so they are scaled by the stride: with 5 values per vertex,
    // vertex 3 starts at value 15.
    void store(const float* data, int startVertex, int numVertices) {
        if (!mOwner->keepsVertexData()) return;
        size_t stride = static_cast<size_t>(data32PerVertex());
        std::copy(data, data + numVertices * stride, mValues.data.get() + startVertex * stride);
    }
    Storage mValues;
    size_t mSize;  // values the buffer holds; the storage may be larger
    RecordingContext3D* mOwner;
};

// Needs no owner, since index uploads are not recorded and the base class already keeps the
// indices.
class RecordingIndexBuffer final : public IndexBuffer3D {
public:
    RecordingIndexBuffer(std::shared_ptr<detail::ContextLink> link, int numIndices)
        : IndexBuffer3D(std::move(link), numIndices) {}

protected:
    void backendUpload(const uint16_t*, int, int) override {}
    void backendDispose() override {}
};

// A texture of either shape whose uploads the context records.
template <class Shape>
class RecordingTexture final : public Shape {
public:
    RecordingTexture(std::shared_ptr<detail::ContextLink> link, RecordingContext3D* owner, int width, int height,
                     const std::string& format, bool rtt, int levels)
        : Shape(std::move(link), width, height, format, rtt, levels), mOwner(owner) {}

protected:
    void backendUpload(uint32_t level, int w, int h, const uint32_t* pixels, int stride) override {
        // `this->` is required because the base is a template parameter, and the compiler does not
        // look up unqualified names there.
        mOwner->recordUpload(this->id(), level, w, h, pixels, stride);
    }
    void backendUploadBlocks(uint32_t level, int w, int h, const uint8_t* blocks, size_t bytes) override {
        mOwner->recordBlocks(this->id(), level, w, h, this->encoding(), blocks, bytes);
    }
    void backendSetEncoding(TextureEncoding) override {}
    void backendDispose() override {}

private:
    RecordingContext3D* mOwner;
};

}  // namespace

RecordingContext3D::RecordingContext3D(const std::string& profile, const std::vector<std::string>& extensions)
    : Context3D(profile) {
    setExtensions(extensions);
    // Together with the size check in clearRecords, this keeps the list of spares from ever
    // growing its own storage.
    mSparePixels.reserve(kSparePixels);
}

// Called here rather than left to the base destructor, where virtual calls no longer reach this
// class's overrides.
RecordingContext3D::~RecordingContext3D() { disposeOnDestruction(); }

std::span<const float> RecordingContext3D::vertexData(const VertexBuffer3D& buffer) {
    // The cast finds out whether the buffer is of the recording kind; one made by another backend
    // has no values to show and is refused.
    auto* b = dynamic_cast<const RecordingVertexBuffer*>(&buffer);
    if (!b) throw ArgumentError("Not a vertex buffer of a recording context");
    return b->values();
}

// clear() on a vector drops the elements but keeps the capacity, which is what lets the next frame
// record into the same memory. The setting for keeping vertex data is left as it is.
void RecordingContext3D::clearRecords() {
    mCalls.clear();
    mDraws.clear();
    mClears.clear();
    mBlends.clear();
    mScissors.clear();
    mTargets.clear();
    mConstants.clear();
    mTextures.clear();
    // The storage of small uploads serves the next ones: a text rendered again records without allocating.
    for (UploadRecord& r : mUploads)
        if (r.pixels.capacity() > 0 && r.pixels.capacity() <= kSparePixelsMax && mSparePixels.size() < kSparePixels)
            mSparePixels.push_back(std::move(r.pixels));
    // Must come after the spares are taken, as it frees the pixel storage of the uploads that
    // remain.
    mUploads.clear();
    mVertexUploads.clear();
    mProgramsCreated = mProgramUploads = mBuffersCreated = mPresentCount = 0;
}

// The stride counts pixels, not bytes, and the copy drops any padding between rows. With width 3
// and stride 4, row 1 is read from pixel 4 and stored from pixel 3.
void RecordingContext3D::recordUpload(uint32_t texture, uint32_t level, int width, int height,
                                      const uint32_t* pixels, int stride) {
    UploadRecord r{texture, level, width, height, {}, TextureEncoding::RGBA8, {}};
    // A spare that holds the level; a smaller one would be reallocated anyway.
    auto spare = std::find_if(mSparePixels.begin(), mSparePixels.end(), [&](const std::vector<uint32_t>& p) {
        return p.capacity() >= static_cast<size_t>(width) * height;
    });
    // The spare is moved out before its emptied slot is erased. It still holds the pixels of an
    // older upload, so it is cleared before the rows are appended; clearing keeps its capacity.
    if (spare != mSparePixels.end()) {
        r.pixels = std::move(*spare);
        mSparePixels.erase(spare);
        r.pixels.clear();
    }
    // Allocates once for the whole level when no spare was found, and does nothing when one was.
    r.pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * stride;
        r.pixels.insert(r.pixels.end(), row, row + width);
    }
    mUploads.push_back(std::move(r));
}

void RecordingContext3D::recordBlocks(uint32_t texture, uint32_t level, int width, int height,
                                      TextureEncoding encoding, const uint8_t* blocks, size_t bytes) {
    // Block data is copied as it comes, because the record outlives the caller's pointer; `pixels`
    // stays empty.
    UploadRecord r{texture, level, width, height, {}, encoding, std::vector<uint8_t>(blocks, blocks + bytes)};
    mUploads.push_back(std::move(r));
}

// Every call goes into the ordered list, and some kinds also into a list of their own. Their
// details are read from the context's current state, except for constants, where just the register
// range is noted.
void RecordingContext3D::onCall(Call call, int first, int count) {
    mCalls.push_back({call, first, count});
    switch (call) {
        case Call::BlendFactors: mBlends.push_back({sourceFactor(), destinationFactor()}); break;
        case Call::Scissor: mScissors.push_back({scissorEnabled(), scissorRectangle(), scissorBox()}); break;
        case Call::RenderTarget: mTargets.push_back(renderTarget() ? renderTarget()->id() : 0); break;
        case Call::VertexConstants:
        case Call::FragmentConstants: mConstants.push_back({call == Call::VertexConstants, first, count}); break;
        default: break;
    }
}

void RecordingContext3D::backendClear(double red, double green, double blue, double alpha, double, uint32_t,
                                      uint32_t mask) {
    // A null region means that the clear covers the whole target; the record then carries a
    // default box, and `whole` tells the two cases apart. The depth and stencil values are not
    // recorded.
    const ScissorBox* region = clearRegion();
    mClears.push_back({red, green, blue, alpha, mask, renderTarget() ? renderTarget()->id() : 0, !region,
                       region ? *region : ScissorBox{}});
}

// A program must be set, as its id is read without a check.
void RecordingContext3D::backendDraw(IndexBuffer3D& indexBuffer, int firstIndex, int numTriangles) {
    // The record is built in place and then filled, which avoids copying its large constant arrays
    // a second time.
    DrawRecord& d = mDraws.emplace_back();
    d.program = program()->id();
    d.sourceFactor = sourceFactor();
    d.destinationFactor = destinationFactor();
    d.renderTarget = renderTarget() ? renderTarget()->id() : 0;
    d.scissorEnabled = scissorEnabled();
    d.scissorRectangle = scissorRectangle();
    // The box is left at its default while the scissor is off, though the rectangle above is
    // stored regardless.
    d.scissor = scissorEnabled() ? scissorBox() : ScissorBox{};
    d.indexBuffer = indexBuffer.id();
    d.firstIndex = firstIndex;
    d.numTriangles = numTriangles;
    for (int i = 0; i < MAX_SAMPLERS; ++i) d.textures[i] = textureAt(i) ? textureAt(i)->id() : 0;
    for (int i = 0; i < MAX_ATTRIBUTES; ++i) {
        const VertexBinding& b = vertexBufferAt(i);
        // Slots without a buffer keep the default record, whose id 0 means unbound.
        if (b.buffer) d.attributes[i] = {b.buffer->id(), b.offset, b.components};
    }
    // Copies all the registers, not only those the program uses.
    d.vertexConstants = vertexConstants();
    d.fragmentConstants = fragmentConstants();
}

std::shared_ptr<Program3D> RecordingContext3D::backendCreateProgram() {
    ++mProgramsCreated;
    return std::make_shared<RecordingProgram>(link(), this);
}

std::shared_ptr<VertexBuffer3D> RecordingContext3D::backendCreateVertexBuffer(int numVertices, int data32PerVertex,
                                                                              bool) {
    // Vertex and index buffers share this counter.
    ++mBuffersCreated;
    return std::make_shared<RecordingVertexBuffer>(link(), this, numVertices, data32PerVertex);
}

std::shared_ptr<IndexBuffer3D> RecordingContext3D::backendCreateIndexBuffer(int numIndices, bool) {
    ++mBuffersCreated;
    return std::make_shared<RecordingIndexBuffer>(link(), numIndices);
}

std::shared_ptr<Texture> RecordingContext3D::backendCreateTexture(int width, int height, const std::string& format,
                                                                  bool optimizeForRenderToTexture, int levels) {
    auto t = std::make_shared<RecordingTexture<Texture>>(link(), this, width, height, format,
                                                         optimizeForRenderToTexture, levels);
    // Recorded after construction because the id comes from the new texture itself.
    mTextures.push_back({t->id(), width, height, format, false, optimizeForRenderToTexture, levels});
    return t;
}

std::shared_ptr<RectangleTexture> RecordingContext3D::backendCreateRectangleTexture(int width, int height,
                                                                                    const std::string& format,
                                                                                    bool optimizeForRenderToTexture) {
    // A rectangle texture is given a single level, and the record below says the same.
    auto t = std::make_shared<RecordingTexture<RectangleTexture>>(link(), this, width, height, format,
                                                                  optimizeForRenderToTexture, 1);
    mTextures.push_back({t->id(), width, height, format, true, optimizeForRenderToTexture, 1});
    return t;
}

}  // namespace runtime
