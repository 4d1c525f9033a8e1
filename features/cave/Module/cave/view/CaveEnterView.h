#pragma once
// The cave's entry page (content page 137): the current and deepest floor, the
// monster counts, the resets left, and the reset and enter buttons. Its
// counters follow every change of the cave while it is shown.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class CloseEvent;
}

namespace Module::cave::view {

class CaveEnterView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "cave/cave_enter.ui";
    static constexpr int32_t BACKGROUND_KEY = 26;
    static constexpr int32_t CAVE_ENTRY = 25;
    static constexpr const char* RESETS_LEFT = "剩余重置次数:";
    static constexpr const char* RESET_QUESTION = "确定重置到第一层？";
    static constexpr const char* OK_LABEL = "确定";
    static constexpr const char* CANCEL_LABEL = "取消";
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;

    CaveEnterView();
    ~CaveEnterView() override;
    std::string className() const override { return "CaveEnterView"; }

    void updateInfo();
    void enter();
    void reset();
    void onActive() override;
    void onDeactive() override;
    // Tests and tour stops.
    DisplayObject* element(const std::string& name) const { return getChildDeeply(name); }
    bool built() const { return skin() != nullptr; }

protected:
    void onInitView() override;

private:
    void do_click(::common::uiComponents::CloseEvent* event);

    engine::text::TextField* _lv = nullptr;
    engine::text::TextField* _max_lv = nullptr;
    engine::text::TextField* _mon = nullptr;
    engine::text::TextField* _max_mon = nullptr;
    engine::text::TextField* _times = nullptr;
    runtime::Subscriptions mTouches;
    runtime::Subscription mChange;
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::cave::view
