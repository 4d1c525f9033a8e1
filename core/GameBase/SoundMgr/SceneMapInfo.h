#pragma once
#include <cstdint>
#include <optional>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Record.h"

namespace GameBase::SoundMgr {

// A touch area of the screen that carries a background effect while the
// background track `sceneId` plays.
class SceneMapInfo : public runtime::Record {
public:
    VELMORA_RECORD(SceneMapInfo,
        (int32_t, sceneId),
        (int32_t, touchX),
        (int32_t, touchY),
        (int32_t, width),
        (int32_t, height),
        (int32_t, musicId))

    // Built on first read and kept.
    const runtime::Rectangle& touchRect() const {
        if (!mTouchRect) mTouchRect = runtime::Rectangle(touchX, touchY, width, height);
        return *mTouchRect;
    }

private:
    mutable std::optional<runtime::Rectangle> mTouchRect;
};

}  // namespace GameBase::SoundMgr
