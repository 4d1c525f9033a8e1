/*
 * Stores vertices as one flat float array, eight floats each in the order x, y, red, green, blue,
 * alpha, u, v, and copies, transforms, tints and measures them. Small sets sit in an array inside
 * the object and larger ones in a heap block; mRawData points at the one in use. The premultiplied
 * flag tells the colour methods whether red, green and blue are stored multiplied by alpha. Range
 * checks come in three kinds: index for one vertex, checkSpan for an exact run, normalizedCount
 * for a run cut off at the end. The objects themselves come from a mutex-guarded pool.
 */
#include "display/utils/VertexData.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <bit>
#include <limits>
#include <mutex>

#if defined(__SSE__)
#include <xmmintrin.h>
#define VELMORA_STREAMING_STORES 1
#else
#define VELMORA_STREAMING_STORES 0
#endif

#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"

namespace engine::utils {

namespace {

// Keeps the number of floats, not just of vertices, within int32_t: 2147483647 / 8 = 268435455
// vertices.
constexpr int32_t kMaxVertices = std::numeric_limits<int32_t>::max() / VertexData::ELEMENTS_PER_VERTEX;

// Takes 64-bit values so that a sum of two vertex counts beyond the int32_t range is still
// reported correctly.
[[noreturn]] void throwRange(int64_t index, int64_t count) {
    throw runtime::RangeError("The index " + std::to_string(index) + " is out of range " + std::to_string(count) + ".",
                              1125);
}

// A component read back from single precision lies within a few millionths of the
// byte that was stored; the runtime's truncation would turn 127.99999 into 127.
int32_t colorByte(double value) {
    // Only values within 0.001 of a whole number snap to it: 127.99999 gives 128, while 127.5 is
    // left alone and truncates to 127.
    double nearest = std::round(value);
    return runtime::toInt32(std::fabs(value - nearest) < 1e-3 ? nearest : value);
}

// The lower bound keeps a premultiplied colour recoverable: at alpha 0 the stored red, green and
// blue would all be 0 and getColor could not divide the alpha out again.
double clampAlpha(double alpha) {
    if (alpha < 0.001) return 0.001;
    if (alpha > 1.0) return 1.0;
    return alpha;
}

// The runtime's Number.toFixed: exact ties round away from zero, where printf
// would round them to even.
std::string toFixed(double value, int digits) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e21) return runtime::numberToString(value);
    if (value == 0) value = 0;  // no "-0.0"
    double magnitude = std::fabs(value);
    // Magnitudes here are below 1e21, so at most 21 digits stand before the point and the buffer
    // has ample room for the 40 extra decimals.
    char probe[512];
    std::snprintf(probe, sizeof probe, "%.*f", digits + 40, magnitude);
    std::string exact(probe);
    size_t dot = exact.find('.');
    // A tie is a 5 right after the last kept digit with only zeros behind it. For 0.25 and one
    // digit the probe reads 0.2500..., so the value is nudged up to the next double and prints as
    // 0.3; printf alone would give 0.2.
    bool tie = exact[dot + digits + 1] == '5' &&
               exact.find_first_not_of('0', dot + digits + 2) == std::string::npos;
    if (tie) magnitude = std::nextafter(magnitude, INFINITY);
    char out[512];
    // The sign is printed separately because the rounding works on the magnitude; that makes -0.25
    // come out as -0.3, away from zero.
    std::snprintf(out, sizeof out, "%s%.*f", value < 0 ? "-" : "", digits, magnitude);
    return out;
}

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_VERTEX_DATA_POOL 0  // the sanitizer sees each object's life only from the heap
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_VERTEX_DATA_POOL 0
#endif
#endif
#ifndef VELMORA_VERTEX_DATA_POOL
#define VELMORA_VERTEX_DATA_POOL 1
#endif

// Free slots linked through their first bytes; blocks stay for the process's life (the
// pool is as large as the most vertex data objects alive at once).
struct VertexDataPool {
    static constexpr size_t kSlotsPerBlock = 256;
    std::mutex mutex;
    // Head of the free list, null when no slot is left; read and written only with the mutex held.
    void* free = nullptr;
};

VertexDataPool& vertexDataPool() {
    static VertexDataPool* pool = new VertexDataPool;  // outlives objects freed in static destructors
    return *pool;
}

}  // namespace

void* VertexData::operator new(std::size_t size) {
    // An object of another size, such as one of a derived class, does not fit the slots and goes
    // to the heap. operator delete repeats this test, and the two must stay alike or a heap
    // pointer would end up in the pool.
    if (!VELMORA_VERTEX_DATA_POOL || size != sizeof(VertexData)) return ::operator new(size);
    VertexDataPool& pool = vertexDataPool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (!pool.free) {
        char* block = static_cast<char*>(::operator new(size * VertexDataPool::kSlotsPerBlock));
        // Linking from the last slot down leaves the lowest address at the head, so a fresh block
        // is handed out in ascending order.
        for (size_t i = VertexDataPool::kSlotsPerBlock; i-- > 0;) {
            void* slot = block + i * size;
            *static_cast<void**>(slot) = pool.free;
            pool.free = slot;
        }
    }
    void* slot = pool.free;
    // The link has to be read before the slot is returned, since the new object is built over
    // those bytes.
    pool.free = *static_cast<void**>(slot);
    return slot;
}

void VertexData::operator delete(void* pointer, std::size_t size) noexcept {
    if (!pointer) return;
    if (!VELMORA_VERTEX_DATA_POOL || size != sizeof(VertexData)) {
        ::operator delete(pointer);
        return;
    }
    VertexDataPool& pool = vertexDataPool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    *static_cast<void**>(pointer) = pool.free;
    // The freed slot becomes the head, so the next allocation reuses the memory released last.
    pool.free = pointer;
}

VertexData::VertexData(int32_t numVertices, bool premultipliedAlpha)
    : mRawData(mInline), mPremultipliedAlpha(premultipliedAlpha) {
    setNumVertices(numVertices);
}

VertexData::VertexData(const VertexData& other) : mRawData(mInline), mPremultipliedAlpha(other.mPremultipliedAlpha) {
    *this = other;
}

VertexData::VertexData(VertexData&& other) noexcept
    : mRawData(mInline), mPremultipliedAlpha(other.mPremultipliedAlpha) {
    *this = std::move(other);
}

VertexData& VertexData::operator=(const VertexData& other) {
    if (this == &other) return *this;
    // Dropping the size first stops resizeElements from carrying the old elements over into a new
    // block. It is also why self-assignment must return early: the data would be lost here.
    mSize = 0;
    resizeElements(other.mSize);
    std::copy(other.mRawData, other.mRawData + other.mSize, mRawData);
    mNumVertices = other.mNumVertices;
    mPremultipliedAlpha = other.mPremultipliedAlpha;
    return *this;
}

VertexData& VertexData::operator=(VertexData&& other) noexcept {
    if (this == &other) return *this;
    // A heap block changes owner without copying a float. Inline elements are part of the other
    // object, so they have to be copied.
    if (other.mHeap) {
        mHeap = std::move(other.mHeap);
        mRawData = mHeap.get();
        mCapacity = other.mCapacity;
        mSize = other.mSize;
        // The source goes back to its own inline array; otherwise its mRawData would still point
        // into the block that now belongs to this object.
        other.mRawData = other.mInline;
        other.mCapacity = INLINE_ELEMENTS;
    } else {
        mSize = 0;
        resizeElements(other.mSize);
        std::copy(other.mRawData, other.mRawData + other.mSize, mRawData);
    }
    mNumVertices = other.mNumVertices;
    mPremultipliedAlpha = other.mPremultipliedAlpha;
    other.mSize = 0;
    other.mNumVertices = 0;
    return *this;
}

VertexData::~VertexData() = default;

void VertexData::uploadAndDiscard(runtime::VertexBuffer3D& buffer, int32_t numVertices) {
    // Inline elements cannot be given away, so the buffer only gets a pointer to them. A heap
    // block is lent through `storage`, which may come back with a different block.
    if (!mHeap) {
        buffer.uploadAndDiscardRest(rawData(), numVertices);
        return;
    }
    runtime::VertexBuffer3D::Storage storage{std::move(mHeap), mCapacity};
    try {
        buffer.uploadAndDiscardRest(storage, mSize, numVertices);
    } catch (...) {
        // On failure the block held in `storage` returns to this object before the error goes on,
        // so it is not freed with the local variable.
        mHeap = std::move(storage.data);
        throw;
    }
    mHeap = std::move(storage.data);
    mCapacity = storage.capacity;
    // Block and capacity may both have changed, so the pointer is taken anew. mSize and
    // mNumVertices stay as they were, but the old element values can no longer be relied on.
    mRawData = mHeap.get();
}

// Grows to exactly the requested size and never gives memory back when shrinking. Growth moves the
// elements, so a pointer into mRawData taken earlier is invalid afterwards.
void VertexData::resizeElements(size_t size) {
    if (size > mCapacity) {
        auto heap = std::make_unique<float[]>(size);
        std::copy(mRawData, mRawData + mSize, heap.get());
        mHeap = std::move(heap);
        mRawData = mHeap.get();
        mCapacity = size;
    }
    // The space past mSize may still hold values from before an earlier shrink, so elements that
    // come into use are cleared each time.
    if (size > mSize) std::fill(mRawData + mSize, mRawData + size, 0.0f);
    mSize = size;
}

size_t VertexData::index(int32_t vertexID, int32_t offset) const {
    if (vertexID < 0 || vertexID >= mNumVertices) throwRange(vertexID, mNumVertices);
    return static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX + offset;
}

// A negative count means up to the last vertex, and a count that is too large is cut. With 10
// vertices, start 8 and count 5 give 2; start 10 is allowed and gives 0, start 11 throws.
int32_t VertexData::normalizedCount(int32_t vertexID, int32_t numVertices) const {
    if (vertexID < 0 || vertexID > mNumVertices) throwRange(vertexID, mNumVertices);
    if (numVertices < 0 || static_cast<int64_t>(vertexID) + numVertices > mNumVertices)
        numVertices = mNumVertices - vertexID;
    return numVertices;
}

// Unlike normalizedCount this never shortens the run. With 10 vertices, a run of 4 from vertex 8
// throws and reports 11, the last index it would touch.
void VertexData::checkSpan(int32_t vertexID, int32_t numVertices) const {
    if (vertexID < 0) throwRange(vertexID, mNumVertices);
    if (static_cast<int64_t>(vertexID) + numVertices > mNumVertices)
        throwRange(static_cast<int64_t>(vertexID) + numVertices - 1, mNumVertices);
}

void VertexData::setNumVertices(int32_t value) {
    if (value < 0 || value > kMaxVertices) throwRange(value, kMaxVertices);
    resizeElements(static_cast<size_t>(value) * ELEMENTS_PER_VERTEX);
    // resizeElements leaves new vertices all zero; setting alpha to 1 makes them opaque black.
    // Existing vertices are not touched.
    for (int32_t i = mNumVertices; i < value; ++i)
        mRawData[static_cast<size_t>(i) * ELEMENTS_PER_VERTEX + COLOR_OFFSET + 3] = 1.0f;
    mNumVertices = value;
}

VertexData VertexData::clone(int32_t vertexID, int32_t numVertices) const {
    numVertices = normalizedCount(vertexID, numVertices);
    VertexData result(0, mPremultipliedAlpha);
    // Sizing the array directly skips the alpha loop of setNumVertices, as each element is
    // overwritten by the copy below.
    result.resizeElements(static_cast<size_t>(numVertices) * ELEMENTS_PER_VERTEX);
    result.mNumVertices = numVertices;
    const float* first = mRawData + static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX;
    std::copy(first, first + result.mSize, result.mRawData);
    return result;
}

void VertexData::copyTo(VertexData& targetData, int32_t targetVertexID, int32_t vertexID, int32_t numVertices) const {
    copyTransformedTo(targetData, targetVertexID, nullptr, vertexID, numVertices);
}

void VertexData::copyTransformedTo(VertexData& targetData, int32_t targetVertexID, const runtime::Matrix* matrix,
                                   int32_t vertexID, int32_t numVertices) const {
    numVertices = normalizedCount(vertexID, numVertices);
    // The target is not enlarged: it must already hold the whole run, or this throws before
    // anything is written. Colours are copied as stored, whatever the premultiplied flags of the
    // two objects say.
    targetData.checkSpan(targetVertexID, numVertices);

    const float* src = mRawData + static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX;
    float* dst = targetData.mRawData + static_cast<size_t>(targetVertexID) * ELEMENTS_PER_VERTEX;
    size_t count = static_cast<size_t>(numVertices) * ELEMENTS_PER_VERTEX;

    // Element by element in order, so a copy within one instance behaves as the runtime's loop does.
    if (!matrix) {
        for (size_t i = 0; i < count; ++i) dst[i] = src[i];
        return;
    }
    // The coefficients are narrowed to float before use, as in copyQuadTransformedFrom and
    // writeRectQuad, so the results match bit for bit. transformVertex calculates in double and
    // can differ in the last bits.
    const float a = static_cast<float>(matrix->a), b = static_cast<float>(matrix->b);
    const float c = static_cast<float>(matrix->c), d = static_cast<float>(matrix->d);
    const float tx = static_cast<float>(matrix->tx), ty = static_cast<float>(matrix->ty);
    for (size_t i = 0; i < count; i += ELEMENTS_PER_VERTEX) {
        // Both coordinates are read before either is written, because source and target may be the
        // same vertex.
        float x = src[i], y = src[i + 1];
        dst[i] = a * x + c * y + tx;
        dst[i + 1] = b * x + d * y + ty;
        for (size_t e = 2; e < ELEMENTS_PER_VERTEX; ++e) dst[i + e] = src[i + e];
    }
}

void VertexData::copyQuadTransformedFrom(const VertexData& source, int32_t sourceVertexID, int32_t vertexID,
                                         const runtime::Matrix& matrix) {
    source.checkSpan(sourceVertexID, 4);
    checkSpan(vertexID, 4);
    // __restrict promises the compiler that the two quads share no memory. Identical quads are
    // caught below; quads that overlap in part must not be passed in.
    const float* __restrict src = source.mRawData + static_cast<size_t>(sourceVertexID) * ELEMENTS_PER_VERTEX;
    float* __restrict dst = mRawData + static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX;
    if (src == dst) {  // a quad transformed in place
        transformVertex(vertexID, matrix, 4);
        return;
    }
    const float a = static_cast<float>(matrix.a), b = static_cast<float>(matrix.b);
    const float c = static_cast<float>(matrix.c), d = static_cast<float>(matrix.d);
    const float tx = static_cast<float>(matrix.tx), ty = static_cast<float>(matrix.ty);
    for (int v = 0; v < 4; ++v, src += ELEMENTS_PER_VERTEX, dst += ELEMENTS_PER_VERTEX) {
        float x = src[0], y = src[1];
        dst[0] = a * x + c * y + tx;
        dst[1] = b * x + d * y + ty;
        dst[2] = src[2];
        dst[3] = src[3];
        dst[4] = src[4];
        dst[5] = src[5];
        dst[6] = src[6];
        dst[7] = src[7];
    }
}

// Recognises an untinted, axis-aligned quad that four position and four texture numbers describe
// in full. Vertices 0 and 1 share y0, 2 and 3 share y1, 0 and 2 share x0, 1 and 3 share x1; u and
// v follow the same pattern. If it returns false, `result` is unchanged.
bool VertexData::readRectQuad(int32_t vertexID, RectQuad& result) const {
    checkSpan(vertexID, 4);
    const float* v = mRawData + static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX;
    constexpr size_t V1 = ELEMENTS_PER_VERTEX, V2 = 2 * V1, V3 = 3 * V1;
    // Compared bit for bit: the rectangle must give back every element exactly (-0, NaN).
    auto same = [v](size_t i, size_t j) { return std::bit_cast<uint32_t>(v[i]) == std::bit_cast<uint32_t>(v[j]); };
    static const float kOne = 1.0f;
    for (size_t i = 0; i < 4 * V1; i += V1)
        for (size_t e = COLOR_OFFSET; e < COLOR_OFFSET + 4; ++e)
            if (std::bit_cast<uint32_t>(v[i + e]) != std::bit_cast<uint32_t>(kOne)) return false;
    constexpr size_t X = POSITION_OFFSET, Y = POSITION_OFFSET + 1, U = TEXCOORD_OFFSET, W = TEXCOORD_OFFSET + 1;
    bool rect = same(V1 + Y, Y) && same(V2 + X, X) && same(V3 + X, V1 + X) && same(V3 + Y, V2 + Y) &&
                same(V1 + W, W) && same(V2 + U, U) && same(V3 + U, V1 + U) && same(V3 + W, V2 + W);
    if (!rect) return false;
    // Vertices 0 and 3 are opposite corners, so together they supply all eight numbers.
    result = {v[X], v[Y], v[V3 + X], v[V3 + Y], v[U], v[W], v[V3 + U], v[V3 + W]};
    return true;
}

namespace {
// Writes the four vertices of a rectangle quad to `dst`; `streaming` writes them around the
// caches (16-byte aligned `dst` only).
template <bool streaming>
inline void writeRectQuad(float* __restrict dst, const VertexData::RectQuad& quad, const runtime::Matrix* matrix) {
    constexpr int32_t kStride = VertexData::ELEMENTS_PER_VERTEX;
    float x0 = quad.x0, y0 = quad.y0, x1 = quad.x1, y1 = quad.y1;
    // Written out per vertex: every image of a frame comes through here, and a loop over
    // the corners kept them in memory and indexed them.
    float p[8];
    if (matrix) {
        float a = static_cast<float>(matrix->a), b = static_cast<float>(matrix->b);
        float c = static_cast<float>(matrix->c), d = static_cast<float>(matrix->d);
        float tx = static_cast<float>(matrix->tx), ty = static_cast<float>(matrix->ty);
        // Same operation order as the general copy, so both give the same bits.
        float ax0 = a * x0, ax1 = a * x1, bx0 = b * x0, bx1 = b * x1;
        float cy0 = c * y0, cy1 = c * y1, dy0 = d * y0, dy1 = d * y1;
        // Each corner adds up two of the eight products above, where transforming corner by corner
        // would take sixteen multiplications. p holds x, y pairs in vertex order.
        p[0] = ax0 + cy0 + tx, p[1] = bx0 + dy0 + ty, p[2] = ax1 + cy0 + tx, p[3] = bx1 + dy0 + ty;
        p[4] = ax0 + cy1 + tx, p[5] = bx0 + dy1 + ty, p[6] = ax1 + cy1 + tx, p[7] = bx1 + dy1 + ty;
    } else {
        // A rectangle from (0, 0) to (10, 20) gives the corners (0, 0), (10, 0), (0, 20), (10,
        // 20).
        p[0] = x0, p[1] = y0, p[2] = x1, p[3] = y0, p[4] = x0, p[5] = y1, p[6] = x1, p[7] = y1;
    }
    const float u[4] = {quad.u0, quad.u1, quad.u0, quad.u1}, v[4] = {quad.v0, quad.v0, quad.v1, quad.v1};
    for (int i = 0; i < 4; ++i, dst += kStride) {
#if VELMORA_STREAMING_STORES
        if constexpr (streaming) {
            // A vertex is 32 bytes, so two 16-byte stores fill it: x, y, red, green, then blue,
            // alpha, u, v. If the first vertex is aligned, the next three are too.
            _mm_stream_ps(dst, _mm_setr_ps(p[2 * i], p[2 * i + 1], 1.0f, 1.0f));
            _mm_stream_ps(dst + 4, _mm_setr_ps(1.0f, 1.0f, u[i], v[i]));
            continue;
        }
#endif
        dst[0] = p[2 * i];
        dst[1] = p[2 * i + 1];
        dst[2] = dst[3] = dst[4] = dst[5] = 1.0f;
        dst[6] = u[i];
        dst[7] = v[i];
    }
}
}  // namespace

void VertexData::setRectQuadTransformed(int32_t vertexID, const RectQuad& quad, const runtime::Matrix* matrix) {
    checkSpan(vertexID, 4);
    writeRectQuad<false>(mRawData + static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX, quad, matrix);
}

void VertexData::streamRectQuadTransformed(int32_t vertexID, const RectQuad& quad, const runtime::Matrix* matrix) {
    checkSpan(vertexID, 4);
    float* dst = mRawData + static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX;
    // Streaming stores fault on an address that is not a multiple of 16, so an unaligned target
    // takes the ordinary path. The values written are the same.
    if (reinterpret_cast<uintptr_t>(dst) % 16 == 0)
        writeRectQuad<true>(dst, quad, matrix);
    else
        writeRectQuad<false>(dst, quad, matrix);
}

void VertexData::finishStreaming() {
#if VELMORA_STREAMING_STORES
    // Streaming stores are weakly ordered. The fence makes them visible before any later store, so
    // it has to come after the last streamed quad and before another thread is told that the data
    // is ready.
    _mm_sfence();
#endif
}

void VertexData::append(const VertexData& data) {
    if (static_cast<int64_t>(mNumVertices) + data.mNumVertices > kMaxVertices)
        throwRange(static_cast<int64_t>(mNumVertices) + data.mNumVertices, kMaxVertices);
    // Both sizes are taken before growing: when an object is appended to itself, resizeElements
    // changes data.mSize as well.
    size_t oldSize = mSize, added = data.mSize;
    resizeElements(oldSize + added);  // `data` may be this instance: copy by index after growing
    for (size_t i = 0; i < added; ++i) mRawData[oldSize + i] = data.mRawData[i];
    mNumVertices += data.mNumVertices;
}

void VertexData::setPosition(int32_t vertexID, double x, double y) {
    size_t o = index(vertexID, POSITION_OFFSET);
    mRawData[o] = x;
    mRawData[o + 1] = y;
}

void VertexData::getPosition(int32_t vertexID, runtime::Point& position) const {
    size_t o = index(vertexID, POSITION_OFFSET);
    position.x = mRawData[o];
    position.y = mRawData[o + 1];
}

void VertexData::setColorAndAlpha(int32_t vertexID, uint32_t color, double alpha) {
    size_t o = index(vertexID, COLOR_OFFSET);
    alpha = clampAlpha(alpha);
    // With premultiplied alpha, 0xFF8000 at alpha 0.5 is stored as red 0.5, green 128 / 255 · 0.5
    // = 0.251, blue 0. Bits above the lowest 24 of the colour are ignored.
    double multiplier = mPremultipliedAlpha ? alpha : 1.0;
    mRawData[o] = ((color >> 16) & 0xFF) / 255.0 * multiplier;
    mRawData[o + 1] = ((color >> 8) & 0xFF) / 255.0 * multiplier;
    mRawData[o + 2] = (color & 0xFF) / 255.0 * multiplier;
    mRawData[o + 3] = alpha;
}

void VertexData::setColor(int32_t vertexID, uint32_t color) {
    size_t o = index(vertexID, COLOR_OFFSET);
    // Uses the alpha already stored, so when both change, setting the colour alone and then a raw
    // alpha would leave them out of step; setColorAndAlpha writes them together.
    double multiplier = mPremultipliedAlpha ? mRawData[o + 3] : 1.0;
    mRawData[o] = ((color >> 16) & 0xFF) / 255.0 * multiplier;
    mRawData[o + 1] = ((color >> 8) & 0xFF) / 255.0 * multiplier;
    mRawData[o + 2] = (color & 0xFF) / 255.0 * multiplier;
}

uint32_t VertexData::getColor(int32_t vertexID) const {
    size_t o = index(vertexID, COLOR_OFFSET);
    double divisor = mPremultipliedAlpha ? mRawData[o + 3] : 1.0;
    // With alpha 0 the colour cannot be worked out, so black is returned instead of dividing by
    // zero.
    if (divisor == 0) return 0;
    // Reverses setColorAndAlpha: a stored 0.251 at alpha 0.5 gives 0.251 / 0.5 · 255, close enough
    // to 128 for colorByte to snap to it.
    int32_t red = colorByte(mRawData[o] / divisor * 255.0);
    int32_t green = colorByte(mRawData[o + 1] / divisor * 255.0);
    int32_t blue = colorByte(mRawData[o + 2] / divisor * 255.0);
    return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue);
}

void VertexData::setAlpha(int32_t vertexID, double alpha) {
    if (mPremultipliedAlpha) {
        // The colour is read with the old alpha divided out and then stored with the new one. This
        // path limits alpha to 0.001-1, while the other branch stores it unchanged.
        setColorAndAlpha(vertexID, getColor(vertexID), alpha);
    } else {
        mRawData[index(vertexID, COLOR_OFFSET + 3)] = alpha;
    }
}

double VertexData::getAlpha(int32_t vertexID) const { return mRawData[index(vertexID, COLOR_OFFSET + 3)]; }

void VertexData::setTexCoords(int32_t vertexID, double u, double v) {
    size_t o = index(vertexID, TEXCOORD_OFFSET);
    mRawData[o] = u;
    mRawData[o + 1] = v;
}

void VertexData::getTexCoords(int32_t vertexID, runtime::Point& texCoords) const {
    size_t o = index(vertexID, TEXCOORD_OFFSET);
    texCoords.x = mRawData[o];
    texCoords.y = mRawData[o + 1];
}

void VertexData::translateVertex(int32_t vertexID, double deltaX, double deltaY) {
    size_t o = index(vertexID, POSITION_OFFSET);
    mRawData[o] += deltaX;
    mRawData[o + 1] += deltaY;
}

void VertexData::transformVertex(int32_t vertexID, const runtime::Matrix& matrix, int32_t numVertices) {
    // A count of zero or less returns before the range check, so it never throws, even for a bad
    // vertexID.
    if (numVertices <= 0) return;
    checkSpan(vertexID, numVertices);
    size_t o = static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX;
    for (int32_t i = 0; i < numVertices; ++i, o += ELEMENTS_PER_VERTEX) {
        double x = mRawData[o], y = mRawData[o + 1];
        mRawData[o] = matrix.a * x + matrix.c * y + matrix.tx;
        mRawData[o + 1] = matrix.b * x + matrix.d * y + matrix.ty;
    }
}

void VertexData::setUniformColor(uint32_t color) {
    for (int32_t i = 0; i < mNumVertices; ++i) setColor(i, color);
}

void VertexData::setUniformAlpha(double alpha) {
    for (int32_t i = 0; i < mNumVertices; ++i) setAlpha(i, alpha);
}

void VertexData::scaleAlpha(int32_t vertexID, double factor, int32_t numVertices) {
    // Returning early also spares the premultiplied colours a pass through bytes and the alpha
    // limits; vertexID is not checked in this case.
    if (factor == 1.0) return;
    numVertices = normalizedCount(vertexID, numVertices);
    if (mPremultipliedAlpha) {
        // Goes through setAlpha so that the colours follow the alpha. A factor of 0 therefore
        // leaves alpha at 0.001 here, but at 0 in the other branch.
        for (int32_t i = vertexID; i < vertexID + numVertices; ++i) setAlpha(i, getAlpha(i) * factor);
    } else {
        for (int32_t i = vertexID; i < vertexID + numVertices; ++i)
            mRawData[static_cast<size_t>(i) * ELEMENTS_PER_VERTEX + COLOR_OFFSET + 3] *= factor;
    }
}

runtime::Rectangle VertexData::getBounds(const runtime::Matrix* transformationMatrix, int32_t vertexID,
                                         int32_t numVertices, runtime::Rectangle* resultRect) const {
    runtime::Rectangle bounds;
    numVertices = normalizedCount(vertexID, numVertices);
    if (numVertices == 0) {
        if (transformationMatrix) {
            // With no vertices, the result is a zero-sized rectangle at the place where the matrix
            // puts the origin.
            bounds.setTo(transformationMatrix->tx, transformationMatrix->ty, 0, 0);
        } else {
            bounds.setEmpty();
        }
    } else {
        // The limits start inverted so that the first vertex replaces them. -DBL_MAX is needed
        // because DBL_MIN is the smallest positive normal value, not the most negative one.
        double minX = DBL_MAX, maxX = -DBL_MAX, minY = DBL_MAX, maxY = -DBL_MAX;
        size_t o = static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX + POSITION_OFFSET;
        for (int32_t i = 0; i < numVertices; ++i, o += ELEMENTS_PER_VERTEX) {
            double x = mRawData[o], y = mRawData[o + 1];
            if (transformationMatrix) {
                const runtime::Matrix& m = *transformationMatrix;
                // The new x waits in a temporary because the formula for y still needs the old
                // one.
                double tx = m.a * x + m.c * y + m.tx;
                y = m.b * x + m.d * y + m.ty;
                x = tx;
            }
            if (minX > x) minX = x;
            if (maxX < x) maxX = x;
            if (minY > y) minY = y;
            if (maxY < y) maxY = y;
        }
        bounds.setTo(minX, minY, maxX - minX, maxY - minY);
    }
    if (resultRect) *resultRect = bounds;
    return bounds;
}

std::string VertexData::toString() const {
    std::string result = "[VertexData \n";
    runtime::Point position, texCoords;
    char color[16];
    for (int32_t i = 0; i < mNumVertices; ++i) {
        getPosition(i, position);
        getTexCoords(i, texCoords);
        // The hex has no leading zeros, so pure blue prints as ff.
        std::snprintf(color, sizeof color, "%x", getColor(i));
        result += "  [Vertex " + std::to_string(i) + ": x=" + toFixed(position.x, 1) +
                  ", y=" + toFixed(position.y, 1) + ", rgb=" + color + ", a=" + toFixed(getAlpha(i), 2) +
                  ", u=" + toFixed(texCoords.x, 4) + ", v=" + toFixed(texCoords.y, 4) + "]";
        result += i == mNumVertices - 1 ? "\n" : ",\n";
    }
    result += "]";
    return result;
}

// True as soon as one colour or alpha element differs from exactly 1; an object without vertices
// is not tinted.
bool VertexData::tinted() const {
    for (int32_t i = 0; i < mNumVertices; ++i) {
        size_t o = static_cast<size_t>(i) * ELEMENTS_PER_VERTEX + COLOR_OFFSET;
        for (int e = 0; e < 4; ++e)
            if (mRawData[o + e] != 1.0) return true;
    }
    return false;
}

void VertexData::setPremultipliedAlpha(bool value, bool updateData) {
    // Past this line the old and new modes differ, so exactly one of divisor and multiplier below
    // is the alpha and the other is 1.
    if (value == mPremultipliedAlpha) return;
    if (updateData) {
        // Without updateData only the flag changes, and the stored numbers take on a new meaning.
        // With it, a straight 0.8 at alpha 0.5 becomes 0.4, and 0.4 goes back to 0.8.
        for (size_t o = COLOR_OFFSET; o < mSize; o += ELEMENTS_PER_VERTEX) {
            double alpha = mRawData[o + 3];
            double divisor = mPremultipliedAlpha ? alpha : 1.0;
            double multiplier = value ? alpha : 1.0;
            // At alpha 0 the straight colour cannot be recovered, so the stored values stay as
            // they are.
            if (divisor == 0) continue;
            mRawData[o] = mRawData[o] / divisor * multiplier;
            mRawData[o + 1] = mRawData[o + 1] / divisor * multiplier;
            mRawData[o + 2] = mRawData[o + 2] / divisor * multiplier;
        }
    }
    // Set last, since the loop reads the old flag to choose its divisor.
    mPremultipliedAlpha = value;
}

}  // namespace engine::utils
