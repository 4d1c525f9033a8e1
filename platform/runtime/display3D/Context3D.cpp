/*
 * Validates each call of the rendering interface, keeps the current state and passes the work on
 * to backend functions. When frames are retained, clears and draws on the back buffer are recorded
 * instead of drawn. present then compares the record with that of the last frame and redraws only
 * the boxes that differ. Content stamps on programs, buffers and textures show whether a resource
 * changed between two frames. Changing a resource that a waiting draw uses first forces the
 * recorded commands out. Work on a texture target goes to the backend at once.
 */
#include "platform/runtime/display3D/Context3D.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstring>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display3D/Context3DConstants.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/textures/RectangleTexture.h"
#include "platform/runtime/display3D/ShaderBytecode.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"

namespace runtime {

namespace {

// Maps a name to its interned constant, so state holds no strings of its own.
const char* lookup(std::string_view name, std::initializer_list<const char*> names) {
    // The result points to the constant and not into the caller's text, so it stays valid after
    // the call. changedRegion relies on this too: it compares these names by address.
    for (const char* n : names) {
        if (name == n) return n;
    }
    return nullptr;
}

const char* blendFactor(std::string_view name) {
    using F = Context3DBlendFactor;
    const char* f = lookup(name, {F::DESTINATION_ALPHA, F::DESTINATION_COLOR, F::ONE, F::ONE_MINUS_DESTINATION_ALPHA,
                                  F::ONE_MINUS_DESTINATION_COLOR, F::ONE_MINUS_SOURCE_ALPHA,
                                  F::ONE_MINUS_SOURCE_COLOR, F::SOURCE_ALPHA, F::SOURCE_COLOR, F::ZERO});
    if (!f) throw ArgumentError("Invalid blend factor \"" + std::string(name) + "\"", 2008);
    return f;
}

bool isVertexProgramType(std::string_view type) {
    if (type == Context3DProgramType::VERTEX) return true;
    if (type == Context3DProgramType::FRAGMENT) return false;
    throw ArgumentError("Program type must be \"vertex\" or \"fragment\", not \"" + std::string(type) + "\"", 2008);
}

bool isDynamicUsage(const std::string& usage) {
    if (usage == Context3DBufferUsage::STATIC_DRAW) return false;
    if (usage == Context3DBufferUsage::DYNAMIC_DRAW) return true;
    throw ArgumentError("Invalid buffer usage \"" + usage + "\"", 2008);
}

// Rectangle textures take the uncompressed formats only; createTexture also accepts the two
// compressed ones.
void checkTextureFormat(const std::string& format, bool rectangle) {
    using T = Context3DTextureFormat;
    bool plain = format == T::BGRA || format == T::BGR_PACKED || format == "bgraPacked4444";
    bool compressed = format == T::COMPRESSED || format == T::COMPRESSED_ALPHA;
    if (plain || (compressed && !rectangle)) return;
    throw ArgumentError("Invalid texture format \"" + format + "\"" +
                            (compressed ? " for a rectangle texture" : ""),
                        2008);
}

bool isCompressedFormat(const std::string& format) {
    return format == Context3DTextureFormat::COMPRESSED || format == Context3DTextureFormat::COMPRESSED_ALPHA;
}

// A power of two has a single bit set, so clearing the lowest one leaves 0: 64 & 63 is 0, while 96
// & 95 is 64. Zero and negative values are refused first.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

namespace detail {
uint32_t nextResourceId() {
    static uint32_t next = 0;
    return ++next;
}
void throwDisposed(const char* what) {
    throw Error(std::string(what) + ": the object was disposed by an earlier call of dispose() on it", 3694);
}
namespace {
// Stamps start at 1, which leaves 0 free to mean that there is none; coverage and changedRegion
// use it that way.
uint64_t nextStamp() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace
ContentStamp::ContentStamp() : stamp(nextStamp()) {}
// To be called before the contents are overwritten. A resource marked with the serial of the
// waiting frame is used by a recorded draw, and that draw must still see the old contents, so the
// frame is drawn first. The new stamp then makes later comparisons see a different resource even
// though the object is the same.
void contentsChange(ContextLink& link, ContentStamp& contents) {
    if (link.context && link.pendingFrame != 0 && contents.pendingFrame == link.pendingFrame)
        link.context->drawPending();
    contents.stamp = nextStamp();
}
}  // namespace detail

Context3D::Context3D(std::string profile)
    : mLink(std::make_shared<detail::ContextLink>()),
      mProfile(std::move(profile)),
      mSourceFactor(Context3DBlendFactor::ONE),
      mDestinationFactor(Context3DBlendFactor::ZERO),
      mDepthCompare(Context3DCompareMode::LESS),
      mCulling(Context3DTriangleFace::NONE) {
    // The link is a shared object of its own, so it can outlive the context. Its pointer is set to
    // null on disposal and destruction, and contentsChange tests it before use.
    mLink->context = this;
}

Context3D::~Context3D() { mLink->context = nullptr; }

void Context3D::setExtensions(const std::vector<std::string>& extensions) {
    auto has = [&](std::string_view name) {
        for (const std::string& e : extensions)
            if (e == name) return true;
        return false;
    };
    auto bit = [](TextureEncoding e) { return 1u << static_cast<int>(e); };
    // The two ETC encodings are set whatever the list says; only the DXT ones depend on
    // extensions. Plain assignment drops the bits of an earlier call.
    mNativeEncodings = bit(TextureEncoding::ETC1) | bit(TextureEncoding::ETC2);
    bool s3tc = has("GL_EXT_texture_compression_s3tc");
    // The s3tc extension brings both DXT1 and DXT5, while the narrower names add one encoding
    // each.
    if (s3tc || has("GL_EXT_texture_compression_dxt1") || has("GL_ANGLE_texture_compression_dxt1"))
        mNativeEncodings |= bit(TextureEncoding::DXT1);
    if (s3tc || has("GL_ANGLE_texture_compression_dxt5")) mNativeEncodings |= bit(TextureEncoding::DXT5);
}

// Differs from dispose in that it notes no call and never asks the owner for a new context. After
// an earlier dispose the backend is not released a second time.
void Context3D::disposeOnDestruction() {
    mOwner = nullptr;
    forgetFrames();
    if (!mDisposed) {
        mDisposed = true;
        mLink->context = nullptr;
        backendDispose();
    }
}

void Context3D::checkLive() const {
    if (mDisposed) detail::throwDisposed("Context3D");
}

std::string Context3D::driverInfo() const { return mDisposed ? DISPOSED : backendDriverInfo(); }

void Context3D::configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil,
                                    bool wantsBestResolution) {
    checkLive();
    if (width < 1 || height < 1 || width > MAX_BACK_BUFFER_SIZE || height > MAX_BACK_BUFFER_SIZE) {
        throw ArgumentError("Back buffer size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is outside 1.." + std::to_string(MAX_BACK_BUFFER_SIZE),
                            3669);
    }
    if (antiAlias < 0) throw ArgumentError("Anti-aliasing level must not be negative", 2008);
    // The recorded commands were meant for the old buffer, so they are drawn before its size
    // changes. The last frame is then forgotten, because the pixels it describes belong to that
    // buffer.
    if (deferring()) drawPending();
    mLastFrameKnown = false;
    backendConfigureBackBuffer(width, height, enableDepthAndStencil);
    // The fields follow the backend call, so if that throws they still describe the old buffer.
    mBackBufferWidth = width;
    mBackBufferHeight = height;
    mDepthAndStencil = enableDepthAndStencil;
    noteCall(Call::ConfigureBackBuffer, width, height);
}

// Repeated calls do nothing. The recorded frames, the bindings and the link are released before
// the backend goes, and the owner hears of the loss last, when this object is already fully
// disposed. Only recreate = true leads to a new context.
void Context3D::dispose(bool recreate) {
    if (mDisposed) return;
    noteCall(Call::Dispose, recreate ? 1 : 0);
    forgetFrames();
    mDisposed = true;
    mLink->context = nullptr;
    mLink->textureBytes = 0;
    mLink->textures = mLink->vertexBuffers = mLink->indexBuffers = 0;
    mProgram.reset();
    mRenderTarget.reset();
    for (auto& b : mVertexBuffers) b = VertexBinding{};
    for (auto& t : mTextures) t.reset();
    backendDispose();
    if (recreate && mOwner) mOwner->contextLost(this);
}

void Context3D::clear(double red, double green, double blue, double alpha, double depth, uint32_t stencil,
                      uint32_t mask) {
    checkLive();
    if (!mRenderTarget && mBackBufferWidth == 0) throw Error("The back buffer is not configured", 3600);
    // Clamps to 0..1 and turns NaN into 0: -0.5 gives 0 and 1.7 gives 1.
    auto unit = [](double v) { return std::isnan(v) ? 0.0 : v < 0 ? 0.0 : v > 1 ? 1.0 : v; };
    // Only a clear of the back buffer can wait. It counts as covering the whole buffer, so a
    // changed clear colour leads to a full redraw.
    if (!mRenderTarget && deferring()) {
        FrameCommand& c = mFrame.emplace_back();
        c.clear = true;
        c.red = unit(red);
        c.green = unit(green);
        c.blue = unit(blue);
        c.alpha = unit(alpha);
        c.depth = unit(depth);
        c.stencil = stencil;
        c.mask = mask;
        c.covered = {0, 0, mBackBufferWidth, mBackBufferHeight};
    } else {
        backendClear(unit(red), unit(green), unit(blue), unit(alpha), unit(depth), stencil, mask);
    }
    noteCall(Call::Clear, static_cast<int>(mask));
}

void Context3D::setDepthTest(bool depthMask, std::string_view passCompareMode) {
    checkLive();
    using M = Context3DCompareMode;
    const char* mode = lookup(passCompareMode, {M::ALWAYS, M::EQUAL, M::GREATER, M::GREATER_EQUAL, M::LESS,
                                                M::LESS_EQUAL, M::NEVER, M::NOT_EQUAL});
    // The name is checked before either field is written, so a bad one leaves the depth state as
    // it was.
    if (!mode) throw ArgumentError("Invalid compare mode \"" + std::string(passCompareMode) + "\"", 2008);
    mDepthMask = depthMask;
    mDepthCompare = mode;
    noteCall(Call::DepthTest);
}

void Context3D::setCulling(std::string_view triangleFaceToCull) {
    checkLive();
    using F = Context3DTriangleFace;
    const char* face = lookup(triangleFaceToCull, {F::BACK, F::FRONT, F::FRONT_AND_BACK, F::NONE});
    if (!face) throw ArgumentError("Invalid triangle face \"" + std::string(triangleFaceToCull) + "\"", 2008);
    mCulling = face;
    noteCall(Call::Culling);
}

void Context3D::setBlendFactors(std::string_view sourceFactor, std::string_view destinationFactor) {
    checkLive();
    // Both names are resolved before either is stored; an invalid second factor therefore leaves
    // the old pair intact.
    const char* s = blendFactor(sourceFactor);
    const char* d = blendFactor(destinationFactor);
    mSourceFactor = s;
    mDestinationFactor = d;
    noteCall(Call::BlendFactors);
}

void Context3D::setRenderToBackBuffer() {
    checkLive();
    mRenderTarget.reset();
    noteCall(Call::RenderTarget);
}

void Context3D::setRenderToTexture(const std::shared_ptr<TextureBase>& texture, bool enableDepthAndStencil,
                                   int antiAlias, int surfaceSelector) {
    checkLive();
    if (!texture) throw ArgumentError("Parameter texture must be non-null", 2007);
    if (!texture->belongsTo(this)) {
        if (texture->isDisposed()) detail::throwDisposed("Texture");
        throw Error("The texture belongs to another context", 3700);
    }
    if (surfaceSelector != 0) throw ArgumentError("Surface selector must be 0", 2008);
    if (antiAlias < 0) throw ArgumentError("Anti-aliasing level must not be negative", 2008);
    // A texture that has no encoding yet becomes RGBA8 here, so that there is something to render
    // into.
    if (texture->encoding() == TextureEncoding::NONE) texture->useEncoding(TextureEncoding::RGBA8);
    // Recorded draws that sample this texture must run before it is rendered to. Those later draws
    // go to the backend at once and would otherwise overtake them.
    texture->contentsChange();
    mRenderTarget = texture;
    texture->markFilled(0);
    noteCall(Call::RenderTarget);
}

void Context3D::setScissorRectangle(const Rectangle* rectangle) {
    checkLive();
    if (rectangle) {
        if (!std::isfinite(rectangle->x) || !std::isfinite(rectangle->y) || !std::isfinite(rectangle->width) ||
            !std::isfinite(rectangle->height)) {
            throw ArgumentError("Scissor rectangle must have finite values", 2008);
        }
        // The rectangle is kept unrounded and unclipped; scissorBox fits it to whichever target is
        // current when it is asked.
        mScissor = *rectangle;
        mScissorEnabled = true;
    } else {
        mScissorEnabled = false;
    }
    noteCall(Call::Scissor);
}

int Context3D::targetWidth() const { return mRenderTarget ? mRenderTarget->width() : mBackBufferWidth; }
int Context3D::targetHeight() const { return mRenderTarget ? mRenderTarget->height() : mBackBufferHeight; }

// Rounds the two edges and not the width, so rectangles that share an edge leave neither gap nor
// overlap. With x = 0.4 and width = 10.2 the edges are 0 and 11, which makes 11 pixels. Edges are
// clamped to the target, and a negative extent becomes 0.
Context3D::ScissorBox Context3D::scissorBox() const {
    int tw = targetWidth(), th = targetHeight();
    auto edge = [](double v, int limit) {
        double r = std::round(v);
        return r < 0 ? 0 : r > limit ? limit : static_cast<int>(r);
    };
    int x0 = edge(mScissor.x, tw), x1 = edge(mScissor.x + mScissor.width, tw);
    int y0 = edge(mScissor.y, th), y1 = edge(mScissor.y + mScissor.height, th);
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

std::shared_ptr<Program3D> Context3D::createProgram() {
    checkLive();
    return backendCreateProgram();
}

void Context3D::setProgram(const std::shared_ptr<Program3D>& program) {
    checkLive();
    // A null program is accepted and simply unbinds; drawTriangles refuses to draw without one.
    if (program && !program->belongsTo(this)) {
        if (program->isDisposed()) detail::throwDisposed("Program3D");
        throw Error("The program belongs to another context", 3700);
    }
    mProgram = program;
    noteCall(Call::Program);
}

// A register holds four floats, so four registers from register 4 fill the floats 16 to 31. The
// range check comes before any write. The version counter of the set grows even when the new
// values equal the old ones.
void Context3D::setConstants(bool vertex, int firstRegister, const double* values, int numRegisters) {
    int limit = vertex ? MAX_VERTEX_CONSTANTS : MAX_FRAGMENT_CONSTANTS;
    if (firstRegister < 0 || numRegisters < 0 || firstRegister + numRegisters > limit) {
        throw RangeError("Constant registers " + std::to_string(firstRegister) + " to " +
                             std::to_string(firstRegister + numRegisters - 1) + " are outside the " +
                             std::to_string(limit) + (vertex ? " vertex" : " fragment") + " registers",
                         3670);
    }
    float* dst = (vertex ? mVertexConstants.data() : mFragmentConstants.data()) + 4 * firstRegister;
    for (int i = 0; i < 4 * numRegisters; ++i) dst[i] = static_cast<float>(values[i]);
    if (vertex) {
        ++mVertexConstantsVersion;
    } else {
        ++mFragmentConstantsVersion;
    }
    noteCall(vertex ? Call::VertexConstants : Call::FragmentConstants, firstRegister, numRegisters);
}

void Context3D::setProgramConstantsFromVector(std::string_view programType, int firstRegister,
                                              std::span<const double> data, int numRegisters) {
    checkLive();
    bool vertex = isVertexProgramType(programType);
    // With -1 the data decides the count: 12 values fill 3 registers, and 10 values are refused.
    // The cap keeps the cast to int in range for very long data.
    if (numRegisters == -1) {
        if (data.size() % 4 != 0) throw RangeError("Constants come in groups of four values", 3670);
        numRegisters = static_cast<int>(std::min<size_t>(data.size() / 4, 1024));
    }
    // An explicit count may be smaller than the data; the values beyond it are ignored.
    if (numRegisters < 0 || data.size() < 4 * static_cast<size_t>(numRegisters)) {
        throw RangeError("Constant data is shorter than " + std::to_string(numRegisters) + " registers", 3670);
    }
    setConstants(vertex, firstRegister, data.data(), numRegisters);
}

void Context3D::setProgramConstantsFromMatrix(std::string_view programType, int firstRegister,
                                              const Matrix3D& matrix, bool transposedMatrix) {
    checkLive();
    bool vertex = isVertexProgramType(programType);
    const auto& raw = matrix.rawData();
    double values[16];
    // Each register receives four values. Normally register 1 takes the raw values 4 to 7; with
    // transposedMatrix it takes 1, 5, 9 and 13.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) values[4 * r + c] = transposedMatrix ? raw[4 * c + r] : raw[4 * r + c];
    }
    setConstants(vertex, firstRegister, values, 4);
}

std::shared_ptr<VertexBuffer3D> Context3D::createVertexBuffer(int numVertices, int data32PerVertex,
                                                              const std::string& bufferUsage) {
    checkLive();
    bool dynamic = isDynamicUsage(bufferUsage);
    if (numVertices < 1 || numVertices > VertexBuffer3D::MAX_VERTICES) {
        throw ArgumentError("Vertex count " + std::to_string(numVertices) + " is outside 1.." +
                                std::to_string(VertexBuffer3D::MAX_VERTICES),
                            3670);
    }
    if (data32PerVertex < 1 || data32PerVertex > VertexBuffer3D::MAX_DATA32_PER_VERTEX) {
        throw ArgumentError("Values per vertex " + std::to_string(data32PerVertex) + " are outside 1.." +
                                std::to_string(VertexBuffer3D::MAX_DATA32_PER_VERTEX),
                            3670);
    }
    return backendCreateVertexBuffer(numVertices, data32PerVertex, dynamic);
}

std::shared_ptr<IndexBuffer3D> Context3D::createIndexBuffer(int numIndices, const std::string& bufferUsage) {
    checkLive();
    bool dynamic = isDynamicUsage(bufferUsage);
    if (numIndices < 1 || numIndices > IndexBuffer3D::MAX_INDICES) {
        throw ArgumentError("Index count " + std::to_string(numIndices) + " is outside 1.." +
                                std::to_string(IndexBuffer3D::MAX_INDICES),
                            3670);
    }
    return backendCreateIndexBuffer(numIndices, dynamic);
}

void Context3D::setVertexBufferAt(int index, const std::shared_ptr<VertexBuffer3D>& buffer, int bufferOffset,
                                  std::string_view format) {
    checkLive();
    if (index < 0 || index >= MAX_ATTRIBUTES) {
        throw RangeError("Attribute index " + std::to_string(index) + " is outside 0.." +
                             std::to_string(MAX_ATTRIBUTES - 1),
                         3670);
    }
    // A null buffer clears the slot, and offset and format are then not looked at.
    if (!buffer) {
        mVertexBuffers[index] = VertexBinding{};
        noteCall(Call::VertexBuffer, index);
        return;
    }
    if (!buffer->belongsTo(this)) {
        if (buffer->isDisposed()) detail::throwDisposed("VertexBuffer3D");
        throw Error("The vertex buffer belongs to another context", 3700);
    }
    int components = 0;
    if (format == "float1") components = 1;
    else if (format == "float2") components = 2;
    else if (format == "float3") components = 3;
    else if (format == "float4") components = 4;
    else throw ArgumentError("Invalid vertex buffer format \"" + std::string(format) + "\"", 2008);
    // Offsets count values, not bytes. In a vertex of 8 values a float3 fits at offset 5 (5 + 3 =
    // 8) but not at 6.
    if (bufferOffset < 0 || bufferOffset + components > buffer->data32PerVertex()) {
        throw RangeError("Attribute " + std::to_string(index) + ": " + std::string(format) + " at offset " +
                             std::to_string(bufferOffset) + " does not fit a vertex of " +
                             std::to_string(buffer->data32PerVertex()) + " values",
                         3670);
    }
    mVertexBuffers[index] = VertexBinding{buffer, bufferOffset, components};
    noteCall(Call::VertexBuffer, index);
}

void Context3D::setTextureAt(int sampler, const std::shared_ptr<TextureBase>& texture) {
    checkLive();
    if (sampler < 0 || sampler >= MAX_SAMPLERS) {
        throw RangeError("Sampler " + std::to_string(sampler) + " is outside 0.." + std::to_string(MAX_SAMPLERS - 1),
                         3670);
    }
    if (texture && !texture->belongsTo(this)) {
        if (texture->isDisposed()) detail::throwDisposed("Texture");
        throw Error("The texture belongs to another context", 3700);
    }
    mTextures[sampler] = texture;
    noteCall(Call::Texture, sampler);
}

// Checks everything the draw will read before it reaches the backend or the record. Bound objects
// are tested again here, because they may have been disposed since they were set. The checks also
// let recordDraw use the program, buffers and textures without testing them.
void Context3D::drawTriangles(const std::shared_ptr<IndexBuffer3D>& indexBuffer, int firstIndex, int numTriangles) {
    checkLive();
    if (!indexBuffer) throw ArgumentError("Parameter indexBuffer must be non-null", 2007);
    if (!indexBuffer->belongsTo(this)) {
        if (indexBuffer->isDisposed()) detail::throwDisposed("IndexBuffer3D");
        throw Error("The index buffer belongs to another context", 3700);
    }
    if (!mProgram) throw Error("No program is set", 3693);
    if (!mProgram->belongsTo(this)) detail::throwDisposed("Program3D");
    if (!mProgram->isUploaded()) throw Error("The program has not been uploaded", 3693);
    if (!mRenderTarget && mBackBufferWidth == 0) throw Error("The back buffer is not configured", 3600);
    if (mRenderTarget && mRenderTarget->isDisposed()) detail::throwDisposed("Texture");

    int count = indexBuffer->numIndices();
    if (firstIndex < 0 || firstIndex > count) {
        throw RangeError("First index " + std::to_string(firstIndex) + " is outside the " + std::to_string(count) +
                             " indices",
                         3670);
    }
    // With -1 all whole triangles from firstIndex on are drawn: 10 indices from index 2 leave 8,
    // which makes 2 triangles, and the last two indices go unused.
    if (numTriangles == -1) numTriangles = (count - firstIndex) / 3;
    // Computed in 64 bits, since three times a large triangle count could overflow an int.
    if (numTriangles < 0 || static_cast<int64_t>(firstIndex) + 3 * static_cast<int64_t>(numTriangles) > count) {
        throw RangeError(std::to_string(numTriangles) + " triangles from index " + std::to_string(firstIndex) +
                             " reach past the " + std::to_string(count) + " indices",
                         3670);
    }

    const shader::Program& vp = *mProgram->vertexProgram();
    const shader::Program& fp = *mProgram->fragmentProgram();
    // Starts one above the largest possible buffer, so the value still standing after the loop
    // means that no attribute is read and there is no vertex limit to check. Otherwise the
    // smallest bound buffer sets the limit.
    int vertices = VertexBuffer3D::MAX_VERTICES + 1;
    for (int i = 0; i < MAX_ATTRIBUTES; ++i) {
        if (!(vp.attributesRead & (1 << i))) continue;
        const VertexBinding& b = mVertexBuffers[i];
        if (!b.buffer) throw Error("The program reads va" + std::to_string(i) + ", which has no vertex buffer", 3694);
        if (b.buffer->isDisposed()) detail::throwDisposed("VertexBuffer3D");
        vertices = std::min(vertices, b.buffer->numVertices());
    }
    if (numTriangles > 0 && vertices <= VertexBuffer3D::MAX_VERTICES) {
        int end = firstIndex + 3 * numTriangles;
        // This maximum covers all indices from the start of the buffer up to end, so it may come
        // from an index before firstIndex. Only when it looks too large is the exact range
        // examined, which spares most draws that second look.
        int top = indexBuffer->maxIndexBefore(end);
        if (top >= vertices && firstIndex > 0) top = indexBuffer->maxIndex(firstIndex, 3 * numTriangles);
        if (top >= vertices) {
            throw RangeError("Index " + std::to_string(top) + " reaches past a vertex buffer of " +
                                 std::to_string(vertices) + " vertices",
                             3670);
        }
    }
    for (int i = 0; i < MAX_SAMPLERS; ++i) {
        if (!(fp.samplersUsed & (1 << i))) continue;
        const auto& t = mTextures[i];
        if (!t) throw Error("The program samples fs" + std::to_string(i) + ", which has no texture", 3694);
        if (t->isDisposed()) detail::throwDisposed("Texture");
        // Reading a texture while rendering into it gives undefined results in OpenGL, so the draw
        // is refused.
        if (t == mRenderTarget) {
            throw Error("fs" + std::to_string(i) + " samples the texture that is the current render target", 3605);
        }
    }
    if (mRenderTarget) {
        // Draws into a texture are made at once even when frames are retained, and drawsMade does
        // not count them.
        backendDraw(*indexBuffer, firstIndex, numTriangles);
    } else if (deferring()) {
        recordDraw(indexBuffer, firstIndex, numTriangles);
    } else {
        backendDraw(*indexBuffer, firstIndex, numTriangles);
        ++mCounts.drawsMade;
    }
    noteCall(Call::Draw, firstIndex, numTriangles);
}

std::shared_ptr<Texture> Context3D::createTexture(int width, int height, const std::string& format,
                                                  bool optimizeForRenderToTexture, int streamingLevels) {
    checkLive();
    checkTextureFormat(format, false);
    if (!isPowerOfTwo(width) || !isPowerOfTwo(height) || width > MAX_TEXTURE_SIZE || height > MAX_TEXTURE_SIZE) {
        throw ArgumentError("Texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                " must be powers of two up to " + std::to_string(MAX_TEXTURE_SIZE),
                            3683);
    }
    if (streamingLevels < 0) throw ArgumentError("Streaming levels must not be negative", 2008);
    // Counts the levels of the full mip chain down to 1x1. For 8x2 the sizes are 8x2, 4x1, 2x1 and
    // 1x1, so levels ends at 4.
    int levels = 1;
    while ((width >> levels) > 0 || (height >> levels) > 0) ++levels;
    auto texture = backendCreateTexture(width, height, format, optimizeForRenderToTexture, levels);
    // Uncompressed textures get their encoding now; for a compressed format it stays open at this
    // point.
    if (!isCompressedFormat(format)) texture->useEncoding(TextureEncoding::RGBA8);
    return texture;
}

std::shared_ptr<RectangleTexture> Context3D::createRectangleTexture(int width, int height, const std::string& format,
                                                                    bool optimizeForRenderToTexture) {
    checkLive();
    checkTextureFormat(format, true);
    if (width < 1 || height < 1 || width > MAX_TEXTURE_SIZE || height > MAX_TEXTURE_SIZE) {
        throw ArgumentError("Rectangle texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is outside 1.." + std::to_string(MAX_TEXTURE_SIZE),
                            3683);
    }
    auto texture = backendCreateRectangleTexture(width, height, format, optimizeForRenderToTexture);
    texture->useEncoding(TextureEncoding::RGBA8);
    return texture;
}

void Context3D::present() {
    checkLive();
    if (mBackBufferWidth == 0) throw Error("The back buffer is not configured", 3600);
    // Recorded commands have to reach the back buffer before the backend shows it.
    finishFrame();
    backendPresent();
    noteCall(Call::Present);
}

void Context3D::drawToPixels(uint32_t* pixels, int width, int height) {
    checkLive();
    if (!pixels || width < 1 || height < 1) throw ArgumentError("Invalid destination pixels", 2007);
    if (mBackBufferWidth == 0) throw Error("The back buffer is not configured", 3600);
    // The pixels read back must include the commands recorded so far, so those are drawn first.
    if (deferring()) drawPending();
    backendReadPixels(pixels, width, height);
    noteCall(Call::DrawToPixels, width, height);
}

void Context3D::drawToBitmapData(BitmapData& destination) {
    drawToPixels(destination.data(), destination.width(), destination.height());
}

// Kept frames.

void Context3D::setRetainsFrames(bool on) {
    if (on == mLink->retainsFrames) return;
    if (!on) {
        // Commands still waiting are drawn before the records are dropped, or the part of the
        // frame recorded so far would be lost.
        if (deferring()) drawPending();
        forgetFrames();
        mLink->retainsFrames = false;
        return;
    }
    mLink->retainsFrames = true;
    // Nothing is known yet about what the back buffer holds, so the first retained frame is drawn
    // whole. The new serial marks the resources that its draws will use.
    mLastFrameKnown = false;
    mLink->pendingFrame = ++mFrameSerial;
}

void Context3D::forgetFrames() {
    mFrame.clear();
    mLastFrame.clear();
    mLastFrameKnown = false;
    mLink->pendingFrame = 0;
}

// Copies all the state a draw depends on, since the caller may change it before the frame is
// replayed. The stamps record which contents each resource had. Setting pendingFrame on the
// resource makes contentsChange draw the frame before those contents are replaced.
void Context3D::recordDraw(const std::shared_ptr<IndexBuffer3D>& indexBuffer, int firstIndex, int numTriangles) {
    const uint64_t frame = mLink->pendingFrame;
    const shader::Program& vp = *mProgram->vertexProgram();
    const shader::Program& fp = *mProgram->fragmentProgram();
    FrameCommand& c = mFrame.emplace_back();
    c.program = mProgram;
    c.programStamp = mProgram->contents().stamp;
    mProgram->contents().pendingFrame = frame;
    c.sourceFactor = mSourceFactor;
    c.destinationFactor = mDestinationFactor;
    c.depthMask = mDepthMask;
    c.depthCompare = mDepthCompare;
    c.culling = mCulling;
    c.scissorEnabled = mScissorEnabled;
    c.scissor = mScissor;
    c.indexBuffer = indexBuffer;
    c.indexStamp = indexBuffer->contents().stamp;
    indexBuffer->contents().pendingFrame = frame;
    c.firstIndex = firstIndex;
    c.numTriangles = numTriangles;
    // Only attributes the program reads are recorded, and likewise only samplers it uses. A
    // leftover binding in another slot then cannot make two equal draws look different.
    for (int i = 0; i < MAX_ATTRIBUTES; ++i) {
        if (!(vp.attributesRead & (1 << i))) continue;
        c.vertexBuffers[i] = mVertexBuffers[i];
        c.vertexStamps[i] = mVertexBuffers[i].buffer->contents().stamp;
        mVertexBuffers[i].buffer->contents().pendingFrame = frame;
    }
    for (int i = 0; i < MAX_SAMPLERS; ++i) {
        if (!(fp.samplersUsed & (1 << i))) continue;
        c.textures[i] = mTextures[i];
        c.textureStamps[i] = mTextures[i]->contents().stamp;
        mTextures[i]->contents().pendingFrame = frame;
    }
    c.vertexRegisters = vp.constantsUsed;
    c.fragmentRegisters = fp.constantsUsed;
    // Copies just the leading registers the program uses; for 4 registers that is 16 floats.
    // replay and the comparison stop at the same count, so values beyond it are never looked at.
    std::memcpy(c.vertexConstants.data(), mVertexConstants.data(), sizeof(float) * 4 * c.vertexRegisters);
    std::memcpy(c.fragmentConstants.data(), mFragmentConstants.data(), sizeof(float) * 4 * c.fragmentRegisters);
    coverage(c);
}

namespace {

// Bounds in back-buffer pixels of positions put through an m44 by four constant rows.
class Projection {
public:
    Projection(const float* matrix, int width, int height) : m(matrix), w(width), h(height) {}
    void add(const float* p, int components) {
        // Components the buffer lacks are filled in as 0, 0, 0, 1, as OpenGL does: a float2
        // position (3, 5) becomes (3, 5, 0, 1).
        double in[4] = {p[0], components > 1 ? p[1] : 0.0, components > 2 ? p[2] : 0.0, components > 3 ? p[3] : 1.0};
        double out[4];
        for (int row = 0; row < 4; ++row) {
            const float* r = m + 4 * row;
            out[row] = in[0] * r[0] + in[1] * r[1] + in[2] * r[2] + in[3] * r[3];
        }
        // Behind the eye the projection is unbounded.
        if (!(out[3] > 1e-9) || !std::isfinite(out[0]) || !std::isfinite(out[1])) bounded = false;
        double x = (out[0] / out[3] + 1) * 0.5 * w;
        // Clip space points up and pixel rows count down, so y is turned over. In a buffer 600
        // high, y = 1 lands on row 0 and y = -1 on row 600.
        double y = (1 - out[1] / out[3]) * 0.5 * h;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        any = true;
    }
    bool bounded = true;
    bool any = false;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;

private:
    const float* m;
    int w, h;
};

}  // namespace

// Returns the instruction that yields the position if coverage can repeat it on the CPU, else
// null. A second write to the output, a mask, a swizzle or a matrix outside the recorded registers
// rules that out. The vertex buffer must also still have its values in memory.
const shader::Instruction* Context3D::knownPosition(const FrameCommand& c) {
    // The position must be one m44 of an attribute by four constant registers.
    const shader::Program& vp = *c.program->vertexProgram();
    const shader::Instruction* position = nullptr;
    for (const shader::Instruction& ins : vp.code) {
        if (ins.dest.type != shader::REG_OUTPUT) continue;
        if (position) return nullptr;
        position = &ins;
    }
    if (!position || position->opcode != shader::OP_M44 || position->dest.mask != shader::MASK_XYZW ||
        position->a.type != shader::REG_ATTRIBUTE || position->a.swizzle != shader::SWIZZLE_XYZW ||
        position->b.type != shader::REG_CONSTANT || position->b.swizzle != shader::SWIZZLE_XYZW ||
        position->b.index + 4 > c.vertexRegisters)
        return nullptr;
    const VertexBinding& binding = c.vertexBuffers[position->a.index];
    if (!binding.buffer || !binding.buffer->keptValues()) return nullptr;
    return position;
}

// Works out which pixels a recorded draw may touch. Too large a box only costs time, but one that
// is too small would leave stale pixels on the screen, so each doubtful case falls back to the
// whole limit.
void Context3D::coverage(FrameCommand& c) const {
    const int width = mBackBufferWidth, height = mBackBufferHeight;
    Box limit{0, 0, width, height};
    if (c.scissorEnabled) {
        ScissorBox s = scissorBox();
        limit = {s.x, s.y, s.x + s.width, s.y + s.height};
    }
    c.covered = {};
    // Zero says that changedCovered holds nothing usable; it is overwritten only at the very end,
    // once those boxes are complete.
    c.changedFrom = 0;
    // No triangles or an empty scissor box means that no pixel can change, so the covered box
    // stays empty.
    if (c.numTriangles <= 0 || limit.empty()) return;
    const shader::Instruction* position = knownPosition(c);
    if (!position) {
        c.covered = limit;
        return;
    }
    const VertexBinding& binding = c.vertexBuffers[position->a.index];
    const VertexBuffer3D& buffer = *binding.buffer;
    const float* values = buffer.keptValues();
    const float* m = c.vertexConstants.data() + 4 * position->b.index;
    const int stride = buffer.data32PerVertex();
    const int count = 3 * c.numTriangles;
    // A pixel of margin around what the triangles may touch.
    auto boxOf = [&](const Projection& p) -> Box {
        if (!p.bounded) return limit;
        if (!p.any) return {};
        // Values outside the limit are replaced by it, the others widened by a pixel: a left edge
        // of 10.3 becomes 9 and a right edge of 20.2 becomes 22. The result is then cut to the
        // limit.
        auto lowEdge = [](double v, int lo) { return v < lo ? lo : static_cast<int>(std::floor(v)) - 1; };
        auto highEdge = [](double v, int hi) { return v > hi ? hi : static_cast<int>(std::ceil(v)) + 1; };
        Box box{std::max(limit.x0, lowEdge(p.minX, limit.x0)), std::max(limit.y0, lowEdge(p.minY, limit.y0)),
                std::min(limit.x1, highEdge(p.maxX, limit.x1)), std::min(limit.y1, highEdge(p.maxY, limit.y1))};
        return box.empty() ? Box{} : box;
    };

    Projection all(m, width, height);
    // From the start of the buffer every vertex up to the highest index is projected once, instead
    // of once for each index that uses it. A vertex no triangle uses may enlarge the box, which is
    // harmless.
    if (c.firstIndex == 0) {
        const int high = c.indexBuffer->maxIndexBefore(count);
        for (int v = 0; v <= high; ++v)
            all.add(values + static_cast<size_t>(v) * stride + binding.offset, binding.components);
    } else {
        const std::vector<uint16_t>& indices = c.indexBuffer->indices();
        for (int i = c.firstIndex; i < c.firstIndex + count; ++i)
            all.add(values + static_cast<size_t>(indices[i]) * stride + binding.offset, binding.components);
    }
    c.covered = boxOf(all);

    // After an upload that changed some vertices: the triangles that use them, where
    // they were and where they are, are all that the change may have touched.
    const VertexBuffer3D::Change& change = buffer.lastChange();
    // The kept change is of use only if it led to exactly the contents this draw recorded. A first
    // stamp of 0 means that there is no earlier state to compare with.
    if (change.to != c.vertexStamps[position->a.index] || change.from == 0) return;
    // The earlier values begin at the first vertex of the upload. If that was vertex 8, the old
    // values of vertex 10 are found at 2 * stride.
    const float* previous = buffer.previousValues();
    const std::vector<uint16_t>& indices = c.indexBuffer->indices();
    // A vertex in the upload's range that kept its values changes nothing: two quads
    // changed at either end of a batch are two small boxes, not the batch between.
    auto changed = [&](int v) {
        return v >= change.first && v <= change.last &&
               std::memcmp(values + static_cast<size_t>(v) * stride,
                           previous + static_cast<size_t>(v - change.first) * stride, sizeof(float) * stride) != 0;
    };
    c.changedCovered = {};
    for (int t = c.firstIndex; t < c.firstIndex + count; t += 3) {
        const int a = indices[t], b = indices[t + 1], d = indices[t + 2];
        const bool ca = changed(a), cb = changed(b), cd = changed(d);
        // A triangle with three unchanged corners looks as it did before, so it adds nothing.
        if (!ca && !cb && !cd) continue;
        Projection moved(m, width, height);
        const std::pair<int, bool> corners[] = {{a, ca}, {b, cb}, {d, cd}};
        for (const auto& [v, differs] : corners) {
            // All three corners count where they are now, and the changed ones also where they
            // were. One box thus covers both what must be erased and what must be drawn.
            moved.add(values + static_cast<size_t>(v) * stride + binding.offset, binding.components);
            if (differs)
                moved.add(previous + static_cast<size_t>(v - change.first) * stride + binding.offset,
                          binding.components);
        }
        c.changedCovered.add(boxOf(moved));
    }
    c.changedFrom = change.from;
}

namespace {

template <class A>
bool sameRegisters(const A& a, const A& b, int registers) {
    // Compares bytes, not numbers: 0 and -0 count as different, which at worst causes a redraw
    // that was not needed.
    return std::memcmp(a.data(), b.data(), sizeof(float) * 4 * registers) == 0;
}

}  // namespace

// Keeps a small list of boxes that do not touch each other. Every pixel of an added box stays
// covered, though merging may add pixels that lie in neither box.
void Context3D::Region::add(const Box& box) {
    if (box.empty()) return;
    auto merged = [](const Box& a, const Box& b) {
        return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    auto area = [](const Box& b) { return static_cast<int64_t>(b.x1 - b.x0) * (b.y1 - b.y0); };
    // Boxes that share only an edge also count as touching: 0..10 and 10..20 in the same rows
    // become 0..20.
    auto touch = [](const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; };
    Box next = box;
    // Boxes that touch become one, so no pixel is drawn twice where it need not be.
    for (int i = 0; i < count;) {
        if (touch(boxes[i], next)) {
            next = merged(boxes[i], next);
            boxes[i] = boxes[--count];
            // The merged box is larger and may now touch boxes already passed, so the search
            // starts over. Each merge removes a box from the list, so this ends.
            i = 0;
        } else {
            ++i;
        }
    }
    if (count < MAX_REGIONS) {
        boxes[count++] = next;
        return;
    }
    // Full: into the box it grows least.
    int best = 0;
    int64_t growth = INT64_MAX;
    for (int i = 0; i < count; ++i) {
        // Growth is the extra area a merge would cost. A 10x10 box that becomes 20x10 grows by
        // 100.
        int64_t g = area(merged(boxes[i], next)) - area(boxes[i]);
        if (g < growth) {
            growth = g;
            best = i;
        }
    }
    Box grown = merged(boxes[best], next);
    // Taking the chosen box out frees a slot, so the nested call can always store its result. It
    // goes through add again because the grown box may touch others.
    boxes[best] = boxes[--count];
    add(grown);
}

Context3D::Box Context3D::Region::bounds() const {
    if (count == 0) return {};
    Box b = boxes[0];
    for (int i = 1; i < count; ++i)
        b = {std::min(b.x0, boxes[i].x0), std::min(b.y0, boxes[i].y0), std::max(b.x1, boxes[i].x1),
             std::max(b.y1, boxes[i].y1)};
    return b;
}

// Compares the two frames command by command at equal positions. An inserted command shifts all
// that follow: with A, B, C before and A, X, B, C now, the boxes of X, B and C are all added,
// although B and C did not change. An empty result means that the back buffer already shows this
// frame.
Context3D::Region Context3D::changedRegion() const {
    // `vertices`: whether the position buffers' stamps count (false: only the rest).
    auto same = [](const FrameCommand& a, const FrameCommand& b, bool vertices) {
        if (a.clear != b.clear) return false;
        if (a.clear) {
            return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha &&
                   a.depth == b.depth && a.stencil == b.stencil && a.mask == b.mask;
        }
        if (a.program != b.program || a.programStamp != b.programStamp || a.sourceFactor != b.sourceFactor ||
            a.destinationFactor != b.destinationFactor || a.depthMask != b.depthMask ||
            a.depthCompare != b.depthCompare || a.culling != b.culling || a.scissorEnabled != b.scissorEnabled ||
            a.indexBuffer != b.indexBuffer || a.indexStamp != b.indexStamp || a.firstIndex != b.firstIndex ||
            a.numTriangles != b.numTriangles || a.vertexRegisters != b.vertexRegisters ||
            a.fragmentRegisters != b.fragmentRegisters)
            return false;
        if (a.scissorEnabled && !(a.scissor.x == b.scissor.x && a.scissor.y == b.scissor.y &&
                                  a.scissor.width == b.scissor.width && a.scissor.height == b.scissor.height))
            return false;
        for (int i = 0; i < MAX_ATTRIBUTES; ++i) {
            const VertexBinding& x = a.vertexBuffers[i];
            const VertexBinding& y = b.vertexBuffers[i];
            if (x.buffer != y.buffer || x.offset != y.offset || x.components != y.components) return false;
            // Apart from the stamps, the position's buffer may differ only by its last upload.
            if (a.vertexStamps[i] != b.vertexStamps[i] &&
                (vertices || a.changedFrom != b.vertexStamps[i] ||
                 x.buffer != a.vertexBuffers[knownPosition(a)->a.index].buffer))
                return false;
        }
        for (int i = 0; i < MAX_SAMPLERS; ++i) {
            if (a.textures[i] != b.textures[i] || a.textureStamps[i] != b.textureStamps[i]) return false;
        }
        // Constants are compared last, after the register counts were found equal, so both sides
        // hold the same number of valid floats.
        return sameRegisters(a.vertexConstants, b.vertexConstants, a.vertexRegisters) &&
               sameRegisters(a.fragmentConstants, b.fragmentConstants, a.fragmentRegisters);
    };
    Region region;
    size_t n = std::max(mFrame.size(), mLastFrame.size());
    for (size_t i = 0; i < n; ++i) {
        // A command that only the last frame had leaves its pixels behind, so its area must be
        // drawn again without it.
        if (i >= mFrame.size()) {
            region.add(mLastFrame[i].covered);
        } else if (i >= mLastFrame.size()) {
            region.add(mFrame[i].covered);
        } else if (!same(mFrame[i], mLastFrame[i], true)) {
            // If nothing but the position buffer's last upload differs, the boxes around its
            // changed triangles are enough. An upload that repeated the same values has no such
            // box and adds nothing.
            if (mFrame[i].changedFrom != 0 && same(mFrame[i], mLastFrame[i], false)) {
                for (int b = 0; b < mFrame[i].changedCovered.count; ++b) region.add(mFrame[i].changedCovered.boxes[b]);
            } else {
                // Both boxes are needed: the new one to draw in and the old one to erase what was
                // there. For a sprite that moved far they usually stay two separate boxes.
                region.add(mFrame[i].covered);
                region.add(mLastFrame[i].covered);
            }
        }
    }
    return region;
}

// Runs the recorded commands through the backend, on the whole buffer or limited to one box. The
// backend draws from the context's current state, so each command is loaded into the members
// first. The caller's state is saved before and put back after, also when the backend throws.
void Context3D::replay(const Box* region) {
    // The state as the caller left it comes back after the replay.
    std::shared_ptr<Program3D> program = mProgram;
    const char* sourceFactor = mSourceFactor;
    const char* destinationFactor = mDestinationFactor;
    bool depthMask = mDepthMask;
    const char* depthCompare = mDepthCompare;
    const char* culling = mCulling;
    bool scissorEnabled = mScissorEnabled;
    Rectangle scissor = mScissor;
    std::shared_ptr<TextureBase> target = std::move(mRenderTarget);
    std::array<VertexBinding, MAX_ATTRIBUTES> vertexBuffers = mVertexBuffers;
    std::array<std::shared_ptr<TextureBase>, MAX_SAMPLERS> textures = mTextures;
    std::array<float, 4 * MAX_VERTEX_CONSTANTS> vertexConstants = mVertexConstants;
    std::array<float, 4 * MAX_FRAGMENT_CONSTANTS> fragmentConstants = mFragmentConstants;
    // Recorded commands belong to the back buffer. With the target cleared, scissorBox also
    // measures against the back buffer.
    mRenderTarget.reset();
    auto restore = [&] {
        mProgram = std::move(program);
        mSourceFactor = sourceFactor;
        mDestinationFactor = destinationFactor;
        mDepthMask = depthMask;
        mDepthCompare = depthCompare;
        mCulling = culling;
        mScissorEnabled = scissorEnabled;
        mScissor = scissor;
        mRenderTarget = std::move(target);
        mVertexBuffers = std::move(vertexBuffers);
        mTextures = std::move(textures);
        mVertexConstants = vertexConstants;
        mFragmentConstants = fragmentConstants;
        // The constants were overwritten during the replay, so the counters move on once more to
        // mark the restored values as new.
        ++mVertexConstantsVersion;
        ++mFragmentConstantsVersion;
        mClearRegion = nullptr;
    };
    ScissorBox regionBox;
    // Boxes hold two corners, scissor boxes a corner and a size: 10, 20, 50, 60 becomes 10, 20,
    // 40, 40.
    if (region) regionBox = {region->x0, region->y0, region->x1 - region->x0, region->y1 - region->y0};
    try {
        for (const FrameCommand& c : mFrame) {
            if (c.clear) {
                // Points to a local variable, so it is reset right after the clear, and by restore
                // if the clear throws.
                mClearRegion = region ? &regionBox : nullptr;
                backendClear(c.red, c.green, c.blue, c.alpha, c.depth, c.stencil, c.mask);
                mClearRegion = nullptr;
                continue;
            }
            Box clip = region ? *region : Box{0, 0, mBackBufferWidth, mBackBufferHeight};
            mScissorEnabled = c.scissorEnabled || region;
            if (region) {
                Box& own = clip;
                if (c.scissorEnabled) {
                    // scissorBox reads mScissor, so the recorded rectangle is loaded before the
                    // call. The draw is then limited to the overlap of that rectangle and the
                    // region.
                    mScissor = c.scissor;
                    ScissorBox s = scissorBox();
                    own = {std::max(own.x0, s.x), std::max(own.y0, s.y), std::min(own.x1, s.x + s.width),
                           std::min(own.y1, s.y + s.height)};
                }
                // A draw outside the region changes nothing there.
                if (own.empty() || c.covered.empty() || c.covered.x1 <= own.x0 || c.covered.x0 >= own.x1 ||
                    c.covered.y1 <= own.y0 || c.covered.y0 >= own.y1)
                    continue;
                mScissor = Rectangle(own.x0, own.y0, own.x1 - own.x0, own.y1 - own.y0);
            } else {
                mScissor = c.scissor;
            }
            mProgram = c.program;
            mSourceFactor = c.sourceFactor;
            mDestinationFactor = c.destinationFactor;
            mDepthMask = c.depthMask;
            mDepthCompare = c.depthCompare;
            mCulling = c.culling;
            mVertexBuffers = c.vertexBuffers;
            mTextures = c.textures;
            // Only the recorded registers are overwritten; this program does not use the rest.
            std::memcpy(mVertexConstants.data(), c.vertexConstants.data(), sizeof(float) * 4 * c.vertexRegisters);
            std::memcpy(mFragmentConstants.data(), c.fragmentConstants.data(),
                        sizeof(float) * 4 * c.fragmentRegisters);
            ++mVertexConstantsVersion;
            ++mFragmentConstantsVersion;
            backendDraw(*c.indexBuffer, c.firstIndex, c.numTriangles);
            ++mCounts.drawsMade;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void Context3D::drawPending() {
    // Nothing waits: the back buffer holds the last frame, which stays comparable.
    if (mFrame.empty()) return;
    // Zero is set before the replay so that a contents change during it cannot call back into
    // drawPending. It stays 0 until present gives out the next serial.
    mLink->pendingFrame = 0;
    replay(nullptr);
    // Part of the frame is now in the back buffer without a record, so neither this frame nor the
    // last can serve for a comparison.
    mFrame.clear();
    mLastFrame.clear();
    mLastFrameKnown = false;
}

void Context3D::finishFrame() {
    if (!mLink->retainsFrames) return;
    try {
        finishKeptFrame();
    } catch (...) {
        // After a failed replay the contents of the back buffer are unknown, so both records go
        // and the next frame is drawn whole. A fresh serial still begins, and the error reaches
        // the caller of present.
        forgetFrames();
        mLink->pendingFrame = ++mFrameSerial;
        throw;
    }
    mLink->pendingFrame = ++mFrameSerial;
}

void Context3D::redrawnWhole() {
    mLastRedrawn = {0, 0, mBackBufferWidth, mBackBufferHeight};
    mLastRedrawnParts[0] = mLastRedrawn;
    mLastRedrawnCount = 1;
}

// Decides how much of a finished frame to draw: nothing, some boxes or everything. Drawing nothing
// or only parts relies on the back buffer still holding the last frame's pixels.
void Context3D::finishKeptFrame() {
    if (deferring()) {
        mLink->pendingFrame = 0;
        // A frame that starts with a clear of the colours depends on its own commands alone.
        bool selfContained = !mFrame.empty() && mFrame.front().clear &&
                             (mFrame.front().mask & Context3DClearMask::COLOR) && !mDepthAndStencil;
        Box all{0, 0, mBackBufferWidth, mBackBufferHeight};
        Region region;
        // The default is the whole buffer; it is narrowed only if the last frame is known and this
        // one starts from its own colour clear.
        region.add(all);
        if (mLastFrameKnown && selfContained) region = changedRegion();
        size_t draws = 0;
        for (const FrameCommand& c : mFrame) draws += c.clear ? 0 : 1;
        // Most of the target drawn again in parts costs more than drawing it whole: each
        // part replays every draw, and a clear inside a scissor box is a drawn quad.
        int64_t changed = 0;
        for (int i = 0; i < region.count; ++i) {
            const Box& b = region.boxes[i];
            changed += static_cast<int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
        }
        // In integers, this asks whether more than three quarters changed. On 800x600, which has
        // 480000 pixels, a change of 400000 gives 1600000 > 1440000, so the whole buffer is drawn.
        if (changed * 4 > static_cast<int64_t>(all.x1) * all.y1 * 3) {
            region = {};
            region.add(all);
        }
        const Box bounds = region.bounds();
        // Nothing differs, so no command is sent and every draw counts as saved.
        if (region.count == 0) {
            ++mCounts.unchanged;
            mCounts.drawsSaved += draws;
            mLastRedrawn = {};
            mLastRedrawnCount = 0;
        } else if (region.count == 1 && bounds.x0 == 0 && bounds.y0 == 0 && bounds.x1 == all.x1 &&
                   bounds.y1 == all.y1) {
            ++mCounts.whole;
            replay(nullptr);
            redrawnWhole();
        } else {
            ++mCounts.partial;
            const uint64_t before = mCounts.drawsMade;
            // Each box gets its own replay, so a draw that reaches into two boxes is made twice.
            for (int i = 0; i < region.count; ++i) replay(&region.boxes[i]);
            const uint64_t made = mCounts.drawsMade - before;
            // Several replays can make more draws than the frame has; nothing was saved then, and
            // the test keeps the unsigned difference from wrapping round.
            if (made < draws) mCounts.drawsSaved += draws - made;
            mLastRedrawn = {bounds.x0, bounds.y0, bounds.x1 - bounds.x0, bounds.y1 - bounds.y0};
            mLastRedrawnCount = region.count;
            for (int i = 0; i < region.count; ++i) {
                const Box& b = region.boxes[i];
                mLastRedrawnParts[i] = {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
            }
        }
        // A frame that built on earlier pixels cannot be explained by its record, so the next one
        // must not be compared with it.
        mLastFrameKnown = selfContained;
        // The finished record becomes the last frame. Swapping lets both lists keep their storage,
        // and clearing then releases what the older record held.
        std::swap(mFrame, mLastFrame);
        mFrame.clear();
    } else {
        // Drawn at once from a change part-way through the frame.
        ++mCounts.whole;
        redrawnWhole();
        mFrame.clear();
        // The buffer was drawn without a complete record, so the next frame has nothing to be
        // compared with and is drawn whole.
        mLastFrame.clear();
        mLastFrameKnown = false;
    }
}

}  // namespace runtime
