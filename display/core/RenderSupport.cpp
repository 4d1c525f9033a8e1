/*
 * Holds the state used while a display tree is drawn and gathers quads into batches, so that many
 * go out in one draw call. Callers move the model-view matrix along the tree and hand over quads;
 * when a quad does not fit the current batch, finishQuadBatch draws that batch and moves on to the
 * next one of the pool. Changes of projection, render target or clip rectangle go through
 * applyClipRect, which flushes first. nextFrame rewinds the pool and the matrix stack, so their
 * entries are reused from frame to frame.
 */
#include "display/core/RenderSupport.h"

#include <algorithm>

#include "display/core/Engine.h"
#include "display/display/BlendMode.h"
#include "display/display/DisplayObject.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/QuadBatchPrograms.h"
#include "display/errors/Errors.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/Texture.h"
#include "display/utils/Color.h"
#include "display/utils/InternedName.h"
#include "display/utils/MatrixUtil.h"
#include "display/utils/RectangleUtil.h"
#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/Program3D.h"

namespace engine::core {

using display::BlendMode;
using utils::MatrixUtil;

namespace {
// Scratch space of applyClipRect, shared by all RenderSupport objects and overwritten as it runs.
runtime::Point sPoint;
runtime::Rectangle sClipRect;
runtime::Rectangle sBufferRect;
runtime::Rectangle sScissorRect;

runtime::AGALMiniAssembler& assembler() {
    static runtime::AGALMiniAssembler sAssembler(false);
    return sAssembler;
}

}  // namespace

// Interning gives equal names one address, so setInternedBlendMode can recognise "auto" by
// comparing pointers.
const std::string* const RenderSupport::sAutoMode = &utils::internName(BlendMode::AUTO);

RenderSupport::RenderSupport() : mMatrixStack(1), mBlendMode(&utils::internName(BlendMode::NORMAL)) {
    // The first batch has to exist before setOrthographicProjection, which reaches finishQuadBatch
    // through applyClipRect and reads entry 0 of the pool.
    mQuadBatches.push_back(std::make_shared<display::QuadBatch>());
    loadIdentity();
    setOrthographicProjection(0, 0, 400, 300);
}

RenderSupport::~RenderSupport() = default;

void RenderSupport::dispose() {
    // The disposed batches stay in the pool, so mCurrentQuadBatchID still names an entry.
    for (auto& batch : mQuadBatches) batch->dispose();
}

void RenderSupport::setOrthographicProjection(double x, double y, double width, double height) {
    // Maps the area to -1..1 with y pointing up. For (0, 0, 400, 300) the scales are 0.005 and
    // -2/300 and the offsets -1 and 1, so (0, 0) lands on (-1, 1) and (400, 300) on (1, -1). Width
    // and height must not be zero, as both are divisors.
    mProjectionMatrix.setTo(2.0 / width, 0, 0, -2.0 / height, -(2 * x + width) / width, (2 * y + height) / height);
    applyClipRect();
}

void RenderSupport::loadIdentity() { modelViewMatrix().identity(); }

// Prepending makes the newest step act first, in local coordinates: after translateMatrix(10, 0)
// and scaleMatrix(2, 2), the point (1, 1) is scaled to (2, 2) and then moved to (12, 2).
void RenderSupport::translateMatrix(double dx, double dy) { MatrixUtil::prependTranslation(modelViewMatrix(), dx, dy); }

void RenderSupport::rotateMatrix(double angle) { MatrixUtil::prependRotation(modelViewMatrix(), angle); }

void RenderSupport::scaleMatrix(double sx, double sy) { MatrixUtil::prependScale(modelViewMatrix(), sx, sy); }

void RenderSupport::prependMatrix(const runtime::Matrix& matrix) { MatrixUtil::prependMatrix(modelViewMatrix(), matrix); }

void RenderSupport::transformMatrix(display::DisplayObject& object) {
    MatrixUtil::prependMatrix(modelViewMatrix(), object.transformationMatrix());
}

void RenderSupport::pushMatrix() {
    size_t next = static_cast<size_t>(mMatrixStackSize) + 1;
    // Entries up to the current one exist, so one more is enough. Growing may move the whole
    // vector, which leaves references taken earlier from modelViewMatrix() dangling.
    if (mMatrixStack.size() <= next) mMatrixStack.emplace_back();
    mMatrixStack[next] = mMatrixStack[next - 1];
    ++mMatrixStackSize;
}

void RenderSupport::throwPopWithoutPush() {
    throw runtime::IllegalOperationError("popMatrix without a matching pushMatrix");
}

void RenderSupport::resetMatrix() {
    // Saved matrices are dropped by the count alone; loadIdentity then acts on entry 0, so the
    // count has to change first.
    mMatrixStackSize = 0;
    loadIdentity();
}

const runtime::Matrix& RenderSupport::mvpMatrix() {
    // Works on a copy, so the stack entry stays a pure model-view matrix; concat then applies the
    // projection after it.
    mMvpMatrix = modelViewMatrix();
    mMvpMatrix.concat(mProjectionMatrix);
    return mMvpMatrix;
}

const runtime::Matrix3D& RenderSupport::mvpMatrix3D() {
    return MatrixUtil::convertTo3D(mvpMatrix(), mMvpMatrix3D);
}

void RenderSupport::setProjectionMatrix(const runtime::Matrix& value) {
    mProjectionMatrix = value;
    // Clip rectangles are kept in stage coordinates, so the scissor rectangle derived from them
    // depends on the projection.
    applyClipRect();
}

void RenderSupport::applyBlendMode(bool premultipliedAlpha) { setBlendFactors(premultipliedAlpha, *mBlendMode); }

// The name must be interned before it is stored, because batches and the "auto" test compare blend
// modes by address.
void RenderSupport::setBlendMode(const std::string& value) { setInternedBlendMode(utils::internName(value)); }



void RenderSupport::setRenderTarget(std::shared_ptr<textures::Texture> target) {
    mRenderTarget = std::move(target);
    // Runs between the two switches on purpose: mRenderTarget is already new, so the scissor is
    // scaled to the new target's size, while the context still points at the old target, so the
    // flushed quads land there.
    applyClipRect();
    runtime::Context3D& context = Engine::requireContext();
    if (mRenderTarget)
        context.setRenderToTexture(mRenderTarget->base(), false, 0, 0);
    else
        context.setRenderToBackBuffer();
}

const runtime::Rectangle& RenderSupport::pushClipRect(const runtime::Rectangle& rectangle) {
    if (mClipRectStack.size() < static_cast<size_t>(mClipRectStackSize) + 1) mClipRectStack.emplace_back();
    runtime::Rectangle& stored = mClipRectStack[static_cast<size_t>(mClipRectStackSize)];
    stored = rectangle;
    // The entry below is already cut to everything beneath it, so one intersection covers the
    // whole stack. With (0, 0, 100, 100) on top, pushing (50, 50, 100, 100) stores (50, 50, 50,
    // 50).
    if (mClipRectStackSize > 0)
        utils::RectangleUtil::intersect(stored, mClipRectStack[static_cast<size_t>(mClipRectStackSize - 1)], stored);
    ++mClipRectStackSize;
    applyClipRect();
    return stored;
}

void RenderSupport::popClipRect() {
    // An unmatched pop is ignored here, unlike popMatrix, which throws.
    if (mClipRectStackSize > 0) {
        --mClipRectStackSize;
        applyClipRect();
    }
}

void RenderSupport::applyClipRect() {
    // A scissor rectangle applies to whole draw calls, so pending quads go out before it changes.
    finishQuadBatch();
    runtime::Context3D* context = Engine::context();
    // Without a context only the stored state changes, which lets the constructor run before one
    // exists.
    if (!context) return;
    if (mClipRectStackSize == 0) {
        context->setScissorRectangle(nullptr);
        return;
    }
    double width, height;
    if (mRenderTarget) {
        textures::ConcreteTexture* root = mRenderTarget->root();
        width = static_cast<int32_t>(root->nativeWidth());
        height = static_cast<int32_t>(root->nativeHeight());
    } else {
        // With no current engine the size is 0 by 0, which ends in the one-pixel fallback below.
        Engine* engine = Engine::current();
        width = engine ? engine->backBufferWidth() : 0;
        height = engine ? engine->backBufferHeight() : 0;
    }
    const runtime::Rectangle& rect = mClipRectStack[static_cast<size_t>(mClipRectStackSize - 1)];
    // Two opposite corners are enough as long as the projection does not rotate. With the 400 by
    // 300 projection and an 800 by 600 buffer, (100, 75) projects to (-0.5, 0.5) and becomes pixel
    // (200, 150); y is flipped because pixel rows count downwards.
    MatrixUtil::transformCoords(mProjectionMatrix, rect.x, rect.y, sPoint);
    sClipRect.x = (0.5 + 0.5 * sPoint.x) * width;
    sClipRect.y = (0.5 - 0.5 * sPoint.y) * height;
    MatrixUtil::transformCoords(mProjectionMatrix, rect.right(), rect.bottom(), sPoint);
    // Left and top are set before this, since the right and bottom edges set the size relative to
    // them.
    sClipRect.setRight((0.5 + 0.5 * sPoint.x) * width);
    sClipRect.setBottom((0.5 - 0.5 * sPoint.y) * height);
    sBufferRect.setTo(0, 0, width, height);
    utils::RectangleUtil::intersect(sClipRect, sBufferRect, sScissorRect);
    // An empty or sub-pixel result becomes the top-left pixel. Passing null instead would lift the
    // clipping altogether.
    if (sScissorRect.width < 1 || sScissorRect.height < 1) sScissorRect.setTo(0, 0, 1, 1);
    context->setScissorRectangle(&sScissorRect);
}

void RenderSupport::batchQuad(display::Quad& quad, double parentAlpha,
                              const std::shared_ptr<textures::Texture>& texture, const std::string& smoothing) {
    display::QuadBatch& current = *mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)];
    if (current.isStateChange(quad.tinted(), parentAlpha, texture.get(), smoothing, *mBlendMode, 1))
        finishQuadBatch();
    // Looked up again because finishQuadBatch may have moved on to another batch, while `current`
    // still refers to the one just drawn.
    mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)]->addQuad(quad, parentAlpha, texture, smoothing,
                                                                    &modelViewMatrix(), mBlendMode);
}

// Fast path that writes straight into the current batch. It never grows the vertex data, so a full
// batch is refused: 64 vertices hold 16 quads. An untinted image under a parent alpha of 0.5 needs
// a tinted batch, as its alpha goes into the vertices.
bool RenderSupport::batchRectQuad(const utils::VertexData::RectQuad& rect, bool tinted, double objectAlpha,
                                  double parentAlpha, const textures::Texture* texture,
                                  const std::string& smoothing) {
    display::QuadBatch& batch = *mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)];
    int32_t numQuads = batch.mNumQuads;
    // Names are interned, so equal addresses are equal names; anything else goes the long way.
    if (numQuads == 0 || batch.mTexture.get() != texture || batch.mSmoothing != &smoothing ||
        batch.mTinted != (tinted || parentAlpha != 1.0) || &batch.blendMode() != mBlendMode ||
        numQuads >= batch.mVertexData->numVertices() / 4)
        return false;
    int32_t vertexID = numQuads * 4;
    double alpha = parentAlpha * objectAlpha;
    // scaleAlpha goes back over vertices already written, so streaming is kept for quads that need
    // no such second pass.
    if (alpha == 1.0 && mStreamVertices) {
        batch.mVertexData->streamRectQuadTransformed(vertexID, rect, &modelViewMatrix());
    } else {
        batch.mVertexData->setRectQuadTransformed(vertexID, rect, &modelViewMatrix());
        if (alpha != 1.0) batch.mVertexData->scaleAlpha(vertexID, alpha, 4);
    }
    // The vertices were written without addQuad, so the batch's own bookkeeping is updated here.
    batch.mSyncRequired = true;
    batch.mNumQuads = numQuads + 1;
    return true;
}

void RenderSupport::batchQuadBatch(display::QuadBatch& quadBatch, double parentAlpha) {
    display::QuadBatch& current = *mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)];
    // Passes the full quad count, where batchQuad passes 1, so the check covers all the quads
    // about to be added.
    if (current.isStateChange(quadBatch.tinted(), parentAlpha, quadBatch.texture().get(), quadBatch.smoothing(),
                              *mBlendMode, quadBatch.numQuads()))
        finishQuadBatch();
    mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)]->addQuadBatch(quadBatch, parentAlpha, &modelViewMatrix(),
                                                                         mBlendMode);
}

void RenderSupport::finishQuadBatch() {
    display::QuadBatch& current = *mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)];
    // An empty batch costs no draw call and keeps its place in the pool, so flushing repeatedly is
    // harmless.
    if (current.numQuads() == 0) return;
    mFrameQuads += current.numQuads();
    // Streamed writes have to be completed before the batch's vertices are read for drawing.
    if (mStreamVertices) utils::VertexData::finishStreaming();
    current.renderCustomAndReset(mProjectionMatrix);
    ++mCurrentQuadBatchID;
    ++mDrawCount;
    if (mQuadBatches.size() <= static_cast<size_t>(mCurrentQuadBatchID))
        mQuadBatches.push_back(std::make_shared<display::QuadBatch>());
    // `current` survives the push_back above: the vector may move its shared pointers, but not the
    // batches they own.
    current.passVertexStorageTo(*mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)]);
}

void RenderSupport::finishQuadBatchWith(const textures::ConcreteTexture& root) {
    if (mQuadBatches.empty()) return;
    const display::QuadBatch& current = *mQuadBatches[static_cast<size_t>(mCurrentQuadBatchID)];
    // Compares roots, not textures, since different textures can share one root.
    if (current.numQuads() > 0 && current.texture() && current.texture()->root() == &root) finishQuadBatch();
}

void RenderSupport::nextFrame() {
    resetMatrix();
    // Must come before mCurrentQuadBatchID is reset, as it reads from it how many batches the
    // frame used. The streaming choice likewise reads mFrameQuads before it is cleared.
    trimQuadBatches();
    mStreamVertices = mFrameQuads >= kStreamingQuads;
    mFrameQuads = 0;
    mCurrentQuadBatchID = 0;
    mBlendMode = &utils::internName(BlendMode::NORMAL);
    mDrawCount = 0;
}

void RenderSupport::trimQuadBatches() {
    // The ID is an index, hence the 1. With ID 9 and a pool of 40, 10 batches count as used, and
    // 40 > 20 makes the frame sparse.
    size_t numUsedBatches = static_cast<size_t>(mCurrentQuadBatchID) + 1;
    size_t numTotalBatches = mQuadBatches.size();
    // Only a pool mostly unused for a while: frames whose draws come and go (a
    // reveal, a fade over a page) would otherwise make their batches again each time.
    if (numTotalBatches >= 16 && numTotalBatches > 2 * numUsedBatches) {
        mUsedMaxBatches = std::max(mUsedMaxBatches, numUsedBatches);
        if (++mSparseFrames < TRIM_AFTER_FRAMES) return;
        // Trims to the busiest of the sparse frames, not the latest: if one of them used 15
        // batches, 15 stay.
        numUsedBatches = mUsedMaxBatches;
        mSparseFrames = 0;
        mUsedMaxBatches = 0;
        while (mQuadBatches.size() > numUsedBatches) {
            mQuadBatches.back()->dispose();
            mQuadBatches.pop_back();
        }
    } else {
        // One busier frame restarts the count, so only an unbroken run leads to a trim.
        mSparseFrames = 0;
        mUsedMaxBatches = 0;
    }
}

void RenderSupport::transformMatrixForObject(runtime::Matrix& matrix, display::DisplayObject& object) {
    MatrixUtil::prependMatrix(matrix, object.transformationMatrix());
}

void RenderSupport::setDefaultBlendFactors(bool premultipliedAlpha) {
    setBlendFactors(premultipliedAlpha, BlendMode::NORMAL);
}

void RenderSupport::setBlendFactors(bool premultipliedAlpha, const std::string& blendMode) {
    // An unknown mode throws here, before the context is touched.
    const BlendMode::Factors& factors = BlendMode::getBlendFactors(blendMode, premultipliedAlpha);
    Engine::requireContext().setBlendFactors(factors[0], factors[1]);
}

void RenderSupport::clear(uint32_t rgb, double alpha) {
    Engine::requireContext().clear(utils::Color::getRed(rgb) / 255.0, utils::Color::getGreen(rgb) / 255.0,
                                   utils::Color::getBlue(rgb) / 255.0, alpha);
}

std::shared_ptr<runtime::Program3D> RenderSupport::assembleAgal(const std::string& vertexShader,
                                                                const std::string& fragmentShader,
                                                                std::shared_ptr<runtime::Program3D> resultProgram) {
    // A program passed in is uploaded to again, and no current context is looked up for it.
    if (!resultProgram) {
        runtime::Context3D* context = Engine::context();
        if (!context) throw errors::MissingContextError();
        resultProgram = context->createProgram();
    }
    auto vertexBytes = assembler().assemble("vertex", vertexShader, 1, false);
    auto fragmentBytes = assembler().assemble("fragment", fragmentShader, 1, false);
    resultProgram->upload(vertexBytes, fragmentBytes);
    return resultProgram;
}

std::string RenderSupport::getTextureLookupFlags(const std::string& format, bool mipMapping, bool repeat,
                                                 const std::string& smoothing) {
    return display::textureLookupFlags(format, mipMapping, repeat, smoothing);
}

}  // namespace engine::core
