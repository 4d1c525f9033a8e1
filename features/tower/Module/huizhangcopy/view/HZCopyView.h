#pragma once
// The emblem tower page (window key 76): the current floor with its name,
// points and prize, the floors of its big level as two halves of a column,
// the reset price or the free reset, the floor's lord seat from the sixth
// floor of a big level on, the seat rewards window, and the automatic run's
// panels, of which it shows at most one (begin, running or finished, by the
// run's state) over a dimming layer. The panels and their dimming lie on the
// tips layer while one shows and the page is on the stage: inside the page
// they would be clipped with it under the content area's head, leaving the
// return button, the tabs and the main window's bars open to taps.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::display {
class Image;
class Sprite;
}  // namespace engine::display
namespace common::uiComponents::cycle {
class CycleScrollPanel;
}
namespace Module::gemcopy::view {
class GemCopyAutoBegin;
class GemCopyAutoIn;
class GemCopyAutoOver;
}  // namespace Module::gemcopy::view

namespace Module::huizhangcopy::view {

class LeiZhuRewardView;

class HZCopyView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "copy/copy_hz_main.ui";
    static constexpr const char* ATLAS_IMAGE = "copy/copy.atf";
    static constexpr const char* ATLAS_XML = "copy/copy.xml";
    static constexpr const char* PLAYER_HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* MONSTER_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
    static constexpr int32_t BACKGROUND = 3;
    // Floors of a big level from this one on carry a lord seat.
    static constexpr int32_t SEAT_FROM_FLOOR = 6;
    static constexpr int32_t EXCHANGE_CONTENT = 38;
    static constexpr int32_t TEXT_RESET_TO = 510;
    static constexpr int32_t TEXT_FREE_RESET = 512;
    static constexpr int32_t TEXT_OWN_SEAT = 1873;
    static constexpr int32_t TEXT_EMPTY_TEAM = 993;
    // The panels are shown by showType(SHOW_AUTO); any other type hides them.
    static constexpr int32_t HIDE_AUTO = 1;
    static constexpr int32_t SHOW_AUTO = 2;
    // The running and finished panels refresh every this many frames.
    static constexpr int32_t REFRESH_FRAMES = 10;
    static constexpr double PANEL_X = 120;
    static constexpr double PANEL_Y = 100;
    static constexpr uint32_t DIM_COLOR = 0x77000000;

    HZCopyView();
    ~HZCopyView() override;
    std::string className() const override { return "HZCopyView"; }
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // The floor, the resets or the automatic run changed.
    void updateView(const runtime::Value& data = runtime::Value::null());
    void updateLeiZhuInfo();
    void showOrHideLeiZHuInfo(bool visible);
    void starFight();
    void resetHZCopy();
    void openHZJifen();
    void showLeiZhuRewardHandler();
    void challengeLeiHandler();
    void onLeiZhuTouchHandler();
    // The automatic run button.
    void showAuto() { showType(SHOW_AUTO); }
    void closeAuto() { showType(HIDE_AUTO); }
    void showType(int32_t type);
    void updateTime();

    gemcopy::view::GemCopyAutoBegin& beginPanel() const { return *_beforeView; }
    gemcopy::view::GemCopyAutoIn& inPanel() const { return *_inView; }
    gemcopy::view::GemCopyAutoOver& overPanel() const { return *_overView; }
    ::common::uiComponents::cycle::CycleScrollPanel* cyclePanel() const { return _cyclePanel.get(); }
    LeiZhuRewardView* leiZhuRewardView() const { return _leiZhuRewardView.get(); }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    void drawBg();
    void refreshCells();
    // The panel the run's state calls for, over the dimming.
    void showPanel();
    // On the tips layer while a panel shows and the page is on the stage, else off it.
    void layDialog(bool pageOnStage);
    // The panels at their place on the page, the dimming over the whole stage.
    void placeDialog();

    std::shared_ptr<::common::uiComponents::cycle::CycleScrollPanel> _cyclePanel;
    std::shared_ptr<gemcopy::view::GemCopyAutoBegin> _beforeView;
    std::shared_ptr<gemcopy::view::GemCopyAutoIn> _inView;
    std::shared_ptr<gemcopy::view::GemCopyAutoOver> _overView;
    std::shared_ptr<LeiZhuRewardView> _leiZhuRewardView;
    std::shared_ptr<engine::display::Image> _img;
    // Holds `_img` and the three panels.
    std::shared_ptr<engine::display::Sprite> _dialog;
    int32_t count = 0;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mLoad;
    runtime::Subscriptions mStage;
};

}  // namespace Module::huizhangcopy::view
