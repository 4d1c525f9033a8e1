/*
 * Holds the stage's side of frame updates, hit testing and rendering into a bitmap. Objects
 * register for the per-frame event in a flat list; advanceTime refills one reused event and
 * broadcasts it, and getChildEventListeners answers that query from the list instead of walking
 * the tree. Hit tests are cut to the stage's area and fall back to the stage itself. The transform
 * setters throw, so stage units keep their meaning for projection and touch positions.
 */
#include "display/display/Stage.h"

#include <algorithm>

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/errors/Errors.h"
#include "display/events/EnterFrameEvent.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Error.h"

namespace engine::display {

Stage::Stage(int32_t width, int32_t height, uint32_t color)
    : mWidth(width),
      mHeight(height),
      mColor(color),
      mEnterFrameEvent(std::make_unique<events::EnterFrameEvent>(events::Event::ENTER_FRAME, 0.0, false)) {}

Stage::~Stage() {
    // Clears the shared registry only if it still points here; a registry set to another stage
    // stays in force.
    if (DisplayObject::enterFrameRegistry() == this) DisplayObject::setEnterFrameRegistry(nullptr);
}

void Stage::advanceTime(double passedTime) {
    // The same event object serves every frame, so reset must clear the target and stop flags left
    // by the last one; the passed time travels as its data.
    mEnterFrameEvent->reset(events::Event::ENTER_FRAME, false, runtime::Value(passedTime));
    broadcastEvent(mEnterFrameEvent.get());
}

DisplayObject* Stage::hitTest(const runtime::Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Both edges count as inside: with a width of 320, x = 320 can hit and x = 320.5 cannot.
    if (localPoint.x < 0 || localPoint.x > mWidth || localPoint.y < 0 || localPoint.y > mHeight) return nullptr;
    DisplayObject* target = DisplayObjectContainer::hitTest(localPoint, forTouch);
    // A point inside that meets no child hits the stage, so empty background still gives a target.
    return target ? target : this;
}

std::shared_ptr<runtime::BitmapData> Stage::drawToBitmapData(std::shared_ptr<runtime::BitmapData> destination) {
    core::Engine* engine = core::Engine::current();
    runtime::Context3D* context = core::Engine::context();
    if (!engine || !context) throw errors::MissingContextError();

    core::RenderSupport support;
    // The new bitmap takes the back buffer's size, not the stage's logical size, and the two may
    // differ.
    if (!destination)
        destination = std::make_shared<runtime::BitmapData>(engine->backBufferWidth(), engine->backBufferHeight(),
                                                            true, 0xFFFFFFFF);
    support.setRenderTarget(nullptr);
    support.setOrthographicProjection(0, 0, mWidth, mHeight);
    support.clear(mColor, 1.0);
    render(support, 1.0);
    // Quads still waiting in the current batch must be drawn before the pixels are read, or the
    // last ones would be missing from the bitmap.
    support.finishQuadBatch();
    // The pixels are read before present, since the back buffer's content cannot be relied on
    // afterwards.
    context->drawToBitmapData(*destination);
    context->present();
    support.dispose();
    return destination;
}

// The list holds plain pointers without owning them and does not check for duplicates: an object
// added twice needs two removals.
void Stage::addEnterFrameListener(DisplayObject* listener) { mEnterFrameListeners.push_back(listener); }

void Stage::removeEnterFrameListener(DisplayObject* listener) {
    auto it = std::find(mEnterFrameListeners.begin(), mEnterFrameListeners.end(), listener);
    if (it != mEnterFrameListeners.end()) mEnterFrameListeners.erase(it);
}

void Stage::getChildEventListeners(DisplayObject* object, const std::string& eventType,
                                   std::vector<DisplayObject*>& listeners) {
    // The pointers are copied out, so registering or leaving while the result is being walked does
    // not disturb it.
    if (object == this && eventType == events::Event::ENTER_FRAME)
        listeners.insert(listeners.end(), mEnterFrameListeners.begin(), mEnterFrameListeners.end());
    else
        DisplayObjectContainer::getChildEventListeners(object, eventType, listeners);
}

void Stage::setWidth(double) { throw runtime::IllegalOperationError("Cannot set width of stage"); }
void Stage::setHeight(double) { throw runtime::IllegalOperationError("Cannot set height of stage"); }
void Stage::setX(double) { throw runtime::IllegalOperationError("Cannot set x-coordinate of stage"); }
void Stage::setY(double) { throw runtime::IllegalOperationError("Cannot set y-coordinate of stage"); }
void Stage::setScaleX(double) { throw runtime::IllegalOperationError("Cannot scale stage"); }
void Stage::setScaleY(double) { throw runtime::IllegalOperationError("Cannot scale stage"); }
void Stage::setSkewX(double) { throw runtime::IllegalOperationError("Cannot skew stage"); }
void Stage::setSkewY(double) { throw runtime::IllegalOperationError("Cannot skew stage"); }
void Stage::setRotation(double) { throw runtime::IllegalOperationError("Cannot rotate stage"); }
void Stage::setFilter(std::shared_ptr<filters::FragmentFilter>) {
    throw runtime::IllegalOperationError("Cannot add filter to stage. Add it to 'root' instead!");
}

}  // namespace engine::display
