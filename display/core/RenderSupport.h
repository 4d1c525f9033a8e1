#pragma once
// The render state while the display tree is drawn: projection, model-view
// stack, blend mode, render target, clip rectangles and quad batching.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/utils/VertexData.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/geom/Rectangle.h"

namespace runtime {
class Program3D;
}

namespace engine::display {
class DisplayObject;
class Quad;
class QuadBatch;
}  // namespace engine::display

namespace engine::textures {
class ConcreteTexture;
class Texture;
}

namespace engine::core {

class RenderSupport : public runtime::Object {
public:
    RenderSupport();
    ~RenderSupport() override;

    // Disposes every batch of the pool.
    void dispose();

    // Projection for the stage area (x, y, width, height), then applyClipRect.
    void setOrthographicProjection(double x, double y, double width, double height);

    void loadIdentity();
    void translateMatrix(double dx, double dy);
    void rotateMatrix(double angle);
    void scaleMatrix(double sx, double sy);
    void prependMatrix(const runtime::Matrix& matrix);
    void transformMatrix(display::DisplayObject& object);
    void pushMatrix();
    // pushMatrix followed by prependMatrix(matrix), written straight into the new
    // entry: what containers do for every child.
    void pushMatrix(const runtime::Matrix& m) {
        size_t next = static_cast<size_t>(mMatrixStackSize) + 1;
        if (mMatrixStack.size() <= next) mMatrixStack.emplace_back();
        const runtime::Matrix& p = mMatrixStack[next - 1];
        mMatrixStack[next].setTo(p.a * m.a + p.c * m.b, p.b * m.a + p.d * m.b, p.a * m.c + p.c * m.d,
                                 p.b * m.c + p.d * m.d, p.tx + p.a * m.tx + p.c * m.ty,
                                 p.ty + p.b * m.tx + p.d * m.ty);
        ++mMatrixStackSize;
    }
    // Restores the last pushed matrix; throws IllegalOperationError on an empty stack.
    void popMatrix() {
        if (mMatrixStackSize <= 0) throwPopWithoutPush();
        --mMatrixStackSize;
    }
    void resetMatrix();

    // Scratch results, valid until the next call.
    const runtime::Matrix& mvpMatrix();
    const runtime::Matrix3D& mvpMatrix3D();
    // The current entry of the matrix stack; a push or pop moves to another entry.
    runtime::Matrix& modelViewMatrix() { return mMatrixStack[static_cast<size_t>(mMatrixStackSize)]; }
    const runtime::Matrix& projectionMatrix() const { return mProjectionMatrix; }
    void setProjectionMatrix(const runtime::Matrix& value);

    void applyBlendMode(bool premultipliedAlpha);
    // Interned (utils/InternedName.h).
    const std::string& blendMode() const { return *mBlendMode; }
    // "auto" keeps the mode in force.
    void setBlendMode(const std::string& value);
    // The same for a name already interned, such as a display object's blendMode().
    void setInternedBlendMode(const std::string& interned) {
        if (&interned != sAutoMode) mBlendMode = &interned;
    }

    const std::shared_ptr<textures::Texture>& renderTarget() const { return mRenderTarget; }
    // Flushes, then switches the GPU target (even when it does not change).
    void setRenderTarget(std::shared_ptr<textures::Texture> target);

    // Pushes the rectangle (stage coordinates) intersected with the current top;
    // returns the stored rectangle.
    const runtime::Rectangle& pushClipRect(const runtime::Rectangle& rectangle);
    void popClipRect();
    void applyClipRect();

    // An empty smoothing name stands for none (untextured quads).
    void batchQuad(display::Quad& quad, double parentAlpha,
                   const std::shared_ptr<textures::Texture>& texture = nullptr,
                   const std::string& smoothing = "");
    // An image's rectangle (see VertexData::RectQuad) added as batchQuad would add it, when
    // the current batch is started, has room and has the same texture object, smoothing,
    // tint and blend mode; false (nothing done) otherwise, for batchQuad to decide.
    bool batchRectQuad(const utils::VertexData::RectQuad& rect, bool tinted, double objectAlpha,
                       double parentAlpha, const textures::Texture* texture, const std::string& smoothing);
    void batchQuadBatch(display::QuadBatch& quadBatch, double parentAlpha);
    void finishQuadBatch();
    // Draws the batch under way when it uses `root` (a texture about to be disposed).
    void finishQuadBatchWith(const textures::ConcreteTexture& root);
    void nextFrame();
    // Gives back the batches beyond the most a frame used, once a pool of 16 or more
    // has been used to less than half for this many frames in a row.
    static constexpr int TRIM_AFTER_FRAMES = 90;
    void trimQuadBatches();

    void raiseDrawCount(uint32_t value = 1) { mDrawCount += static_cast<int32_t>(value); }
    int32_t drawCount() const { return mDrawCount; }

    // Introspection for tests and statistics.
    size_t numQuadBatches() const { return mQuadBatches.size(); }
    const display::QuadBatch& quadBatch(size_t index) const { return *mQuadBatches.at(index); }
    int32_t currentQuadBatchID() const { return mCurrentQuadBatchID; }
    // A frame of this many quads writes 8 MB of vertices, more than the caches keep beside the
    // objects it draws: the next frame writes its images' vertices around the caches, which
    // keep the objects that frame moves and walks instead of vertices read once.
    static constexpr int64_t kStreamingQuads = 1 << 16;
    bool streamsVertices() const { return mStreamVertices; }
    int32_t matrixStackSize() const { return mMatrixStackSize; }
    int32_t clipRectStackSize() const { return mClipRectStackSize; }

    static void transformMatrixForObject(runtime::Matrix& matrix, display::DisplayObject& object);
    static void setDefaultBlendFactors(bool premultipliedAlpha);
    static void setBlendFactors(bool premultipliedAlpha, const std::string& blendMode = "normal");
    // Clears the current target of the current context: rgb with each channel / 255, alpha as given.
    static void clear(uint32_t rgb = 0, double alpha = 0.0);
    // Assembles both sources and uploads them into resultProgram, or into a new
    // program of the current context (MissingContextError without one).
    static std::shared_ptr<runtime::Program3D> assembleAgal(const std::string& vertexShader,
                                                            const std::string& fragmentShader,
                                                            std::shared_ptr<runtime::Program3D> resultProgram = nullptr);
    static std::string getTextureLookupFlags(const std::string& format, bool mipMapping, bool repeat = false,
                                             const std::string& smoothing = "bilinear");

    std::string className() const override { return "RenderSupport"; }

private:
    [[noreturn]] static void throwPopWithoutPush();
    static const std::string* const sAutoMode;  // interned "auto"

    runtime::Matrix mProjectionMatrix;
    runtime::Matrix mMvpMatrix;
    runtime::Matrix3D mMvpMatrix3D;
    // Entry mMatrixStackSize is the model-view; those below it are the saved ones.
    // Entries stay allocated between frames.
    std::vector<runtime::Matrix> mMatrixStack;
    int32_t mMatrixStackSize = 0;
    int32_t mDrawCount = 0;
    const std::string* mBlendMode;
    std::shared_ptr<textures::Texture> mRenderTarget;
    std::vector<runtime::Rectangle> mClipRectStack;
    int32_t mClipRectStackSize = 0;
    std::vector<std::shared_ptr<display::QuadBatch>> mQuadBatches;
    int mSparseFrames = 0;
    size_t mUsedMaxBatches = 0;
    int32_t mCurrentQuadBatchID = 0;
    int64_t mFrameQuads = 0;  // batched in the frame so far
    bool mStreamVertices = false;
};

}  // namespace engine::core
