#pragma once
// The skills controller: the ultimate and leader skill offers (refresh, learn,
// the state the server keeps, the two pages that show them) and the count of the
// line-up's talent points and the talent tickets held.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1530;
}

namespace Module::skill::view::aoyi {
class SkillAoyiView;
}
namespace Module::skill::view::leader {
class SkillLeadView;
}

namespace Module::skill::control {

class SkillCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(SkillCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_SKILL_REFRESH = 1530;
    static constexpr int32_t CMD_REFRESH_AOYI = 1531;
    static constexpr int32_t CMD_REFRESH_LEAD = 1532;
    static constexpr int32_t CMD_LEARN_AOYI = 1533;
    static constexpr int32_t CMD_LEARN_LEAD = 1534;
    // The system value naming the talent ticket's item definition.
    static constexpr int32_t SYS_TICKET_ITEM = 113;

    static constexpr const char* SHOW_AOYI = "evt_show_ui_84";
    static constexpr const char* SHOW_LEAD = "evt_show_ui_85";

    SkillCtrl();
    ~SkillCtrl() override;

    std::string className() const override { return "SkillCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<SkillCtrl>::endIfCurrent(this); }
    void dispose() override;

    // Asks for the skill refresh state.
    void reqeustSkillInfo();
    // `sure`: 1 when the player confirmed replacing an offer of quality 4 or more.
    void refreshAoyi(int32_t sure);
    void refreshLead(int32_t sure);
    void learnAoyi(Socket::MercId mercId);
    void learnLead(Socket::MercId mercId);

    int32_t leftTalent() const { return _leftTalent; }
    int32_t leftTicket() const { return _leftTicket; }
    bool isShowTalentNum() const { return _allowShowNewPoint; }
    void disableTalentNum();

    // Shows the held page again, or takes one from the pool (or makes one) first.
    void showView();
    void showLeadView();
    void OnViewClosed();
    void OnLeadViewClosed();
    void disposeViewResource() override;
    const std::shared_ptr<view::aoyi::SkillAoyiView>& aoyiView() const { return _view.page(); }
    const std::shared_ptr<view::leader::SkillLeadView>& leadView() const { return _leadView.page(); }

    void handler1530(const std::shared_ptr<Socket::yinglingCmd::SCMD1530>& message);
    void updateTalent();
    void updateTicket();
    void levelUp();
    // The counting steps of updateTalent and updateTicket, on a count already taken.
    void countTalent(int32_t points);
    void countTicket(int32_t held);

    bool hasNewPoint() const { return _hasNewPoint; }
    bool processed() const { return _processed; }
    bool notUpdate = false;

private:
    void _sendShowNotify() {}
    void _sendHideNotify() {}

    int32_t _leftTalent = 0;
    int32_t _leftTicket = 0;
    bool _hasNewPoint = false;
    bool _allowShowNewPoint = false;
    bool _processed = false;
    GameBase::Main::model::PooledPage<view::aoyi::SkillAoyiView> _view;
    GameBase::Main::model::PooledPage<view::leader::SkillLeadView> _leadView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::skill::control
