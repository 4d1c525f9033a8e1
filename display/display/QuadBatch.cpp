/*
 * Collects quads that share one render state in a single vertex array and draws them with one
 * call. The first quad added to an empty batch sets its texture, smoothing, blend mode and tint,
 * and isStateChange tells whether a further one fits. Changes to the vertices set mSyncRequired,
 * and renderCustom uploads them before drawing, so the GPU buffers can be dropped and rebuilt from
 * the vertex data. compile flattens a display tree into a list of such batches, beginning a new
 * one at each state change.
 */
#include "display/display/QuadBatch.h"

#include <array>
#include <string>

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatchPrograms.h"
#include "display/errors/Errors.h"
#include "display/textures/Texture.h"
#include "display/utils/InternedName.h"
#include "display/utils/MatrixUtil.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/display/Stage3D.h"
#include "display/filters/FragmentFilter.h"
#include "display/filters/FragmentFilterMode.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"

namespace engine::display {

using utils::VertexData;

namespace {
runtime::Matrix sQuadBatchHelperMatrix;
// Shader constants for one draw; renderCustom fills them anew before it uses them.
std::array<double, 4> sRenderAlpha = {1.0, 1.0, 1.0, 1.0};
runtime::Matrix3D sRenderMatrix;

[[noreturn]] void throwFull() {
    throw runtime::RangeError("A quad batch holds at most " + std::to_string(QuadBatch::MAX_NUM_QUADS) + " quads");
}
}  // namespace

QuadBatch::QuadBatch()
    : mSmoothing(&utils::internName("")),
      mVertexData(std::make_unique<VertexData>(0, true)) {
    core::Engine* engine = core::Engine::current();
    // Without a current engine and stage there is nothing to listen to; syncBuffers then still
    // makes the buffers at the first draw.
    if (engine && engine->stage3D())
        mContextListening += engine->stage3D()->addEventListener(
            runtime::Event::CONTEXT3D_CREATE, runtime::Listener(this, &QuadBatch::onContextCreated), 0);
}

// The listener holds a plain this pointer, so it must be gone before the batch is.
QuadBatch::~QuadBatch() { removeContextListener(); }

void QuadBatch::removeContextListener() { mContextListening.clear(); }

void QuadBatch::dispose() {
    removeContextListener();
    // The vertex data goes with the buffers, so no quad is left to draw or measure.
    mNumQuads = 0;
    mVertexData->setNumVertices(0);
    mIndexData.clear();
    disposeBuffers();
    DisplayObject::dispose();
}

// Frees the GPU side and keeps the quads. The sync flag makes the next draw rebuild the buffers
// through syncBuffers.
void QuadBatch::releaseBuffers() {
    DisplayObject::releaseBuffers();
    if (!mVertexBuffer && !mIndexBuffer) return;
    disposeBuffers();
    mSyncRequired = true;
}

void QuadBatch::disposeBuffers() {
    if (mVertexBuffer) {
        mVertexBuffer->dispose();
        mVertexBuffer.reset();
    }
    if (mIndexBuffer) {
        mIndexBuffer->dispose();
        mIndexBuffer.reset();
    }
}

// Buffers and programs belong to a context, so a new one needs both again. An empty batch makes no
// buffers but still registers the programs.
void QuadBatch::onContextCreated(runtime::Event*) {
    createBuffers();
    registerPrograms();
}

void QuadBatch::onVertexDataChanged() { mSyncRequired = true; }

// Copies just the quads in use, so the clone's capacity equals its number of quads. The texture is
// shared. Position, scale and rotation are not carried over, and the clone has no GPU buffers
// until it first needs them.
std::shared_ptr<QuadBatch> QuadBatch::clone() const {
    auto clone = std::make_shared<QuadBatch>();
    *clone->mVertexData = mVertexData->clone(0, mNumQuads * 4);
    clone->mIndexData.assign(mIndexData.begin(), mIndexData.begin() + mNumQuads * 6);
    clone->mNumQuads = mNumQuads;
    clone->mTinted = mTinted;
    clone->mTexture = mTexture;
    clone->mSmoothing = mSmoothing;
    clone->mSyncRequired = true;
    clone->setBlendMode(blendMode());
    clone->setAlpha(alpha());
    return clone;
}

// Not stored: it follows from the vertex count, so it cannot drift from the real storage.
int32_t QuadBatch::capacity() const { return mVertexData->numVertices() / 4; }

void QuadBatch::setCapacity(int32_t value) {
    int32_t oldCapacity = capacity();
    // Comes before the range check, so asking an empty batch for capacity 0 returns quietly
    // instead of throwing.
    if (value == oldCapacity) return;
    if (value <= 0) throw runtime::Error("Capacity must be > 0");
    if (value > MAX_NUM_QUADS) value = MAX_NUM_QUADS;
    // Shrinking drops the quads that no longer fit, from the end.
    if (mNumQuads > value) mNumQuads = value;
    mVertexData->setNumVertices(value * 4);
    mIndexData.resize(static_cast<size_t>(value) * 6);
    // Indices depend on the quad's place alone, so just the new places are filled. Quad 2 has v =
    // 8 and o = 12 and gets 8, 9, 10 and 9, 11, 10: top left, top right, bottom left, then top
    // right, bottom right, bottom left.
    for (int32_t i = oldCapacity; i < value; ++i) {
        uint32_t v = static_cast<uint32_t>(i) * 4;
        size_t o = static_cast<size_t>(i) * 6;
        mIndexData[o] = v;
        mIndexData[o + 1] = v + 1;
        mIndexData[o + 2] = v + 2;
        mIndexData[o + 3] = v + 1;
        mIndexData[o + 4] = v + 3;
        mIndexData[o + 5] = v + 2;
    }
    // The buffers are created for a fixed number of vertices, so a new capacity needs new ones.
    // This requires a context.
    createBuffers();
    registerPrograms();
}

void QuadBatch::expand() {
    int32_t oldCapacity = capacity();
    // Grows 0, 16, 32, 64 and so on, so buffers are not made again for each added quad.
    // setCapacity cuts the result to MAX_NUM_QUADS.
    setCapacity(oldCapacity < 8 ? 16 : oldCapacity * 2);
}

void QuadBatch::createBuffers() {
    int32_t numVertices = mVertexData->numVertices();
    int32_t numIndices = static_cast<int32_t>(mIndexData.size());
    disposeBuffers();
    // Returns before a context is asked for, so an empty batch gets by without one.
    if (numVertices == 0) return;
    runtime::Context3D& context = core::Engine::requireContext();
    mVertexBuffer = context.createVertexBuffer(numVertices, VertexData::ELEMENTS_PER_VERTEX, "staticDraw");
    // The whole capacity is uploaded, spare quads included, so that the buffer is fully
    // initialised.
    mVertexBuffer->uploadFromVector(mVertexData->rawData(), 0, numVertices);
    mIndexBuffer = context.createIndexBuffer(numIndices, "staticDraw");
    mIndexBuffer->uploadFromVector(mIndexData, 0, numIndices);
    mSyncRequired = false;
}

void QuadBatch::syncBuffers() {
    // createBuffers uploads as well and clears the flag itself. The first draw and the one after
    // releaseBuffers come this way.
    if (!mVertexBuffer) {
        registerPrograms();
        createBuffers();
    } else {
        // Only the quads in use: draws read no others.
        mVertexBuffer->uploadAndDiscardRest(mVertexData->rawData(), mNumQuads * 4);
        mSyncRequired = false;
    }
}

// Draws all quads with one call. The batch's own alpha and transformation are not applied here:
// callers fold them into parentAlpha and mvpMatrix. A null blendMode means the batch's own.
void QuadBatch::renderCustom(const runtime::Matrix& mvpMatrix, double parentAlpha, const std::string* blendMode) {
    if (mNumQuads == 0) return;
    // Must come before the buffers are bound, as it may replace them.
    if (mSyncRequired) syncBuffers();

    runtime::Context3D& context = core::Engine::requireContext();
    bool pma = mVertexData->premultipliedAlpha();
    // An alpha below 1 needs the tinted program even when no vertex has a colour.
    bool tinted = mTinted || parentAlpha != 1.0;
    static const std::string quadProgramName = QUAD_PROGRAM_NAME;
    const std::string& programName =
        mTexture ? getImageProgramName(tinted, mTexture->mipMapping(), mTexture->repeat(), mTexture->format(),
                                       *mSmoothing)
                 : quadProgramName;

    // Premultiplied colours must fade together with alpha: parentAlpha 0.5 gives 0.5, 0.5, 0.5,
    // 0.5, while straight alpha gives 1, 1, 1, 0.5.
    sRenderAlpha[0] = sRenderAlpha[1] = sRenderAlpha[2] = pma ? parentAlpha : 1.0;
    sRenderAlpha[3] = parentAlpha;
    utils::MatrixUtil::convertTo3D(mvpMatrix, sRenderMatrix);

    core::RenderSupport::setBlendFactors(pma, blendMode ? *blendMode : this->blendMode());

    core::Engine* engine = core::Engine::current();
    if (!engine) throw errors::MissingContextError();
    // A pointer rather than a reference, because it is aimed at the entry again once the programs
    // are registered.
    const std::shared_ptr<runtime::Program3D>* program = &engine->getProgram(programName);
    if (!*program) {
        // The registry starts empty for every context; fill it rather than draw without a program.
        registerPrograms();
        program = &engine->getProgram(programName);
        if (!*program) throw runtime::Error("Shader program not registered: " + programName);
    }

    context.setProgram(*program);
    // Constant 0 holds the alpha factors and the matrix takes the four from 1 on; the shader
    // sources must agree with this layout.
    context.setProgramConstantsFromVector("vertex", 0, sRenderAlpha, 1);
    context.setProgramConstantsFromMatrix("vertex", 1, sRenderMatrix, true);
    context.setVertexBufferAt(0, mVertexBuffer, VertexData::POSITION_OFFSET, "float2");
    // An image drawn untinted has no use for the colours, so that stream stays unbound. Without a
    // texture the colours are the picture and are needed in any case.
    if (!mTexture || tinted) context.setVertexBufferAt(1, mVertexBuffer, VertexData::COLOR_OFFSET, "float4");
    if (mTexture) {
        context.setTextureAt(0, mTexture->base());
        context.setVertexBufferAt(2, mVertexBuffer, VertexData::TEXCOORD_OFFSET, "float2");
    }

    // Two triangles for each quad in use; spare capacity is not drawn.
    context.drawTriangles(mIndexBuffer, 0, mNumQuads * 2);

    // Unbinds what was set above, so the next draw does not inherit this batch's texture or vertex
    // streams.
    if (mTexture) {
        context.setTextureAt(0, nullptr);
        context.setVertexBufferAt(2, nullptr);
    }
    context.setVertexBufferAt(1, nullptr);
    context.setVertexBufferAt(0, nullptr);
}

void QuadBatch::renderCustomAndReset(const runtime::Matrix& mvpMatrix) {
    if (mNumQuads != 0 && mSyncRequired && mVertexBuffer) {
        // The vertex contents may be given up because reset follows. Clearing the flag keeps
        // renderCustom from uploading them a second time. Without a buffer this step is skipped
        // and renderCustom makes one.
        mVertexData->uploadAndDiscard(*mVertexBuffer, mNumQuads * 4);
        mSyncRequired = false;
    }
    renderCustom(mvpMatrix);
    reset();
}

// Empties the batch but keeps its storage and buffers, so refilling it allocates nothing up to the
// same capacity. Blend mode and tint stay as they were, since the first quad added sets them anew.
void QuadBatch::reset() {
    mNumQuads = 0;
    mTexture.reset();
    static const std::string& none = utils::internName("");
    mSmoothing = &none;
    mSyncRequired = true;
}

// Swaps storage between two empty batches of equal capacity; otherwise it does nothing. The index
// data need not move, because equal capacities have equal indices. Both must upload again, as
// their vertex buffers no longer match their arrays.
void QuadBatch::passVertexStorageTo(QuadBatch& next) {
    if (mNumQuads != 0 || next.mNumQuads != 0 || next.capacity() != capacity()) return;
    std::swap(mVertexData, next.mVertexData);
    mSyncRequired = next.mSyncRequired = true;
}

void QuadBatch::addImage(Image& image, double parentAlpha, const runtime::Matrix* modelViewMatrix,
                         const std::string* blendMode) {
    addQuad(image, parentAlpha, image.texture(), image.smoothing(), modelViewMatrix, blendMode);
}

// Appends one quad, transformed and with its alpha applied, to the vertex array. It does not check
// that the quad matches the batch's state, so call isStateChange first. A null matrix or blend
// mode means the quad's own.
void QuadBatch::addQuad(Quad& quad, double parentAlpha, const std::shared_ptr<textures::Texture>& texture,
                        const std::string& smoothing, const runtime::Matrix* modelViewMatrix,
                        const std::string* blendMode) {
    const runtime::Matrix& matrix = modelViewMatrix ? *modelViewMatrix : quad.transformationMatrix();
    double alpha = parentAlpha * quad.alpha();
    // An index and not a pointer, so it stays right when expand moves the storage.
    int32_t vertexID = mNumQuads * 4;

    // Checked before growing: at the maximum, expand could add no room.
    if (mNumQuads >= MAX_NUM_QUADS) throwFull();
    if (mNumQuads + 1 > capacity()) expand();
    if (mNumQuads == 0) {
        setBlendMode(blendMode ? *blendMode : quad.blendMode());
        mTexture = texture;
        // The quad's own alpha is already part of its tinted flag. Without a texture the flag
        // stays false, since renderCustom then uses the colours anyway.
        mTinted = texture && (quad.tinted() || parentAlpha != 1.0);
        mSmoothing = &utils::internName(smoothing);
        mVertexData->setPremultipliedAlpha(quad.premultipliedAlpha(), true);
    }

    quad.copyVertexDataTransformedTo(*mVertexData, vertexID, &matrix);
    // Scales the copy in the batch; the quad keeps its own values. With parentAlpha 0.5 and a quad
    // alpha of 0.5 the factor is 0.25.
    if (alpha != 1.0) mVertexData->scaleAlpha(vertexID, alpha, 4);

    mSyncRequired = true;
    ++mNumQuads;
}

// Appends all quads of another batch in one copy, under the same rules as addQuad.
void QuadBatch::addQuadBatch(QuadBatch& quadBatch, double parentAlpha, const runtime::Matrix* modelViewMatrix,
                             const std::string* blendMode) {
    const runtime::Matrix& matrix = modelViewMatrix ? *modelViewMatrix : quadBatch.transformationMatrix();
    bool tinted = quadBatch.mTinted || parentAlpha != 1.0;
    double alpha = parentAlpha * quadBatch.alpha();
    int32_t vertexID = mNumQuads * 4;
    int32_t numQuads = quadBatch.numQuads();

    // Returns before the state is taken over, so an empty batch does not settle the texture or
    // blend mode of this one.
    if (numQuads == 0) return;
    if (mNumQuads + numQuads > MAX_NUM_QUADS) throwFull();
    // Grows to exactly the size needed instead of doubling: 10 quads plus 30 give 40.
    if (mNumQuads + numQuads > capacity()) setCapacity(mNumQuads + numQuads);
    if (mNumQuads == 0) {
        setBlendMode(blendMode ? *blendMode : quadBatch.blendMode());
        mTexture = quadBatch.mTexture;
        mSmoothing = quadBatch.mSmoothing;
        mTinted = tinted;
        mVertexData->setPremultipliedAlpha(quadBatch.mVertexData->premultipliedAlpha(), false);
    }

    quadBatch.mVertexData->copyTransformedTo(*mVertexData, vertexID, &matrix, 0, numQuads * 4);
    if (alpha != 1.0) mVertexData->scaleAlpha(vertexID, alpha, numQuads * 4);

    mSyncRequired = true;
    mNumQuads += numQuads;
}

// True when the quads cannot join this batch and a new one is needed. An empty batch takes
// anything. The caller passes the alpha the quads will be drawn with, because an alpha other than
// 1 counts as tint.
bool QuadBatch::isStateChange(bool tinted, double parentAlpha, const textures::Texture* texture,
                              const std::string& smoothing, const std::string& blendMode, int32_t numQuads) const {
    if (mNumQuads == 0) return false;
    if (mNumQuads + numQuads > MAX_NUM_QUADS) return true;
    // Tint and smoothing do not matter without a texture; the blend mode alone decides.
    if (!mTexture && !texture) return !utils::sameName(this->blendMode(), blendMode);
    if (mTexture && texture) {
        // One texture object has one base and one repeat flag.
        if (mTexture.get() != texture &&
            (mTexture->base() != texture->base() || mTexture->repeat() != texture->repeat()))
            return true;
        return !utils::sameName(*mSmoothing, smoothing) || mTinted != (tinted || parentAlpha != 1.0) ||
               !utils::sameName(this->blendMode(), blendMode);
    }
    // One side has a texture and the other has none, which needs different programs.
    return true;
}

void QuadBatch::transformQuad(int32_t quadID, const runtime::Matrix& matrix) {
    // Changes the stored vertices themselves, so repeated calls add up.
    mVertexData->transformVertex(quadID * 4, matrix, 4);
    mSyncRequired = true;
}

uint32_t QuadBatch::getVertexColor(int32_t quadID, int32_t vertexID) const {
    // Four vertices for each quad in the order it was added: vertex 2 of quad 3 is number 14.
    return mVertexData->getColor(quadID * 4 + vertexID);
}

void QuadBatch::setVertexColor(int32_t quadID, int32_t vertexID, uint32_t color) {
    mVertexData->setColor(quadID * 4 + vertexID, color);
    mSyncRequired = true;
}

double QuadBatch::getVertexAlpha(int32_t quadID, int32_t vertexID) const {
    return mVertexData->getAlpha(quadID * 4 + vertexID);
}

void QuadBatch::setVertexAlpha(int32_t quadID, int32_t vertexID, double alpha) {
    mVertexData->setAlpha(quadID * 4 + vertexID, alpha);
    mSyncRequired = true;
}

// Reads vertex 0 for the whole quad, which is exact as long as its vertices have one colour.
uint32_t QuadBatch::getQuadColor(int32_t quadID) const { return mVertexData->getColor(quadID * 4); }

void QuadBatch::setQuadColor(int32_t quadID, uint32_t color) {
    for (int32_t i = 0; i < 4; ++i) mVertexData->setColor(quadID * 4 + i, color);
    mSyncRequired = true;
}

double QuadBatch::getQuadAlpha(int32_t quadID) const { return mVertexData->getAlpha(quadID * 4); }

void QuadBatch::setQuadAlpha(int32_t quadID, double alpha) {
    for (int32_t i = 0; i < 4; ++i) mVertexData->setAlpha(quadID * 4 + i, alpha);
    mSyncRequired = true;
}

runtime::Rectangle QuadBatch::getQuadBounds(int32_t quadID, const runtime::Matrix* transformationMatrix,
                                            runtime::Rectangle* resultRect) const {
    return mVertexData->getBounds(transformationMatrix, quadID * 4, 4, resultRect);
}

bool QuadBatch::premultipliedAlpha() const { return mVertexData->premultipliedAlpha(); }

runtime::Rectangle& QuadBatch::getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const {
    // A null matrix leaves the vertices as stored, which is right for the batch's own space.
    const runtime::Matrix* matrix = nullptr;
    if (targetSpace != this) {
        getTransformationMatrix(targetSpace, sQuadBatchHelperMatrix);
        matrix = &sQuadBatchHelperMatrix;
    }
    // Limited to the quads in use; the spare vertices would otherwise stretch the bounds.
    mVertexData->getBounds(matrix, 0, mNumQuads * 4, &result);
    return result;
}

void QuadBatch::render(core::RenderSupport& support, double parentAlpha) {
    if (mNumQuads == 0) return;
    if (mBatchable) {
        support.batchQuadBatch(*this, parentAlpha);
    } else {
        // What has been collected so far is drawn first, so that this batch appears above it.
        support.finishQuadBatch();
        support.raiseDrawCount();
        // renderCustom does not know the batch's own alpha, so it is multiplied in here.
        renderCustom(support.mvpMatrix(), alpha() * parentAlpha, &support.blendMode());
    }
}

// Existing batches in the list are refilled, so compiling the same tree again reuses their
// storage.
void QuadBatch::compile(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches) {
    runtime::Matrix identity;
    compileObject(object, quadBatches, -1, identity);
}

// Walks the tree depth first, in drawing order, and returns the index of the batch it wrote to
// last. The caller must go on from that index, or later objects would land in an earlier batch and
// be drawn too early. An index of -1 marks the root call.
int32_t QuadBatch::compileObject(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches,
                                 int32_t quadBatchID, const runtime::Matrix& transformationMatrix, double alpha,
                                 const std::string* blendMode, bool ignoreCurrentFilter) {
    double objectAlpha = object.alpha();
    bool isRootObject = false;

    // The root's transformation and filter are left out, and for a container its alpha too, so
    // whoever draws the result can still apply them.
    if (quadBatchID == -1) {
        isRootObject = true;
        quadBatchID = 0;
        objectAlpha = 1.0;
        blendMode = &object.blendMode();
        ignoreCurrentFilter = true;
        if (quadBatches.empty())
            quadBatches.push_back(std::make_shared<QuadBatch>());
        else
            quadBatches[0]->reset();
    }
    if (!blendMode) blendMode = &object.blendMode();

    const std::shared_ptr<filters::FragmentFilter>& filter = object.filter();
    // ABOVE puts the object in first and the filter's result over it; BELOW does the reverse; in
    // another mode the result stands alone. Passing true for ignoreCurrentFilter keeps the
    // object's own compilation from coming back here without end.
    if (filter && !ignoreCurrentFilter) {
        if (filter->mode() == filters::FragmentFilterMode::ABOVE)
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
        std::shared_ptr<QuadBatch> filtered = filter->compile(object);
        quadBatchID = compileObject(*filtered, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode);
        // The flattened batches keep the texture; a batch that is not the cache is spent.
        if (filtered != filter->cachedBatch()) filtered->dispose();
        if (filter->mode() == filters::FragmentFilterMode::BELOW)
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
    } else if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        int32_t numChildren = container->numChildren();
        runtime::Matrix childMatrix;
        for (int32_t i = 0; i < numChildren; ++i) {
            DisplayObject& child = *container->getChildAt(i);
            if (!child.hasVisibleArea()) continue;
            // "auto" takes over the mode handed down, so the nearest ancestor with a definite mode
            // decides.
            const std::string* childBlendMode = child.blendMode() == "auto" ? blendMode : &child.blendMode();
            // Starts from the parent's matrix again for each child, so siblings do not pile up on
            // each other.
            childMatrix = transformationMatrix;
            core::RenderSupport::transformMatrixForObject(childMatrix, child);
            // Alpha multiplies on the way down: 0.5 handed in and 0.8 on this container give its
            // children 0.4.
            quadBatchID = compileObject(child, quadBatches, quadBatchID, childMatrix, alpha * objectAlpha,
                                        childBlendMode);
        }
    } else if (auto* quad = dynamic_cast<Quad*>(&object)) {
        auto* image = dynamic_cast<Image*>(quad);
        // Statics, so that the references below can bind to them without a copy of the shared
        // pointer or string.
        static const std::shared_ptr<textures::Texture> noTexture;
        static const std::string noSmoothing;
        const std::shared_ptr<textures::Texture>& texture = image ? image->texture() : noTexture;
        const std::string& smoothing = image ? image->smoothing() : noSmoothing;
        QuadBatch* batch = quadBatches[static_cast<size_t>(quadBatchID)].get();
        if (batch->isStateChange(quad->tinted(), alpha * objectAlpha, texture.get(), smoothing, *blendMode, 1)) {
            batch = nextCompiledBatch(quadBatches, ++quadBatchID);
        }
        // Gets alpha without objectAlpha, because addQuad multiplies by the quad's own alpha;
        // passing the product would apply it twice. The check above needs the full product.
        batch->addQuad(*quad, alpha, texture, smoothing, &transformationMatrix, blendMode);
    } else if (auto* quadBatch = dynamic_cast<QuadBatch*>(&object)) {
        QuadBatch* batch = quadBatches[static_cast<size_t>(quadBatchID)].get();
        // The whole number of quads is passed, so a batch that would overflow this one begins a
        // new one instead of being split.
        if (batch->isStateChange(quadBatch->tinted(), alpha * objectAlpha, quadBatch->texture().get(),
                                 quadBatch->smoothing(), *blendMode, quadBatch->numQuads())) {
            batch = nextCompiledBatch(quadBatches, ++quadBatchID);
        }
        batch->addQuadBatch(*quadBatch, alpha, &transformationMatrix, blendMode);
    } else {
        throw runtime::Error("Unsupported display object: " + object.className());
    }

    if (isRootObject) {
        // Batches left from an earlier, longer compilation are disposed of. With 5 in the list and
        // index 2 used last, 3 stay and 2 go.
        while (quadBatches.size() > static_cast<size_t>(quadBatchID) + 1) {
            quadBatches.back()->dispose();
            quadBatches.pop_back();
        }
    }
    return quadBatchID;
}

QuadBatch* QuadBatch::nextCompiledBatch(std::vector<std::shared_ptr<QuadBatch>>& quadBatches, int32_t quadBatchID) {
    // The index grows by one at a time, so it is at most one past the end and a single push is
    // enough.
    if (quadBatches.size() <= static_cast<size_t>(quadBatchID)) quadBatches.push_back(std::make_shared<QuadBatch>());
    QuadBatch* batch = quadBatches[static_cast<size_t>(quadBatchID)].get();
    // A reused batch still holds the quads and texture of the last compilation.
    batch->reset();
    return batch;
}

void QuadBatch::registerPrograms() {
    core::Engine* engine = core::Engine::current();
    if (!engine) throw errors::MissingContextError();
    // The quad program stands for the whole set: the programs are registered together, so finding
    // it means that the work is done and repeated calls cost little.
    if (engine->hasProgram(QUAD_PROGRAM_NAME)) return;

    runtime::AGALMiniAssembler assembler(false);
    for (const QuadBatchProgramSource& program : quadBatchProgramSources()) {
        runtime::ByteArray vertexBytes = assembler.assemble("vertex", program.vertexShader, 1, false);
        runtime::ByteArray fragmentBytes = assembler.assemble("fragment", program.fragmentShader, 1, false);
        engine->registerProgram(program.name, vertexBytes, fragmentBytes);
    }
}

const std::string& QuadBatch::getImageProgramName(bool tinted, bool mipMap, bool repeat, const std::string& format,
                                                  const std::string& smoothing) {
    return imageProgramName(tinted, mipMap, repeat, format, smoothing);
}

}  // namespace engine::display
