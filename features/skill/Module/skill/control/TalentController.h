#pragma once
// The talents controller: the per-hero talent records the server reports, the
// training requests, the one-second check of ended trainings, the talent result
// codes, the main screen's talent count, and the talent pages it opens (the
// tree 111, the preview 115 and the explanation pop-up 355).
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::sysCmd {
class SCMD9002;
}
namespace Socket::yinglingCmd {
class SCMD1544;
class SCMD1544Info;
}  // namespace Socket::yinglingCmd

namespace Module::skill::view::talent {
class SkillPreNewView;
class SkillTalentNewView;
class TalentTipView;
}  // namespace Module::skill::view::talent

namespace Module::skill::control {

// What the controller asks of the talent tree page while it is held.
class TalentTreePage {
public:
    virtual ~TalentTreePage() = default;
    virtual void setProNum() = 0;
    virtual void skillPlayEffect(int32_t slot) = 0;
    virtual void attrPlayEffect(int32_t index) = 0;
    virtual void updateMerList() = 0;
};

class TalentController : public MVCBase::MGController {
    VELMORA_SINGLETON(TalentController, Shared, getInstance, Account)
public:
    static constexpr int32_t CODE_TALENT = 4803;
    static constexpr int32_t CODE_ATTR_UP = 4804;
    static constexpr int32_t MAIN_TYPE = 31;
    static constexpr int32_t VIEW_KEY = 111;
    static constexpr int32_t FEATURE_ID = 21;
    static constexpr const char* SHOW_TREE = "evt_show_ui_111";
    static constexpr const char* SHOW_PREVIEW = "evt_show_ui_115";
    static constexpr const char* SHOW_TIP = "evt_show_ui_355";
    static constexpr const char* SHOW_CONTENT = "evt_show_content_31";

    TalentController();
    ~TalentController() override;

    std::string className() const override { return "TalentController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TalentController>::endIfCurrent(this); }
    // Forgets the talent records and the selection; listeners and the timer stay.
    void dispose() override;

    // ---- requests ----
    void toGetTalentList();
    void toUpgrade(Socket::MercId mercId, int32_t autoBuy, int32_t mustSucess, int32_t index);
    void toReset(Socket::MercId mercId);
    void toFinishNow(Socket::MercId mercId, int32_t useSpeedGoods);
    void tiFinisheTimer(Socket::MercId mercId);

    // ---- queries ----
    // The hero's record; a zero record for a hero not reported (kept once a list is stored).
    std::shared_ptr<Socket::yinglingCmd::SCMD1544Info> getTalentInfoByMerId(Socket::MercId mercId);
    int32_t getTalentNum(Socket::MercId mercId);
    int32_t getHasSkillUpgradeNUm(Socket::MercId mercId);
    // Stored records of known heroes with a running training.
    int32_t getCurrentUpgradeNum() const;
    // The VIP level's allowance of simultaneous trainings left (may be below 0).
    int32_t getNowCanUpgradeNum() const;
    static std::shared_ptr<Socket::yinglingCmd::SCMD1544Info> createSCMD1544Info(Socket::MercId mercId);

    // ---- handlers ----
    void handle1544(const std::shared_ptr<Socket::yinglingCmd::SCMD1544>& message);
    void handler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& message);
    void onVipChange();
    void onTimer();
    // Opens the talent tree when feature 21 is open; else asks for the talent content.
    void showTalentView();
    // Opens the preview filled for the talent tables' selection.
    void showPreView();
    void showTipView();
    void disposeViewResource() override;
    const std::shared_ptr<view::talent::SkillTalentNewView>& treeView() const { return _tree.page(); }
    const std::shared_ptr<view::talent::SkillPreNewView>& preView() const { return _preview.page(); }
    const std::shared_ptr<view::talent::TalentTipView>& tipView() const { return _tipView; }

    const std::shared_ptr<Socket::yinglingCmd::SCMD1544>& talentInfo() const { return _talentInfo; }

    int32_t selecteIndex = 0;
    int32_t skillIndex = 0;
    // The held talent tree page (none while closed).
    std::shared_ptr<TalentTreePage> _talentView;

private:
    void updateTalentList(const Socket::yinglingCmd::SCMD1544& message);
    void sendCountNotice();
    void flutter(int32_t textId, int32_t fontSize, int32_t endY, int32_t color);
    static void warn(int32_t textId);

    std::shared_ptr<Socket::yinglingCmd::SCMD1544> _talentInfo;
    GameBase::Main::model::PooledPage<view::talent::SkillTalentNewView> _tree;
    GameBase::Main::model::PooledPage<view::talent::SkillPreNewView> _preview;
    std::shared_ptr<view::talent::TalentTipView> _tipView;
    runtime::Subscription mTreeClosed;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::skill::control
