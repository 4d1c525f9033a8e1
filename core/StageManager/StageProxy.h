#pragma once
// Where every part of the client reaches the two stages and the screen
// geometry: the engine stage, the native stage, the engine, the 640 x 960 UI
// size, the scale from units to screen pixels, the engine's viewport, and the
// native frame rate. The engine shell fills it. It also turns engine-stage
// points into native-stage pixels and builds the device description.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class Stage;
}
namespace engine::core {
class Engine;
}
namespace engine::display {
class Stage;
}
namespace Socket::loginCmd {
class CCMD101;
}

namespace StageManager {

class StageProxy {
public:
    StageProxy() = delete;

    static constexpr int32_t UI_WIDTH = 640;
    static constexpr int32_t UI_HEIGHT = 960;
    static constexpr double DEFAULT_FRAME_RATE = 30;

    static inline std::optional<runtime::Rectangle> StStageViewPort;
    static inline double UIScaleRate = 1;
    static inline double FrameRate = DEFAULT_FRAME_RATE;
    static inline double FrameTime = 1000.0 / DEFAULT_FRAME_RATE;

    static engine::display::Stage* GStage() { return _Stage; }
    static void setGStage(engine::display::Stage* stage) { _Stage = stage; }
    static runtime::Stage* NativeStage() { return _NativeStage; }
    // Also reads the stage's frame rate; a null stage is an ArgumentError.
    static void setNativeStage(runtime::Stage* stage);
    static engine::core::Engine* engine() { return _engine; }
    static void setEngine(engine::core::Engine* value) { _engine = value; }

    // Engine-stage units to native-stage pixels; (0, 0) for no point.
    static runtime::Point getNativePoint(const std::optional<runtime::Point>& point);

    // The device-information facility of the platform: four loosely typed
    // records, asked through StageProxyAsks.
    struct SystemInfo {
        virtual ~SystemInfo() = default;
        virtual runtime::Value connectivityInfo() = 0;
        virtual runtime::Value buildInfo() = 0;
        virtual runtime::Value displayMetrics() = 0;
        virtual runtime::Value telephonyInfo() = 0;
    };

    // The device description (defined with the message classes, in net/).
    static std::shared_ptr<Socket::loginCmd::CCMD101> getCCMD101Info();

    // Back to the state before the shell ran (tests).
    static void reset();

private:
    static inline engine::display::Stage* _Stage = nullptr;
    static inline runtime::Stage* _NativeStage = nullptr;
    static inline engine::core::Engine* _engine = nullptr;
};

}  // namespace StageManager
