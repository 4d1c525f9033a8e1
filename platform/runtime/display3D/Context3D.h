#pragma once
// The runtime's GPU context. Context3D checks every call and keeps the render state
// (blend factors, scissor, target, program, constants, bound buffers and textures);
// a back end (GlesContext3D on OpenGL ES 3, RecordingContext3D for tests) does the
// work. Orientation: row 0 of the back buffer and of every texture is the top of
// the image, for uploads, render targets, scissor rectangles and read-back.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/display3D/Context3DResource.h"
#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/geom/Rectangle.h"

namespace runtime {

class BitmapData;
class IndexBuffer3D;
class Matrix3D;
class Program3D;
class RectangleTexture;
class Stage3D;
class Texture;
class TextureBase;
class VertexBuffer3D;
namespace shader {
struct Instruction;
}

class Context3D : public EventDispatcher {
public:
    static constexpr const char* DISPOSED = "Disposed";
    static constexpr int MAX_VERTEX_CONSTANTS = 128;
    static constexpr int MAX_FRAGMENT_CONSTANTS = 28;
    static constexpr int MAX_ATTRIBUTES = 8;
    static constexpr int MAX_SAMPLERS = 8;
    static constexpr int MAX_TEXTURE_SIZE = 4096;
    static constexpr int MAX_BACK_BUFFER_SIZE = 4096;

    ~Context3D() override;
    std::string className() const override { return "Context3D"; }

    // "Disposed" once the context is disposed or lost.
    std::string driverInfo() const;
    const std::string& profile() const { return mProfile; }
    bool enableErrorChecking() const { return mEnableErrorChecking; }
    void setEnableErrorChecking(bool on) { mEnableErrorChecking = on; }
    int backBufferWidth() const { return mBackBufferWidth; }
    int backBufferHeight() const { return mBackBufferHeight; }
    bool isDisposed() const { return mDisposed; }
    // Fixed capability answers: rectangle textures exist ("createRectangleTexture").
    static constexpr bool supportsRectangleTextures() { return true; }
    // Whether the GPU samples blocks of this encoding as they are (told by the back
    // end from its extensions); RGBA8 always. Compressed uploads use the first of the
    // file's block formats that it samples and decode on the CPU only otherwise.
    bool supportsEncoding(TextureEncoding encoding) const {
        return encoding == TextureEncoding::RGBA8 || (mNativeEncodings & (1u << static_cast<int>(encoding))) != 0;
    }
    // GPU memory held by the live textures of this context, in bytes (every level of
    // their storage); 0 once the context is disposed.
    uint64_t textureMemory() const { return mLink->textureBytes; }
    // Textures, vertex and index buffers of this context neither disposed nor destroyed;
    // 0 once the context is disposed.
    uint32_t liveTextures() const { return mLink->textures; }
    uint32_t liveVertexBuffers() const { return mLink->vertexBuffers; }
    uint32_t liveIndexBuffers() const { return mLink->indexBuffers; }

    // Sizes 1..MAX_BACK_BUFFER_SIZE, else ArgumentError. Anti-aliasing is accepted
    // and not applied.
    void configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil = true,
                             bool wantsBestResolution = false);
    // Frees every GPU object of the context. With recreate, the owning Stage3D gets a
    // new context on a later turn and dispatches "context3DCreate" again (a simulated
    // device loss).
    void dispose(bool recreate = true);

    // Clears the whole current target, whatever the scissor rectangle.
    void clear(double red = 0, double green = 0, double blue = 0, double alpha = 1, double depth = 1,
               uint32_t stencil = 0, uint32_t mask = 0xFFFFFFFFu);
    void setDepthTest(bool depthMask, std::string_view passCompareMode);
    void setCulling(std::string_view triangleFaceToCull);
    // Factor names of Context3DBlendFactor; any other name is an ArgumentError.
    void setBlendFactors(std::string_view sourceFactor, std::string_view destinationFactor);

    void setRenderToBackBuffer();
    void setRenderToTexture(const std::shared_ptr<TextureBase>& texture, bool enableDepthAndStencil = false,
                            int antiAlias = 0, int surfaceSelector = 0);
    // Pixels of the current target, origin top-left, fractions allowed: each edge is
    // rounded to the nearest pixel and the box is clipped to the target. nullptr
    // switches clipping off.
    void setScissorRectangle(const Rectangle* rectangle);
    void setScissorRectangle(const Rectangle& rectangle) { setScissorRectangle(&rectangle); }

    std::shared_ptr<Program3D> createProgram();
    void setProgram(const std::shared_ptr<Program3D>& program);
    // Four values a register; numRegisters -1 takes all of data. The values stay set
    // for later draws and programs until overwritten.
    void setProgramConstantsFromVector(std::string_view programType, int firstRegister,
                                       std::span<const double> data, int numRegisters = -1);
    // Four registers; transposed: register first + i = row i of the matrix.
    void setProgramConstantsFromMatrix(std::string_view programType, int firstRegister, const Matrix3D& matrix,
                                       bool transposedMatrix = false);

    std::shared_ptr<VertexBuffer3D> createVertexBuffer(int numVertices, int data32PerVertex,
                                                       const std::string& bufferUsage = "staticDraw");
    std::shared_ptr<IndexBuffer3D> createIndexBuffer(int numIndices, const std::string& bufferUsage = "staticDraw");
    // format: "float1" .. "float4"; a null buffer unbinds the attribute.
    void setVertexBufferAt(int index, const std::shared_ptr<VertexBuffer3D>& buffer, int bufferOffset = 0,
                           std::string_view format = "float4");
    void setTextureAt(int sampler, const std::shared_ptr<TextureBase>& texture);
    // numTriangles -1 draws every triangle from firstIndex. Checks that a program is
    // set, every attribute and sampler it reads is bound, no index reaches past a
    // bound vertex buffer and no sampled texture is the current target.
    void drawTriangles(const std::shared_ptr<IndexBuffer3D>& indexBuffer, int firstIndex = 0,
                       int numTriangles = -1);

    // Power-of-two sides up to MAX_TEXTURE_SIZE; formats of Context3DTextureFormat.
    std::shared_ptr<Texture> createTexture(int width, int height, const std::string& format,
                                           bool optimizeForRenderToTexture, int streamingLevels = 0);
    std::shared_ptr<RectangleTexture> createRectangleTexture(int width, int height, const std::string& format,
                                                             bool optimizeForRenderToTexture);

    // Shows the back buffer (window) or just completes the frame (headless).
    void present();

    // Kept frames: clears and draws of the back buffer wait for present(), which
    // compares them with the last frame's and draws again only the region where they
    // differ (nothing when nothing does; the whole frame when that is over three
    // quarters of the back buffer). A differing draw counts with the pixels it
    // covers in either frame, bounded through its program's position (one m44 of an
    // attribute by constants; another program covers the whole target). A frame that
    // starts with a clear of the colours depends on its own draws alone, so the pixels
    // are those of drawing it whole; any other frame is drawn whole. Draws into
    // textures are made at once; a change to anything a waiting draw uses, a read-back
    // or a new back buffer first draws what waits. Off by default.
    void setRetainsFrames(bool on);
    bool retainsFrames() const { return mLink->retainsFrames; }
    // Whether the back end makes pixels (a GPU, a software rasteriser): only then is
    // keeping frames worth it; a recording context draws nothing.
    virtual bool rasterises() const { return true; }
    struct FrameCounts {
        uint64_t unchanged = 0;   // frames presented without drawing
        uint64_t partial = 0;     // frames drawn again in a region
        uint64_t whole = 0;       // frames drawn whole
        uint64_t drawsMade = 0;   // back-buffer draws that reached the back end
        uint64_t drawsSaved = 0;  // back-buffer draws asked for and not made
    };
    const FrameCounts& frameCounts() const { return mCounts; }
    // Copies the top-left part of the back buffer into `pixels` (width x height
    // premultiplied ARGB words, rows top first); parts outside the back buffer are
    // left as they are.
    void drawToPixels(uint32_t* pixels, int width, int height);
    // The same into a bitmap: its top-left part takes the back buffer.
    void drawToBitmapData(BitmapData& destination);

    // The Stage3D that owns this context, or null.
    Stage3D* stage3D() const { return mOwner; }

    // The render state, for back ends and tests.
    struct VertexBinding {
        std::shared_ptr<VertexBuffer3D> buffer;
        int offset = 0;
        int components = 0;
    };
    struct ScissorBox {
        int x = 0, y = 0, width = 0, height = 0;
    };
    const char* sourceFactor() const { return mSourceFactor; }
    const char* destinationFactor() const { return mDestinationFactor; }
    bool depthMask() const { return mDepthMask; }
    const char* depthCompareMode() const { return mDepthCompare; }
    const char* culling() const { return mCulling; }
    bool depthAndStencil() const { return mDepthAndStencil; }
    const std::shared_ptr<TextureBase>& renderTarget() const { return mRenderTarget; }
    bool scissorEnabled() const { return mScissorEnabled; }
    const Rectangle& scissorRectangle() const { return mScissor; }
    // The scissor rectangle in whole pixels of the current target.
    ScissorBox scissorBox() const;
    int targetWidth() const;
    int targetHeight() const;
    const std::shared_ptr<Program3D>& program() const { return mProgram; }
    const std::array<float, 4 * MAX_VERTEX_CONSTANTS>& vertexConstants() const { return mVertexConstants; }
    const std::array<float, 4 * MAX_FRAGMENT_CONSTANTS>& fragmentConstants() const { return mFragmentConstants; }
    // Raised by every constant change, so a back end uploads only what changed.
    uint64_t vertexConstantsVersion() const { return mVertexConstantsVersion; }
    uint64_t fragmentConstantsVersion() const { return mFragmentConstantsVersion; }
    const VertexBinding& vertexBufferAt(int index) const { return mVertexBuffers.at(index); }
    const std::shared_ptr<TextureBase>& textureAt(int sampler) const { return mTextures.at(sampler); }
    // What the last present() drew again while keeping frames (pixels of the back
    // buffer, rows top first): the whole back buffer, a part, or nothing (width 0).
    ScissorBox lastRedrawn() const { return mLastRedrawn; }
    // The parts it bounds, which together cover what was drawn again.
    static constexpr int MAX_REDRAWN_PARTS = 8;
    int lastRedrawnParts() const { return mLastRedrawnCount; }
    ScissorBox lastRedrawnPart(int i) const { return mLastRedrawnParts.at(i); }

    // Calls a back end may observe (the recording context logs them).
    enum class Call {
        ConfigureBackBuffer, Clear, BlendFactors, DepthTest, Culling, RenderTarget, Scissor, Program,
        VertexConstants, FragmentConstants, VertexBuffer, Texture, Draw, Present, DrawToPixels, Dispose
    };

protected:
    explicit Context3D(std::string profile);

    // After a call took effect; `first` and `count` depend on the call (register
    // range, attribute or sampler index, first index and triangles, sizes).
    virtual void onCall(Call call, int first, int count) {}

    virtual std::string backendDriverInfo() const = 0;
    virtual void backendConfigureBackBuffer(int width, int height, bool depthAndStencil) = 0;
    virtual void backendClear(double red, double green, double blue, double alpha, double depth, uint32_t stencil,
                              uint32_t mask) = 0;
    // The state above is set and checked; draw it.
    virtual void backendDraw(IndexBuffer3D& indexBuffer, int firstIndex, int numTriangles) = 0;
    virtual void backendPresent() = 0;
    virtual void backendReadPixels(uint32_t* pixels, int width, int height) = 0;
    // Frees every GPU object at once; called once.
    virtual void backendDispose() = 0;
    virtual std::shared_ptr<Program3D> backendCreateProgram() = 0;
    virtual std::shared_ptr<VertexBuffer3D> backendCreateVertexBuffer(int numVertices, int data32PerVertex,
                                                                      bool dynamic) = 0;
    virtual std::shared_ptr<IndexBuffer3D> backendCreateIndexBuffer(int numIndices, bool dynamic) = 0;
    virtual std::shared_ptr<Texture> backendCreateTexture(int width, int height, const std::string& format,
                                                          bool optimizeForRenderToTexture, int levels) = 0;
    virtual std::shared_ptr<RectangleTexture> backendCreateRectangleTexture(int width, int height,
                                                                            const std::string& format,
                                                                            bool optimizeForRenderToTexture) = 0;

    const std::shared_ptr<detail::ContextLink>& link() const { return mLink; }
    // During backendClear: the part of the target to clear; null for the whole target.
    const ScissorBox* clearRegion() const { return mClearRegion; }
    // The block formats an OpenGL ES 3 context with these extensions samples as they
    // are: ETC1/ETC2 always (core), DXT1/DXT5 with S3TC.
    void setExtensions(const std::vector<std::string>& extensions);
    // Call from the most derived destructor, so that back-end objects die while the
    // back end still exists.
    void disposeOnDestruction();

private:
    friend class Stage3D;
    friend void detail::contentsChange(detail::ContextLink& link, detail::ContentStamp& contents);

    // Pixels [x0, x1) x [y0, y1) of the back buffer.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // Up to this many regions are drawn again; more are merged.
    static constexpr int MAX_REGIONS = MAX_REDRAWN_PARTS;
    struct Region {
        std::array<Box, MAX_REGIONS> boxes;
        int count = 0;
        void add(const Box& box);
        Box bounds() const;
    };
    // A clear or draw of the back buffer with the state it was asked with.
    struct FrameCommand {
        bool clear = false;
        double red = 0, green = 0, blue = 0, alpha = 0, depth = 0;
        uint32_t stencil = 0, mask = 0;
        std::shared_ptr<Program3D> program;
        uint64_t programStamp = 0;
        const char* sourceFactor = nullptr;
        const char* destinationFactor = nullptr;
        bool depthMask = false;
        const char* depthCompare = nullptr;
        const char* culling = nullptr;
        bool scissorEnabled = false;
        Rectangle scissor;
        std::shared_ptr<IndexBuffer3D> indexBuffer;
        uint64_t indexStamp = 0;
        int firstIndex = 0, numTriangles = 0;
        std::array<VertexBinding, MAX_ATTRIBUTES> vertexBuffers;
        std::array<uint64_t, MAX_ATTRIBUTES> vertexStamps{};
        std::array<std::shared_ptr<TextureBase>, MAX_SAMPLERS> textures;
        std::array<uint64_t, MAX_SAMPLERS> textureStamps{};
        int vertexRegisters = 0, fragmentRegisters = 0;  // the registers the program reads
        std::array<float, 4 * MAX_VERTEX_CONSTANTS> vertexConstants;
        std::array<float, 4 * MAX_FRAGMENT_CONSTANTS> fragmentConstants;
        Box covered;  // the pixels the command may change
        // When only the position buffer's last upload tells it from a command of the
        // last frame (whose stamp was changedFrom): the pixels that upload may change,
        // around each group of triangles it changed.
        Region changedCovered;
        uint64_t changedFrom = 0;
    };
    bool deferring() const { return mLink->pendingFrame != 0; }
    void recordDraw(const std::shared_ptr<IndexBuffer3D>& indexBuffer, int firstIndex, int numTriangles);
    // The position instruction whose pixels a command's coverage can bound, or null.
    static const shader::Instruction* knownPosition(const FrameCommand& command);
    void coverage(FrameCommand& command) const;
    Region changedRegion() const;
    // Draws what waits, whole, and the rest of the frame at once.
    void drawPending();
    // Draws the frame's commands; with a region, only inside it.
    void replay(const Box* region);
    void finishFrame();
    void finishKeptFrame();
    void redrawnWhole();
    void forgetFrames();

    void checkLive() const;
    void setOwner(Stage3D* owner) { mOwner = owner; }
    void setConstants(bool vertex, int firstRegister, const double* values, int numRegisters);
    void noteCall(Call call, int first = 0, int count = 0) { onCall(call, first, count); }

    std::shared_ptr<detail::ContextLink> mLink;
    uint32_t mNativeEncodings = 0;
    Stage3D* mOwner = nullptr;
    std::string mProfile;
    bool mDisposed = false;
    bool mEnableErrorChecking = false;
    int mBackBufferWidth = 0;
    int mBackBufferHeight = 0;
    bool mDepthAndStencil = false;
    const char* mSourceFactor;
    const char* mDestinationFactor;
    bool mDepthMask = true;
    const char* mDepthCompare;
    const char* mCulling;
    std::shared_ptr<TextureBase> mRenderTarget;
    bool mScissorEnabled = false;
    Rectangle mScissor;
    std::shared_ptr<Program3D> mProgram;
    std::array<float, 4 * MAX_VERTEX_CONSTANTS> mVertexConstants{};
    std::array<float, 4 * MAX_FRAGMENT_CONSTANTS> mFragmentConstants{};
    uint64_t mVertexConstantsVersion = 1;
    uint64_t mFragmentConstantsVersion = 1;
    std::array<VertexBinding, MAX_ATTRIBUTES> mVertexBuffers;
    std::array<std::shared_ptr<TextureBase>, MAX_SAMPLERS> mTextures;

    // Kept frames: this frame's waiting commands and the last frame's, whose picture
    // the back buffer holds when mLastFrameKnown.
    std::vector<FrameCommand> mFrame;
    std::vector<FrameCommand> mLastFrame;
    bool mLastFrameKnown = false;
    uint64_t mFrameSerial = 0;
    FrameCounts mCounts;
    ScissorBox mLastRedrawn;
    std::array<ScissorBox, MAX_REGIONS> mLastRedrawnParts;
    int mLastRedrawnCount = 0;
    const ScissorBox* mClearRegion = nullptr;
};

}  // namespace runtime
