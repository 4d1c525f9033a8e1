/*
 * Shows a small text panel with frame rate, memory, draw calls and texture memory. While it is on
 * the stage, each enter-frame event adds to a running time and frame count; once the interval is
 * exceeded, update() turns them into figures and text, and both start again from zero.
 */
#include "display/core/StatsDisplay.h"

#include <cstdio>

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/display/BlendMode.h"
#include "display/display/Quad.h"
#include "display/events/EnterFrameEvent.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/system/System.h"

namespace engine::core {

namespace {
// One decimal below 100, none from there on.
std::string formatValue(double value) {
    char buffer[32];
    // The test uses the unrounded value: 59.94 gives "59.9" and 144.2 gives "144", but 99.96 gives
    // "100.0".
    std::snprintf(buffer, sizeof buffer, value < 100 ? "%.1f" : "%.0f", value);
    return buffer;
}
// Close to 1 / 1048576.
constexpr double kBytesToMegabytes = 0.000000954;
}  // namespace

StatsDisplay::StatsDisplay() {
    // Four lines of the mini font (8 points each): the texture memory is the fourth.
    mBackground = std::make_shared<display::Quad>(50, 33, 0x000000);
    mTextField = std::make_shared<text::TextField>(48, 33, "", text::BitmapFont::MINI, text::BitmapFont::NATIVE_SIZE,
                                                   0xFFFFFF);
    mTextField->setX(2);
    mTextField->setHAlign("left");
    mTextField->setVAlign("top");
    // The background is added first so that the text is drawn over it.
    addChild(mBackground);
    addChild(mTextField);
    // The factors of this mode are one and zero, so the panel replaces the pixels beneath it.
    setBlendMode(display::BlendMode::NONE);
    mSubs += addEventListener(events::Event::ADDED_TO_STAGE, events::EventListener(this, &StatsDisplay::onAddedToStage));
    mSubs += addEventListener(events::Event::REMOVED_FROM_STAGE,
                              events::EventListener(this, &StatsDisplay::onRemovedFromStage));
}

StatsDisplay::~StatsDisplay() = default;

void StatsDisplay::onAddedToStage(events::Event*) {
    // Ends an earlier listener first, so a frame is not counted twice.
    mEnterFrame.cancel();
    mEnterFrame = addEventListener(events::Event::ENTER_FRAME, events::EventListener(this, &StatsDisplay::onEnterFrame));
    mSubs += mEnterFrame;
    mTotalTime = 0;
    mFrameCount = 0;
    update();
}

void StatsDisplay::onRemovedFromStage(events::Event*) { mEnterFrame.cancel(); }

void StatsDisplay::onEnterFrame(events::EnterFrameEvent* event) {
    mTotalTime += event->passedTime();
    ++mFrameCount;
    if (mTotalTime > UPDATE_INTERVAL) {
        // Needs the totals before they are cleared. With frames of 0.125 s, four reach 0.5 without
        // exceeding it; the fifth gives 5 / 0.625 = 8 frames per second.
        update();
        mFrameCount = 0;
        mTotalTime = 0;
    }
}

void StatsDisplay::update() {
    mFps = mTotalTime > 0 ? mFrameCount / mTotalTime : 0;
    mMemory = runtime::System::totalMemory() * kBytesToMegabytes;
    Engine* engine = Engine::current();
    mTextureMemory = engine ? static_cast<double>(engine->textureMemory()) * kBytesToMegabytes : 0;
    // The display's own two draw calls are left out once it has drawn itself.
    int32_t draws = mTotalTime > 0 ? mDrawCount - 2 : mDrawCount;
    mTextField->setText("FPS: " + formatValue(mFps) + "\nMEM: " + formatValue(mMemory) +
                        "\nDRW: " + std::to_string(draws) + "\nTEX: " + formatValue(mTextureMemory));
}

void StatsDisplay::render(RenderSupport& support, double parentAlpha) {
    // Keeps the panel out of the batch under way, since update() subtracts a fixed two draw calls
    // for it.
    support.finishQuadBatch();
    Sprite::render(support, parentAlpha);
}

}  // namespace engine::core
