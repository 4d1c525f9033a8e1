/*
 * Declares a sprite that times frames by itself but is told the draw count from outside through
 * setDrawCount. The figures reach the text only when update() runs.
 */
#pragma once
// Engine-internal overlay: frames per second, process memory, draw calls of the
// last frame and GPU texture memory, refreshed twice a second.
#include <cstdint>
#include <memory>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class Quad;
}
namespace engine::events {
class Event;
class EnterFrameEvent;
}
namespace engine::text {
class TextField;
}

namespace engine::core {

class StatsDisplay : public display::Sprite {
public:
    // In seconds, like the passed time it is compared with.
    static constexpr double UPDATE_INTERVAL = 0.5;

    StatsDisplay();
    ~StatsDisplay() override;

    void render(RenderSupport& support, double parentAlpha) override;
    void update();

    int32_t drawCount() const { return mDrawCount; }
    void setDrawCount(int32_t value) { mDrawCount = value; }
    double fps() const { return mFps; }
    // Holds only until the next update(), which computes the value anew; the same goes for
    // setMemory.
    void setFps(double value) { mFps = value; }
    double memory() const { return mMemory; }
    void setMemory(double value) { mMemory = value; }
    double textureMemory() const { return mTextureMemory; }
    const text::TextField& textField() const { return *mTextField; }

    std::string className() const override { return "StatsDisplay"; }

private:
    void onAddedToStage(events::Event* event);
    void onRemovedFromStage(events::Event* event);
    void onEnterFrame(events::EnterFrameEvent* event);

    std::shared_ptr<display::Quad> mBackground;
    std::shared_ptr<text::TextField> mTextField;
    // Frames and time since the last refresh. They are reset together, as their ratio is the frame
    // rate.
    int32_t mFrameCount = 0;
    double mTotalTime = 0;
    double mFps = 0;
    double mMemory = 0;
    double mTextureMemory = 0;
    int32_t mDrawCount = 0;
    // Kept apart so that leaving the stage can end this listener alone, while those for being
    // added and removed stay.
    runtime::Subscription mEnterFrame;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace engine::core
