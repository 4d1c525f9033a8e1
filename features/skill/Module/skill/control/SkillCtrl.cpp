/*
 * Sends the skill offer requests, stores the server's offer state in TSkillMgr and opens the two
 * pooled skill pages. It also compares talent points and ticket counts with their last values to
 * decide whether the new-point number may show. A rise in points raises _hasNewPoint; a later
 * level-up or a drop in tickets then sets _allowShowNewPoint and marks the rise as processed.
 */
#include "features/skill/Module/skill/control/SkillCtrl.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/skill/Module/skill/SkillEvent.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/view/aoyi/SkillAoyiView.h"
#include "features/skill/Module/skill/view/leader/SkillLeadView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "platform/runtime/lang/ClampedSum.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::skill::control {

using ::common::Events::GameDispatcher;
using YingLingNew::Start::controller::YLCommonEvent;

SkillCtrl::SkillCtrl()
    : _view(GameBase::WindowMgr::model::PopKey::UI_SKILL_AOYI),
      _leadView(GameBase::WindowMgr::model::PopKey::UI_SKILL_LEAD) {
    mSubs += on(this, &SkillCtrl::handler1530);
    // Pairs an event type with a handler that takes no arguments and keeps the subscription in
    // mSubs, so dispose can drop all of them together.
    auto listen = [this](const char* type, void (SkillCtrl::*handler)()) {
        mSubs += GameDispatcher::addNotify(type, runtime::Listener(mSubs.bind([this, handler] { (this->*handler)(); })));
    };
    listen(YLCommonEvent::MERC_INFO_CHANGE, &SkillCtrl::updateTalent);
    listen(YLCommonEvent::MERC_EXINFO_CHANGE, &SkillCtrl::updateTalent);
    listen(Module::Item::ItemEvent::ITEM_CHANGE, &SkillCtrl::updateTicket);
    listen(YLCommonEvent::MERC_LV_CHANGE, &SkillCtrl::levelUp);
    listen(SHOW_AOYI, &SkillCtrl::showView);
    listen(SHOW_LEAD, &SkillCtrl::showLeadView);
}

// The header only forward-declares the two page classes, so the destructor is defined here, where
// they are complete types.
SkillCtrl::~SkillCtrl() = default;

void SkillCtrl::showView() { _view.show(); }

void SkillCtrl::showLeadView() { _leadView.show(); }

void SkillCtrl::OnViewClosed() { _view.onClosed(); }

void SkillCtrl::OnLeadViewClosed() { _leadView.onClosed(); }

void SkillCtrl::disposeViewResource() {
    _view.dispose();
    _leadView.dispose();
}

void SkillCtrl::dispose() {
    // Listeners go before the base teardown, so no event reaches a half-disposed controller. Only
    // the constructor adds them, so this instance hears nothing afterwards.
    mSubs.clear();
    MGController::dispose();
}

void SkillCtrl::reqeustSkillInfo() { send(CMD_SKILL_REFRESH); }

// The flag is sent as an Int8, while the learn commands send the hero id as a full int32_t; the
// argument type is part of the message.
void SkillCtrl::refreshAoyi(int32_t sure) { _Socket->sendMessage(CMD_REFRESH_AOYI, Socket::Int8(sure)); }

void SkillCtrl::refreshLead(int32_t sure) { _Socket->sendMessage(CMD_REFRESH_LEAD, Socket::Int8(sure)); }

void SkillCtrl::learnAoyi(Socket::MercId mercId) {
    _Socket->sendMessage(CMD_LEARN_AOYI, static_cast<int32_t>(mercId));
}

void SkillCtrl::learnLead(Socket::MercId mercId) {
    _Socket->sendMessage(CMD_LEARN_LEAD, static_cast<int32_t>(mercId));
}

void SkillCtrl::handler1530(const std::shared_ptr<Socket::yinglingCmd::SCMD1530>& message) {
    // The state is stored before the notice goes out, because the notice has no payload and
    // listeners have to read TSkillMgr.
    manager::TSkillMgr::getInstance()->cmd = message;
    GameDispatcher::sendNotify(SkillEvent::SKILL_INFO_CHANGE);
}

// Leaves _leftTalent as it is, so the same points do not raise the flag again; only a count above
// the stored one does.
void SkillCtrl::disableTalentNum() {
    _hasNewPoint = false;
    _allowShowNewPoint = false;
    _sendHideNotify();
}

void SkillCtrl::updateTalent() {
    using YingLingNew::SelectHelper::model::YLFilterHelper;
    auto heroes = YingLingNew::Start::model::YLStartManager::getInstance();
    // Summed in 64 bits and clamped at the end: two heroes with 2,000,000,000 points each give
    // 2,147,483,647 and not a wrapped negative number.
    int64_t points = 0;
    for (const auto& merc : YLFilterHelper::getMercs(0, true, true, false, false, 0, true, false)) {
        if (!merc || merc->isChuZhan == 0) continue;
        auto cfg = heroes->getMercInitCfgVo(merc->mercCfgId);
        auto ex = heroes->getExInfoByMercId(merc->mercId);
        // A hero adds points only with a definition of rank above 0 and extra info that carries a
        // talent value; otherwise the hero is skipped.
        if (cfg && cfg->rank > 0 && ex && ex->t_talent) points += ex->t_talent->value;
    }
    countTalent(runtime::clampTo<int32_t>(points));
}

void SkillCtrl::countTalent(int32_t points) {
    // With 3 points stored, a count of 5 sets _hasNewPoint and clears _processed. Another count of
    // 5 keeps the flag until a level-up or a spent ticket has set _processed; only then does an
    // equal or lower count clear it.
    if (_leftTalent < points) {
        _hasNewPoint = true;
        _processed = false;
    } else if (_processed) {
        _hasNewPoint = false;
    }
    _leftTalent = points;
}

void SkillCtrl::updateTicket() {
    const int32_t ticket = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_TICKET_ITEM).toInt();
    countTicket(Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(ticket));
}

void SkillCtrl::countTicket(int32_t held) {
    // Only a drop counts as use: going from 10 to 8 marks the points processed, while the first
    // count, compared with 0, does not. notUpdate holds back the display but not the processed
    // mark.
    if (held < _leftTicket) {
        _processed = true;
        if (!notUpdate) {
            _allowShowNewPoint = true;
            _sendShowNotify();
        }
    }
    _leftTicket = held;
}

void SkillCtrl::levelUp() {
    // A level-up without an unhandled rise in talent points changes nothing.
    if (!_hasNewPoint) return;
    _allowShowNewPoint = true;
    _processed = true;
    _sendShowNotify();
}

}  // namespace Module::skill::control
