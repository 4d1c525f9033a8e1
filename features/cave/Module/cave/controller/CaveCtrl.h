#pragma once
// The cave controller: sends the cave's requests, puts messages 5200 and 5201
// into CaveMgr and announces the change, shows the server's coloured notices
// (5206), runs the revive question (5207, then 5208 on OK), and opens, toggles
// and pools the entry page (137), the grid screen (363) and the rules pop-up (365).
#include <cstdint>
#include <memory>
#include <string>

#include "features/cave/Module/cave/view/CaveEnterView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::caveCmd {
class SCMD5200;
class SCMD5201;
class SCMD5206;
class SCMD5207;
}  // namespace Socket::caveCmd
namespace Module::sysTips::tips {
class WarnTip;
}
namespace common::uiComponents {
class CloseEvent;
}

namespace Module::cave::view {
class CaveTips;
class CaveView;
}  // namespace Module::cave::view

namespace Module::cave::controller {

class CaveCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(CaveCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_CAVE_STATE = 5200;
    static constexpr int32_t CMD_TOGGLE_VIEW = 5203;
    static constexpr int32_t CMD_RESET = 5204;
    static constexpr int32_t CMD_DROP_WEAPON = 5205;
    static constexpr int32_t CMD_REVIVE_PRICE = 5207;
    static constexpr int32_t CMD_REVIVE = 5208;
    // Notice kinds of 5206 and their colours.
    static constexpr int32_t NOTICE_GOOD = 0;
    static constexpr int32_t NOTICE_BAD = 1;
    static constexpr int32_t NOTICE_MOVE = 3;
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr uint32_t YELLOW = 0xFFFF00;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t NOTICE_MS = 1300;
    static constexpr int32_t ALERT_WIDTH = 370;
    static constexpr int32_t ALERT_HEIGHT = 200;
    static constexpr const char* REVIVE_BUY_HEAD = "是否花费";
    static constexpr const char* REVIVE_BUY_TAIL = "钻石购买一个红心复活所有英灵？";
    static constexpr const char* REVIVE_HEART = "是否消耗一个红心满血复活所有英灵？";
    static constexpr const char* REVIVE_NONE = "复活购买次数已用完";

    CaveCtrl();
    ~CaveCtrl() override;

    std::string className() const override { return "CaveCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<CaveCtrl>::endIfCurrent(this); }

    // Asks for the cave state.
    void reqCaveInfo();
    void clickBlock(int32_t id, int32_t lv);
    void reset();
    void dropWeapon(int32_t id);
    void reqBuyLiveTips();
    void use_live();

    void showView();
    void showTipsView();
    void showEnterView();

    const std::shared_ptr<view::CaveView>& caveView() const { return _view; }
    const std::shared_ptr<view::CaveTips>& tipsView() const { return _Tipsview; }
    const std::shared_ptr<view::CaveEnterView>& enterView() const { return _enterView.page(); }
    // The notice tip while it is on the tips layer, else null.
    Module::sysTips::tips::WarnTip* shownNotice() const;
    // The notice tip's colour: that of the last notice of a known kind, white at first.
    uint32_t noticeColor() const { return mNoticeColor; }

private:
    void handle5200(const std::shared_ptr<Socket::caveCmd::SCMD5200>& msg);
    void handle5201(const std::shared_ptr<Socket::caveCmd::SCMD5201>& msg);
    void handle5206(const std::shared_ptr<Socket::caveCmd::SCMD5206>& msg);
    void handle5207(const std::shared_ptr<Socket::caveCmd::SCMD5207>& msg);
    void removeTips();
    void reviveClosed(::common::uiComponents::CloseEvent* event);

    std::shared_ptr<view::CaveView> _view;
    std::shared_ptr<view::CaveTips> _Tipsview;
    GameBase::Main::model::PooledPage<view::CaveEnterView> _enterView;
    std::shared_ptr<Module::sysTips::tips::WarnTip> _tipsView;
    uint32_t _noticeTimer = 0;
    uint32_t mNoticeColor = WHITE;
    runtime::Subscriptions mSubs;
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::cave::controller
