/*
 * Holds the shared stage handles and screen geometry as statics; off Windows, points can be
 * converted only once a viewport is set.
 */
#include "core/StageManager/StageProxy.h"

#include "core/Config/ConfigManager.h"
#include "core/StageManager/StageProxyAsks.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Error.h"

namespace StageManager {

void StageProxy::setNativeStage(runtime::Stage* stage) {
    if (!stage) throw runtime::ArgumentError("StageProxy: the native stage must not be null");
    _NativeStage = stage;
    FrameRate = stage->frameRate();
    // Milliseconds per frame: a rate of 30 gives about 33.3, 60 about 16.7.
    FrameTime = 1000.0 / FrameRate;
}

runtime::Point StageProxy::getNativePoint(const std::optional<runtime::Point>& point) {
    runtime::Point result(0, 0);
    if (!point) return result;
    if (Config::ConfigManager::OSType == Config::ConfigManager::OS_WINDOWS) {
        result.x = point->x;
        result.y = point->y;
        return result;
    }
    // Unset until the first fit, so converting a point earlier throws; Windows has returned above
    // and does not need it.
    if (!StStageViewPort)
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    // At scale 1.6875 and viewport origin (0, 150), the stage centre (320, 480) becomes (540,
    // 960).
    result.x = point->x * UIScaleRate + StStageViewPort->x;
    result.y = point->y * UIScaleRate + StStageViewPort->y;
    return result;
}

void StageProxy::reset() {
    StStageViewPort.reset();
    UIScaleRate = 1;
    FrameRate = DEFAULT_FRAME_RATE;
    FrameTime = 1000.0 / DEFAULT_FRAME_RATE;
    _Stage = nullptr;
    _NativeStage = nullptr;
    _engine = nullptr;
    common::Seams::Seam<StageProxyAsks>::withdraw();
}

}  // namespace StageManager
