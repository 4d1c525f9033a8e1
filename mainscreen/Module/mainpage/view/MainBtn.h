#pragma once
// One feature button of the home page: the feature's picture, a lock while the
// feature is locked (with an unlock effect when it opens while the page
// exists), and a new mark when the feature has something waiting. Several
// buttons also report a count for one of their feature's tabs.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace runtime {
class Event;
}
namespace engine::events {
class Event;
}
namespace common::uiComponents {
class BitmapEx;
class CustomButton;
}  // namespace common::uiComponents

namespace Module::mainpage::controller {
class MainpageMrg;
}

namespace Module::mainpage::view {

class MainBtn : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "main/mainpage_btn.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* LOCK_TEXTURE = "mainpage_icon_sl";
    static constexpr const char* OPEN_EFFECT = "Assets/Ui/main/effect/open.atf";
    static constexpr const char* MAIN_TAB_MSG_CHANGE = "MAIN_TAB_MSG_CHANGE";
    static constexpr const char* MERC_SHOW_BAG = "MERC_SHOW_BAG";
    static constexpr const char* VILLAGE_VIEW_OPEN = "VILLAGE_VIEW_OPEN";
    static constexpr double OPEN_DELAY_MS = 10;
    static constexpr double EFFECT_DELAY_MS = 500;
    static constexpr double DISMISS_DELAY_MS = 200;
    static constexpr double EFFECT_SECONDS = 0.62;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    // Button ids with their own opening or marks.
    static constexpr int32_t ID_HEROES = 1, ID_TALENTS = 2, ID_EQUIP = 3, ID_SOCIAL = 5, ID_RANKINGS = 6,
                             ID_MATERIALS = 7, ID_TOWER = 8, ID_EMBLEM = 9, ID_VILLAGE = 12;

    explicit MainBtn(runtime::Value record);
    ~MainBtn() override;

    std::string className() const override { return "MainBtn"; }

    void setInfo(const runtime::Value& record);
    void judgeOpen(engine::events::Event* event = nullptr);
    void playEffect();
    void dismiss();
    void OnCircleEffEnd(engine::events::Event* event);
    void onTouchHandler(engine::events::Event* event);
    void openView();
    bool isNew() const;
    void setNew(runtime::Event* event = nullptr);

    const runtime::Value& vo() const { return _vo; }
    bool lockVisible() const;

protected:
    void onInitView() override;

private:
    int32_t voInt(const char* key) const;

    runtime::Value _vo;
    std::shared_ptr<controller::MainpageMrg> _mainpageMrg;
    common::uiComponents::CustomButton* _btn = nullptr;
    common::uiComponents::BitmapEx* _lock = nullptr;
    engine::display::DisplayObject* _newTab = nullptr;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace Module::mainpage::view
