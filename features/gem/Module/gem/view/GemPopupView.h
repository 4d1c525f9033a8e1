#pragma once
// The set-bonus tip of line-up 1's gems: one tier's number, how many gems count
// toward it out of how many it needs, its description and bonuses, over a
// dimmed stage on the top layer. The next ended touch anywhere closes it. A
// tip asked for before its layout is built is dropped: the next ask shows.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace Module::gem::view {

class GemPopupView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "gem/gem_popup.ui";
    static constexpr uint32_t DIM = 0x88000000;
    static constexpr uint32_t MISSING_COLOR = 0xCCCCCC;
    static constexpr uint32_t REACHED_COLOR = 0x00FF00;
    // The touch that opened the tip ends within this time and does not close it.
    static constexpr double ARM_DELAY_MS = 100;
    // Texts: after the tier number; before the count.
    static constexpr int32_t TEXT_TIER = 39;
    static constexpr int32_t TEXT_COUNT = 1670;

    GemPopupView();
    ~GemPopupView() override;
    std::string className() const override { return "GemPopupView"; }

    void showTip(int32_t num, int32_t tier);
    void setTipsInfo(int32_t num, int32_t tier);
    void drawBg();
    void onClick(engine::events::Event* event);
    void dispose() override;

    bool shown() const;
    bool armed() const { return mStageTouch.active(); }
    const std::shared_ptr<engine::display::Sprite>& baseWin() const { return _baseWin; }
    const std::shared_ptr<engine::display::Image>& backdrop() const { return _img; }
    engine::text::TextField* titleText() const { return _titleText; }
    engine::text::TextField* activeText() const { return _activeText; }
    engine::text::TextField* descText() const { return _descText; }
    engine::text::TextField* effectText() const { return _effectText; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<engine::display::Sprite> _baseWin;
    bool _registerListener = false;
    engine::text::TextField* _titleText = nullptr;
    engine::text::TextField* _activeText = nullptr;
    engine::text::TextField* _descText = nullptr;
    engine::text::TextField* _effectText = nullptr;
    runtime::Subscription mStageTouch;
    runtime::Subscriptions mTimers;
};

}  // namespace Module::gem::view
