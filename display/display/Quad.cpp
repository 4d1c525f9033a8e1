/*
 * Keeps a rectangle as four coloured vertices, measures it and hands it to the render support for
 * batching. The vertex setters write the data, call onVertexDataChanged so that a subclass can
 * drop what it derived from it, and then work out mTinted again. That flag tells the batching code
 * whether colour or alpha has to be applied.
 */
#include "display/display/Quad.h"

#include "display/core/RenderSupport.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/geom/Point.h"

namespace engine::display {

namespace {
// Scratch values shared by all quads; what they hold counts within a single getBounds call.
runtime::Point sQuadHelperPoint;
runtime::Matrix sQuadHelperMatrix;
}  // namespace

Quad::Quad(double width, double height, uint32_t color, bool premultipliedAlpha)
    : mTinted(color != 0xFFFFFF), mVertexData(std::make_unique<utils::VertexData>(4, premultipliedAlpha)) {
    mVertexData->setPosition(0, 0.0, 0.0);
    mVertexData->setPosition(1, width, 0.0);
    mVertexData->setPosition(2, 0.0, height);
    mVertexData->setPosition(3, width, height);
    mVertexData->setUniformColor(color);
    // Virtual dispatch reaches only Quad's version here; an image marks its own cache invalid.
    onVertexDataChanged();
}

Quad::~Quad() = default;

runtime::Rectangle& Quad::getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const {
    // In its own space the quad starts at the origin, so vertex 3, the bottom right one, gives
    // width and height.
    if (targetSpace == this) {
        mVertexData->getPosition(3, sQuadHelperPoint);
        result.setTo(0.0, 0.0, sQuadHelperPoint.x, sQuadHelperPoint.y);
    } else if (targetSpace != nullptr && targetSpace == static_cast<const DisplayObject*>(parent()) &&
               rotation() == 0.0) {
        double sx = scaleX(), sy = scaleY();
        mVertexData->getPosition(3, sQuadHelperPoint);
        // In the parent's space without rotation, position, pivot and scale are enough, which
        // saves building a matrix.
        result.setTo(x() - pivotX() * sx, y() - pivotY() * sy, sQuadHelperPoint.x * sx, sQuadHelperPoint.y * sy);
        // A negative scale mirrors the quad to the other side of its origin. With x 50, pivot 0,
        // width 10 and scale -2 the width is -20; it becomes 20, and x moves to 30.
        if (sx < 0) {
            result.width *= -1;
            result.x -= result.width;
        }
        if (sy < 0) {
            result.height *= -1;
            result.y -= result.height;
        }
    } else {
        // Other spaces, and a null target, take the general way: all four corners through a
        // matrix.
        getTransformationMatrix(targetSpace, sQuadHelperMatrix);
        mVertexData->getBounds(&sQuadHelperMatrix, 0, 4, &result);
    }
    return result;
}

void Quad::render(core::RenderSupport& support, double parentAlpha) {
    support.batchQuad(*this, parentAlpha, nullptr, "");
}

void Quad::setAlpha(double value) {
    DisplayObject::setAlpha(value);
    // At full alpha the vertices decide, since they may carry colour or alpha of their own.
    mTinted = value < 1.0 ? true : mVertexData->tinted();
}

uint32_t Quad::getVertexColor(int32_t vertexID) const { return mVertexData->getColor(vertexID); }

void Quad::setVertexColor(int32_t vertexID, uint32_t color) {
    mVertexData->setColor(vertexID, color);
    onVertexDataChanged();
    // A colour other than white settles it. White on one vertex does not, so the others are asked.
    mTinted = color != 0xFFFFFF ? true : mVertexData->tinted();
}

double Quad::getVertexAlpha(int32_t vertexID) const { return mVertexData->getAlpha(vertexID); }

void Quad::setVertexAlpha(int32_t vertexID, double alpha) {
    mVertexData->setAlpha(vertexID, alpha);
    onVertexDataChanged();
    mTinted = alpha != 1.0 ? true : mVertexData->tinted();
}

// Vertex 0 stands for the whole quad, even when the vertices differ.
uint32_t Quad::color() const { return mVertexData->getColor(0); }

void Quad::setColor(uint32_t value) {
    for (int32_t i = 0; i < 4; ++i) setVertexColor(i, value);
    // setVertexColor does not look at the quad's own alpha, so the flag is worked out again with
    // it.
    mTinted = value != 0xFFFFFF || alpha() != 1.0 || mVertexData->tinted();
}

void Quad::copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID) {
    mVertexData->copyTo(targetData, targetVertexID, 0, -1);
}

void Quad::copyVertexDataTransformedTo(utils::VertexData& targetData, int32_t targetVertexID,
                                       const runtime::Matrix* matrix) {
    if (matrix)
        targetData.copyQuadTransformedFrom(*mVertexData, 0, targetVertexID, *matrix);
    else
        mVertexData->copyTo(targetData, targetVertexID, 0, 4);
}

bool Quad::premultipliedAlpha() const { return mVertexData->premultipliedAlpha(); }

}  // namespace engine::display
