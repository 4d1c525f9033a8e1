/*
 * Builds a screenshot by reading the context's back buffer into a bitmap of its size and copying
 * that, at the clipped viewport's corner, onto an opaque bitmap filled with the native stage's
 * colour; with no buffer to read, NativeLayer::rasterize paints the native list there instead.
 */
#include "display/core/FrameCapture.h"

#include "display/core/Engine.h"
#include "display/core/NativeLayer.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"

namespace engine::core {

std::shared_ptr<runtime::BitmapData> FrameCapture::capture(const Engine& engine) {
    runtime::Stage& nativeStage = *engine.nativeStage();
    auto shot = std::make_shared<runtime::BitmapData>(nativeStage.stageWidth(), nativeStage.stageHeight(), false,
                                                      0xFF000000 | nativeStage.color());
    runtime::Context3D* context = engine.getContext();
    // The engine keeps a lost context, which answers "Disposed", so a non-null pointer alone does
    // not prove there is a frame to read.
    if (context && context->driverInfo() != "Disposed" && context->backBufferWidth() > 0 &&
        context->backBufferHeight() > 0) {
        runtime::BitmapData back(context->backBufferWidth(), context->backBufferHeight(), true, 0);
        context->drawToBitmapData(back);
        const runtime::Rectangle& area = engine.clippedViewPort();
        shot->copyPixels(back, back.rect(), runtime::Point(area.x, area.y));
    } else {
        NativeLayer::rasterize(nativeStage, runtime::Rectangle(0, 0, shot->width(), shot->height()), *shot);
    }
    return shot;
}

}  // namespace engine::core
