/*
 * Draws an object into a texture, passes that texture through the subclass's shader passes and
 * puts the result on the previous target or into a cached quad batch. render() picks between the
 * cache and renderPasses(), while compile() runs the same passes with a support of its own.
 * renderPasses() first settles the bounds, then the vertex buffer and pass textures that depend on
 * them, and only then switches the render target. GPU objects are made when first needed, so
 * releasing them costs only their renewal at the next render. The scratch rectangles and matrix
 * are shared by all filters.
 */
#include "display/filters/FragmentFilter.h"

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/display/DisplayObject.h"
#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "display/display/Stage.h"
#include "display/errors/Errors.h"
#include "display/filters/FragmentFilterMode.h"
#include "display/textures/Texture.h"
#include "display/utils/MatrixUtil.h"
#include "display/utils/RectangleUtil.h"
#include "display/utils/VertexData.h"
#include "display/utils/getNextPowerOfTwo.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Error.h"

namespace engine::filters {

namespace {
// Overwritten by whichever filter computes bounds next, so a value needed across a call to another
// object's render must be copied first.
runtime::Rectangle sBounds;
runtime::Rectangle sBoundsPot;
runtime::Rectangle sStageBounds;
runtime::Matrix sTransformationMatrix;
}  // namespace

FragmentFilter::FragmentFilter(int32_t numPasses, double resolution)
    : mNumPasses(numPasses), mMode(FragmentFilterMode::REPLACE), mResolution(resolution) {
    if (numPasses < 1) throw runtime::ArgumentError("At least one pass is required.");
    mVertexData = std::make_unique<utils::VertexData>(4, false);
    // The corners run top left, top right, bottom left, bottom right, the order updateBuffers()
    // uses for positions and mIndexData relies on for its two triangles.
    mVertexData->setTexCoords(0, 0, 0);
    mVertexData->setTexCoords(1, 1, 0);
    mVertexData->setTexCoords(2, 0, 1);
    mVertexData->setTexCoords(3, 1, 1);
}

void FragmentFilter::init() {
    createPrograms();
    core::Engine* engine = core::Engine::current();
    // The listener holds a plain pointer to this filter, so its subscription is kept in mSubs and
    // ends with the filter or in dispose().
    if (engine && engine->stage3D())
        mSubs += engine->stage3D()->addEventListener(runtime::Event::CONTEXT3D_CREATE,
                                                     runtime::Listener(this, &FragmentFilter::onContextCreated), 0);
}

FragmentFilter::~FragmentFilter() = default;

void FragmentFilter::dispose() {
    // Ends the context listener first; after this a new context no longer renews the shader
    // programs.
    mSubs.clear();
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    mVertexBuffer.reset();
    mIndexBuffer.reset();
    disposePassTextures();
    disposeCache();
}

void FragmentFilter::releaseBuffers() {
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    mVertexBuffer.reset();
    mIndexBuffer.reset();
    disposePassTextures();
}

void FragmentFilter::onContextCreated(runtime::Event*) {
    // The old GPU objects went with the old context.
    mVertexBuffer.reset();
    // Dropped together with the vertex buffer, because updateBuffers() tests only that one and
    // then creates both.
    mIndexBuffer.reset();
    mPassTextures.clear();
    createPrograms();
}

void FragmentFilter::render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha) {
    if (support.renderTarget()) {
        // Another filter's passes (or a render texture) are the target: the object is
        // drawn as it is (or from its cache). A grey inside a grey container looks the
        // same either way.
        if (mCache)
            mCache->render(support, parentAlpha);
        else
            object.render(support, parentAlpha);
        // A pending cache request stays set here and is served by the next render that has no
        // render target.
        return;
    }
    // Drawn before the result, so the filter's output lies above the object; BELOW draws the
    // object last for the opposite order.
    if (mMode == FragmentFilterMode::ABOVE) object.render(support, parentAlpha);
    if (mCacheRequested) {
        mCacheRequested = false;
        // Built with alpha 1, so that parentAlpha is applied just once, when the cached batch is
        // drawn.
        mCache = renderPasses(object, support, 1.0, true);
        // The cached image has a texture of its own, so the pass textures are no longer needed.
        disposePassTextures();
    }
    if (mCache)
        mCache->render(support, parentAlpha);
    else
        renderPasses(object, support, parentAlpha, false);
    if (mMode == FragmentFilterMode::BELOW) object.render(support, parentAlpha);
}

std::shared_ptr<display::QuadBatch> FragmentFilter::compile(display::DisplayObject& object) {
    // This is the filter's own batch, not a copy: disposing of it would also end the cache that
    // render() draws.
    if (mCache) return mCache;
    display::Stage* stage = object.stage();
    if (!stage) throw runtime::Error("Filtered object must be on the stage.");
    core::RenderSupport support;
    // A fresh support starts without the object's position, so its path to the stage is set here,
    // as render() expects its caller to have done.
    object.getTransformationMatrix(stage, support.modelViewMatrix());
    auto result = renderPasses(object, support, 1.0, true);
    support.dispose();
    return result;
}

std::shared_ptr<display::QuadBatch> FragmentFilter::renderPasses(display::DisplayObject& object,
                                                                 core::RenderSupport& support, double parentAlpha,
                                                                 bool intoCache) {
    display::Stage* stage = object.stage();
    runtime::Context3D* context = core::Engine::context();
    double scale = core::Engine::contentScaleFactor();
    if (!stage) throw runtime::Error("Filtered object must be on the stage.");
    if (!context) throw errors::MissingContextError();

    // Only a direct draw is cut to the stage. A cached result must hold the parts outside too,
    // since the object may move into view later.
    calculateBounds(object, *stage, mResolution * scale, !intoCache, sBounds, sBoundsPot);
    if (sBounds.isEmpty()) {
        disposePassTextures();
        // An empty batch rather than null, so render() sees the cache as made and doesn't fall
        // through to another run of the passes.
        return intoCache ? std::make_shared<display::QuadBatch>() : nullptr;
    }
    // Scratch values may be overwritten by the object's own render below.
    const runtime::Rectangle bounds = sBounds;
    const runtime::Rectangle boundsPot = sBoundsPot;

    updateBuffers(*context, boundsPot);
    updatePassTextures(static_cast<int32_t>(boundsPot.width), static_cast<int32_t>(boundsPot.height),
                       mResolution * scale);

    // Quads batched so far belong to the old target and must be drawn before it changes.
    support.finishQuadBatch();
    support.raiseDrawCount(static_cast<uint32_t>(mNumPasses));
    support.pushMatrix();

    mProjMatrix = support.projectionMatrix();
    std::shared_ptr<textures::Texture> previousRenderTarget = support.renderTarget();
    const std::string& previousBlendMode = support.blendMode();
    std::shared_ptr<textures::Texture> cacheTexture;
    if (intoCache)
        cacheTexture = textures::Texture::empty(boundsPot.width, boundsPot.height, PMA, false, true,
                                                mResolution * scale, "bgra");

    // A set render target also makes filters on the object's children take the early exit in
    // render(), so they leave this filter's passes undisturbed.
    support.setRenderTarget(mPassTextures[0]);
    core::RenderSupport::clear();
    support.setBlendMode("normal");
    // Maps the stage area starting at the bounds' corner onto the whole texture: with bounds at
    // (30, 40), that stage point lands in the texture's corner.
    support.setOrthographicProjection(bounds.x, bounds.y, boundsPot.width, boundsPot.height);
    object.render(support, parentAlpha);
    support.finishQuadBatch();

    core::RenderSupport::setBlendFactors(PMA, "normal");
    // The quad's corners are already in stage coordinates, so the object's own transformation must
    // not be applied a second time.
    support.loadIdentity();
    support.pushClipRect(bounds);
    context->setVertexBufferAt(mVertexPosAtID, mVertexBuffer, utils::VertexData::POSITION_OFFSET, "float2");
    context->setVertexBufferAt(mTexCoordsAtID, mVertexBuffer, utils::VertexData::TEXCOORD_OFFSET, "float2");

    // Two textures take turns: pass i reads texture i % 2 and writes the other. With three passes,
    // 0 reads the first and writes the second, 1 goes back, and 2 reads the first and writes the
    // final target.
    for (int32_t i = 0; i < mNumPasses; ++i) {
        if (i < mNumPasses - 1) {
            support.setRenderTarget(mPassTextures[static_cast<size_t>((i + 1) % 2)]);
            core::RenderSupport::clear();
        } else if (intoCache) {
            support.setRenderTarget(cacheTexture);
            core::RenderSupport::clear();
        } else {
            support.setProjectionMatrix(mProjMatrix);
            support.setRenderTarget(previousRenderTarget);
            support.translateMatrix(mOffsetX, mOffsetY);
            support.setInternedBlendMode(previousBlendMode);
            support.setInternedBlendMode(object.blendMode());
            support.applyBlendMode(PMA);
        }
        textures::Texture& passTexture = getPassTexture(i);
        // Set anew for each pass, because the last one may change the projection and add the
        // offset.
        context->setProgramConstantsFromMatrix("vertex", mMvpConstantID, support.mvpMatrix3D(), true);
        context->setTextureAt(mBaseTextureID, passTexture.base());
        activate(i, *context, passTexture);
        context->drawTriangles(mIndexBuffer, 0, 2);
        deactivate(i, *context, passTexture);
    }

    context->setVertexBufferAt(mVertexPosAtID, nullptr);
    context->setVertexBufferAt(mTexCoordsAtID, nullptr);
    // The first pass texture becomes a render target again at the next render, so none may stay
    // bound as input.
    context->setTextureAt(mBaseTextureID, nullptr);
    support.popMatrix();
    support.popClipRect();
    support.setInternedBlendMode(previousBlendMode);

    if (!intoCache) return nullptr;

    // The direct path restored target and projection in its last pass; the cache path ended on
    // cacheTexture and does it here.
    support.setRenderTarget(previousRenderTarget);
    support.setProjectionMatrix(mProjMatrix);
    auto quadBatch = std::make_shared<display::QuadBatch>();
    display::Image image(cacheTexture);
    // Takes stage coordinates back into the object's own space, so the batch follows the object.
    // For an unrotated object at (100, 50) with bounds starting at (90, 40) and no offset, the
    // image sits at (-10, -10).
    stage->getTransformationMatrix(&object, sTransformationMatrix);
    utils::MatrixUtil::prependTranslation(sTransformationMatrix, bounds.x + mOffsetX, bounds.y + mOffsetY);
    quadBatch->addImage(image, 1.0, &sTransformationMatrix);
    return quadBatch;
}

void FragmentFilter::updateBuffers(runtime::Context3D& context, const runtime::Rectangle& bounds) {
    mVertexData->setPosition(0, bounds.x, bounds.y);
    mVertexData->setPosition(1, bounds.x + bounds.width, bounds.y);
    mVertexData->setPosition(2, bounds.x, bounds.y + bounds.height);
    mVertexData->setPosition(3, bounds.x + bounds.width, bounds.y + bounds.height);
    // The indices never change and are uploaded once; the corner positions follow the bounds and
    // are uploaded at each call.
    if (!mVertexBuffer) {
        mVertexBuffer = context.createVertexBuffer(4, utils::VertexData::ELEMENTS_PER_VERTEX);
        mIndexBuffer = context.createIndexBuffer(6);
        mIndexBuffer->uploadFromVector(mIndexData, 0, 6);
    }
    mVertexBuffer->uploadFromVector(mVertexData->rawData(), 0, 4);
}

void FragmentFilter::updatePassTextures(int32_t width, int32_t height, double scale) {
    size_t numPassTextures = mNumPasses > 1 ? 2 : 1;
    // The count is compared first, so an empty list never reaches the access to element 0.
    bool needsUpdate = mPassTextures.size() != numPassTextures ||
                       mPassTextures[0]->width() != static_cast<double>(width) ||
                       mPassTextures[0]->height() != static_cast<double>(height);
    if (!needsUpdate) return;
    disposePassTextures();
    mPassTextures.resize(numPassTextures);
    for (auto& texture : mPassTextures) texture = textures::Texture::empty(width, height, PMA, false, true, scale, "bgra");
}

void FragmentFilter::calculateBounds(display::DisplayObject& object, display::Stage& stage, double scale,
                                     bool intersectWithStage, runtime::Rectangle& resultRect,
                                     runtime::Rectangle& resultPotRect) {
    double marginX, marginY;
    core::Engine* engine = core::Engine::current();
    if (&object == &stage || (engine && engine->root().get() == &object)) {
        marginX = marginY = 0;
        resultRect.setTo(0, 0, stage.stageWidth(), stage.stageHeight());
    } else {
        marginX = mMarginX;
        marginY = mMarginY;
        object.getBounds(&stage, resultRect);
    }
    if (intersectWithStage) {
        sStageBounds.setTo(0, 0, stage.stageWidth(), stage.stageHeight());
        utils::RectangleUtil::intersect(resultRect, sStageBounds, resultRect);
    }
    // Must come before the margins are added: they would turn an empty rectangle into a visible
    // one and run the passes for nothing.
    if (resultRect.isEmpty()) return;

    // Added after the cut to the stage, so an effect that spreads outwards keeps its room at the
    // stage edge.
    resultRect.setTo(resultRect.x - marginX, resultRect.y - marginY, resultRect.width + 2 * marginX,
                     resultRect.height + 2 * marginY);
    // Sizes are rounded up in texels and turned back into points. At scale 2 the minimum is 32
    // points; a 100 x 40 area needs 200 x 80 texels, gets 256 x 128 and so measures 128 x 64
    // points.
    int32_t minSize = static_cast<int32_t>(MIN_TEXTURE_SIZE / scale);
    double minWidth = resultRect.width > minSize ? resultRect.width : minSize;
    double minHeight = resultRect.height > minSize ? resultRect.height : minSize;
    resultPotRect.setTo(resultRect.x, resultRect.y,
                        utils::getNextPowerOfTwo(static_cast<int32_t>(minWidth * scale)) / scale,
                        utils::getNextPowerOfTwo(static_cast<int32_t>(minHeight * scale)) / scale);
}

void FragmentFilter::disposePassTextures() {
    for (auto& texture : mPassTextures)
        if (texture) texture->dispose();
    mPassTextures.clear();
}

void FragmentFilter::disposeCache() {
    if (!mCache) return;
    // The texture was created for this cache alone and goes with it, also for a caller who got the
    // batch from compile(). A batch made for empty bounds had no image added, hence the check.
    if (mCache->texture()) mCache->texture()->dispose();
    mCache->dispose();
    mCache.reset();
}

// Reached when a subclass has no override, or when init() is called before the subclass's
// constructor runs.
void FragmentFilter::createPrograms() { throw runtime::Error("Method has to be implemented in subclass!"); }

void FragmentFilter::activate(int32_t, runtime::Context3D&, textures::Texture&) {
    throw runtime::Error("Method has to be implemented in subclass!");
}

void FragmentFilter::deactivate(int32_t, runtime::Context3D&, textures::Texture&) {}

std::shared_ptr<runtime::Program3D> FragmentFilter::assembleAgal(const std::string& fragmentShader,
                                                                 const std::string& vertexShader) {
    // The argument order turns round here: this method takes the fragment shader first, the call
    // below the vertex shader. An empty string selects the standard one.
    return core::RenderSupport::assembleAgal(vertexShader.empty() ? STD_VERTEX_SHADER : vertexShader,
                                             fragmentShader.empty() ? STD_FRAGMENT_SHADER : fragmentShader);
}

void FragmentFilter::setResolution(double value) {
    // Zero must be refused because calculateBounds() divides by the resolution. A cache that
    // already exists keeps the resolution it was drawn with.
    if (value <= 0) throw runtime::ArgumentError("Resolution must be > 0");
    mResolution = value;
}

void FragmentFilter::cache() {
    // Only a request: the passes need a stage and a support, so the next render does the work.
    // Calling this again drops the old image and thereby refreshes it.
    mCacheRequested = true;
    disposeCache();
}

void FragmentFilter::clearCache() {
    mCacheRequested = false;
    disposeCache();
}

}  // namespace engine::filters
