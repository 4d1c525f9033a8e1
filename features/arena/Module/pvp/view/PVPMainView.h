#pragma once
// Plunder's main window: the robs left with the buy button, the refresh of
// the targets and the cross-server arena line above one of four panels (tab 0
// targets, 1 attack reports, 2 defence reports, 3 weekly award). Made once and
// kept; its bus listeners live from OnGetFromPool to OnPutIntoPool.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace engine::text {
class TextField;
}

namespace Module::pvp::view {

class PVPRobView;
class PVPReportView;
class PVPAwardView;

class PVPMainView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "rob/rob_main.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* BUY_BUTTON = "_N_btn_buy";
    static constexpr const char* REFRESH_BUTTON = "_N_btn_mainBtnRefresh";
    static constexpr const char* COUNTER = "_N_label_shengyucishu2";
    static constexpr const char* KF_INFO = "_N_label_kfinfo";
    // The rob and report panels sit below the upper area; the award panel has the whole page.
    static constexpr double PANEL_Y = 88;
    static constexpr int32_t SYS_ARENA_CLOSE = 183;
    static constexpr int32_t TEXT_PRICE = 1423;
    static constexpr int32_t TEXT_ROBS_LEFT = 374;
    static constexpr int32_t TEXT_NO_FREE_ROB = 1290;
    static constexpr int32_t TEXT_BUY = 1424;
    static constexpr int32_t TEXT_REFRESH = 1425;
    static constexpr int32_t TEXT_ARENA_LINE = 1843;

    PVPMainView();
    ~PVPMainView() override;
    std::string className() const override { return "PVPMainView"; }

    void tempHideSomeUi(bool visible);
    void showArenaInfo();
    void buyRobTime();
    void showView();
    void updateRobInfo();
    void setSelectIndex(int32_t value);
    int32_t selectIndex() const { return _selectIndex; }
    void onActive() override;
    void sendDataCmd();
    void OnPutIntoPool() override;
    void OnGetFromPool() override;
    // The page and its panels stay: the window is kept for the process.
    void dispose() override {}
    // The controller's teardown.
    void destroy();

    PVPRobView* robView() const { return _robView.get(); }
    PVPReportView* reportView() const { return _reportView.get(); }
    PVPAwardView* awardView() const { return _awardView.get(); }

protected:
    void onInitView() override;

private:
    void showPanel(const std::shared_ptr<engine::display::DisplayObject>& panel);

    std::shared_ptr<PVPRobView> _robView;
    std::shared_ptr<PVPReportView> _reportView;
    std::shared_ptr<PVPAwardView> _awardView;
    common::uiComponents::Scale9Button* _buyBtn = nullptr;
    engine::text::TextField* _kfinfo_txt = nullptr;
    int32_t _selectIndex = 0;
    runtime::Subscriptions mBus;
};

}  // namespace Module::pvp::view
