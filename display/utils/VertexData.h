#pragma once
// The engine's one vertex format: x, y, r, g, b, a, u, v per vertex in one flat
// array of 32-bit floats, the GPU's own vertex format, so a batch uploads it as it
// is. The operations take and give doubles as the runtime does; values read back
// are the stored single-precision ones (colours come back as the bytes set).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace runtime {
struct Matrix;
struct Point;
struct Rectangle;
class VertexBuffer3D;
}  // namespace runtime

namespace engine::utils {

class VertexData {
public:
    static constexpr int32_t ELEMENTS_PER_VERTEX = 8;
    static constexpr int32_t POSITION_OFFSET = 0;
    static constexpr int32_t COLOR_OFFSET = 2;
    static constexpr int32_t TEXCOORD_OFFSET = 6;

    explicit VertexData(int32_t numVertices, bool premultipliedAlpha = false);
    // Quads keep their vertices in a VertexData of their own that a frame seldom reads:
    // those come from blocks of their own instead of lying between the display objects
    // that every frame walks through, which would leave fewer objects per cache line read.
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size) noexcept;
    VertexData(const VertexData& other);
    VertexData(VertexData&& other) noexcept;
    VertexData& operator=(const VertexData& other);
    VertexData& operator=(VertexData&& other) noexcept;
    ~VertexData();

    // Ranges: a negative count, or one that runs past the end, means "up to the
    // last vertex". A start outside 0..numVertices throws RangeError.
    VertexData clone(int32_t vertexID = 0, int32_t numVertices = -1) const;
    void copyTo(VertexData& targetData, int32_t targetVertexID = 0, int32_t vertexID = 0,
                int32_t numVertices = -1) const;
    // The target must already hold targetVertexID + numVertices vertices (RangeError otherwise);
    // premultiplied flags are neither compared nor converted.
    void copyTransformedTo(VertexData& targetData, int32_t targetVertexID = 0,
                           const runtime::Matrix* matrix = nullptr, int32_t vertexID = 0,
                           int32_t numVertices = -1) const;
    void append(const VertexData& data);

    void setPosition(int32_t vertexID, double x, double y);
    void getPosition(int32_t vertexID, runtime::Point& position) const;
    void setColorAndAlpha(int32_t vertexID, uint32_t color, double alpha);
    void setColor(int32_t vertexID, uint32_t color);
    uint32_t getColor(int32_t vertexID) const;
    void setAlpha(int32_t vertexID, double alpha);
    double getAlpha(int32_t vertexID) const;
    void setTexCoords(int32_t vertexID, double u, double v);
    void getTexCoords(int32_t vertexID, runtime::Point& texCoords) const;
    void translateVertex(int32_t vertexID, double deltaX, double deltaY);
    // Transforms exactly numVertices vertices from vertexID (no range shortening).
    void transformVertex(int32_t vertexID, const runtime::Matrix& matrix, int32_t numVertices = 1);
    void setUniformColor(uint32_t color);
    void setUniformAlpha(double alpha);
    void scaleAlpha(int32_t vertexID, double factor, int32_t numVertices = 1);

    // Fills resultRect when given and returns the bounds.
    runtime::Rectangle getBounds(const runtime::Matrix* transformationMatrix = nullptr, int32_t vertexID = 0,
                                 int32_t numVertices = -1, runtime::Rectangle* resultRect = nullptr) const;

    std::string toString() const;

    bool tinted() const;
    void setPremultipliedAlpha(bool value, bool updateData = true);
    bool premultipliedAlpha() const { return mPremultipliedAlpha; }
    int32_t numVertices() const { return mNumVertices; }
    void setNumVertices(int32_t value);
    // The elements themselves, in GPU vertex order.
    std::span<const float> rawData() const { return {mRawData, mSize}; }
    // Uploads the first numVertices vertices into `buffer`, discarding the buffer's rest,
    // for data rewritten before it is read again: the buffer may take the elements'
    // storage and give its own back, so afterwards every element's value is unspecified.
    void uploadAndDiscard(runtime::VertexBuffer3D& buffer, int32_t numVertices);

    // Writes four vertices from `source` (at sourceVertexID) to vertexID, positions
    // transformed by the matrix (a, b, c, d, tx, ty); the batch's fast path, no range rule.
    void copyQuadTransformedFrom(const VertexData& source, int32_t sourceVertexID, int32_t vertexID,
                                 const runtime::Matrix& matrix);

    // A quad in the form most images have: corners on an axis-aligned rectangle (vertex 0
    // at x0, y0 and vertex 3 at x1, y1), texture coordinates likewise, every vertex white
    // and opaque.
    struct RectQuad {
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    // The RectQuad of vertices vertexID..vertexID+3 when they have that form.
    bool readRectQuad(int32_t vertexID, RectQuad& result) const;
    // Writes four vertices of that form to vertexID, positions transformed by the matrix
    // (none: as they are): the values copyQuadTransformedFrom would write for them.
    void setRectQuadTransformed(int32_t vertexID, const RectQuad& quad, const runtime::Matrix* matrix);
    // The same, written around the caches where the machine can (streaming stores): for
    // frames whose vertices outgrow the caches, which then keep what the next frame reads.
    // finishStreaming() before the vertices leave this thread.
    void streamRectQuadTransformed(int32_t vertexID, const RectQuad& quad, const runtime::Matrix* matrix);
    static void finishStreaming();

private:
    // Offset of element `offset` of vertex `vertexID`, after checking the id.
    size_t index(int32_t vertexID, int32_t offset) const;
    // Applies the range rule and checks the start; returns the count.
    int32_t normalizedCount(int32_t vertexID, int32_t numVertices) const;
    void checkSpan(int32_t vertexID, int32_t numVertices) const;
    // Grows or shrinks the element count, keeping the elements in front; new ones are 0.
    void resizeElements(size_t size);

    // Quads and images hold four vertices: those live inside the object.
    static constexpr size_t INLINE_ELEMENTS = 4 * ELEMENTS_PER_VERTEX;

    // What a copy reads first, next to the elements of a quad.
    float* mRawData;
    int32_t mNumVertices = 0;
    bool mPremultipliedAlpha;
    float mInline[INLINE_ELEMENTS];
    size_t mSize = 0;
    size_t mCapacity = INLINE_ELEMENTS;
    std::unique_ptr<float[]> mHeap;
};

}  // namespace engine::utils
