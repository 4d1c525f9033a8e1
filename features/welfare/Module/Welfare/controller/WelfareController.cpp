/*
 * Turns the server's welfare messages into changes of two shared models, WelfareManager and
 * WelfareBoxManager. The constructor subscribes one handler per message, and mSubs keeps the
 * subscriptions until dispose(). A handler typically converts wire fields with wireValue() and
 * hands them to a model; depending on the message it then recounts the red dots, raises a
 * WelfareEvent, or does both. Messages 4011 and 4013 show an award tip, and 9002 takes back
 * requests that were still waiting. In the other direction, the WELFARE_JL_GET event becomes a
 * take request to the server.
 */
#include "features/welfare/Module/Welfare/controller/WelfareController.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4002.h"
#include "net/Socket/welfareCmd/SCMD4003.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4005.h"
#include "net/Socket/welfareCmd/SCMD4006.h"
#include "net/Socket/welfareCmd/SCMD4007.h"
#include "net/Socket/welfareCmd/SCMD4008.h"
#include "net/Socket/welfareCmd/SCMD4009.h"
#include "net/Socket/welfareCmd/SCMD4010.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4013.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "net/Socket/welfareCmd/SCMD4105.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "net/Socket/welfareCmd/SCMD4202.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/Module/sysTips/tips/AwardTip2.h"

namespace Module::Welfare::controller {

using common::Events::GameDispatcher;
using GameBase::Log::controller::SLOG;
using module::WelfareManager;
using module::wireValue;
using Module::welfareBox::WelfareBoxManager;
namespace msg = Socket::welfareCmd;

namespace {

// Asks for the instance on each call instead of keeping a reference, so the handlers follow the
// singleton if it is ever replaced.
WelfareManager& model() { return *WelfareManager::getInstance(); }

// The event carries no payload, so listeners have to read the new state from the model; update the
// model before calling this.
void notify(const char* type) { GameDispatcher::sendNotify(type); }

// Server seconds on the wire are signed; the windows hold them unsigned.
uint32_t seconds(int32_t wire) { return static_cast<uint32_t>(wire); }

// A tip that cannot be built (its layout missing) costs the player the tip only.
void showAward(const std::string& title, const std::string& text) {
    try {
        Module::sysTips::tips::AwardTip2::getInstance().showTip(title, text, false, 0);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("welfare: award tip not shown: ") + e.message() + " (" + title + " " + text + ")");
    }
}

// Shared by the full list (4200) and the single activity (4201), so both read an entry the same
// way. The end time goes in before the prepare time, and each flag is true for the wire value 1
// only.
void addActivity(const msg::SCMD42Activity& a) {
    model().addHDNotice(wireValue(a.a_id), seconds(a.b_endTime), seconds(a.e_prepareTime), wireValue(a.c_isShow) == 1,
                        wireValue(a.d_isShowTips) == 1);
}

}  // namespace

// The model is fetched before the subscriptions are made, so it is there when the first message
// reaches a handler.
WelfareController::WelfareController() {
    WelfareManager::getInstance();
    addSocketListener();
    addEventListenerX();
}

// Ends the server subscriptions and the bus subscription together, since both are collected in
// mSubs.
void WelfareController::dispose() { mSubs.clear(); }

// A handler hears its message only if it is added here. Each subscription is bound to this object,
// so it has to go into mSubs for dispose() to end it.
void WelfareController::addSocketListener() {
    mSubs += on(this, &WelfareController::handler4000);
    mSubs += on(this, &WelfareController::handler4001);
    mSubs += on(this, &WelfareController::handler4002);
    mSubs += on(this, &WelfareController::handler4003);
    mSubs += on(this, &WelfareController::handler4004);
    mSubs += on(this, &WelfareController::handler4005);
    mSubs += on(this, &WelfareController::handler4006);
    mSubs += on(this, &WelfareController::handler4007);
    mSubs += on(this, &WelfareController::handler4008);
    mSubs += on(this, &WelfareController::handler4009);
    mSubs += on(this, &WelfareController::handler4010);
    mSubs += on(this, &WelfareController::handler4011);
    mSubs += on(this, &WelfareController::handler4012);
    mSubs += on(this, &WelfareController::handler4013);
    mSubs += on(this, &WelfareController::handler4014);
    mSubs += on(this, &WelfareController::handler4015);
    mSubs += on(this, &WelfareController::handler4016);
    mSubs += on(this, &WelfareController::handler4100);
    mSubs += on(this, &WelfareController::handler4101);
    mSubs += on(this, &WelfareController::handler4105);
    mSubs += on(this, &WelfareController::handler4200);
    mSubs += on(this, &WelfareController::handler4201);
    mSubs += on(this, &WelfareController::handler4202);
    mSubs += on(this, &WelfareController::handler4203);
    mSubs += on(this, &WelfareController::handler4210);
    mSubs += on(this, &WelfareController::handler9002);
}

void WelfareController::addEventListenerX() {
    mSubs += GameDispatcher::addNotify(WelfareEvent::WELFARE_JL_GET,
                                       runtime::Listener(this, &WelfareController::getWelfareJLHandler));
}

// Sends the id as 16 bits. An event that is not a ParamEvent has no id to read and sends 0.
void WelfareController::getWelfareJLHandler(runtime::Event* event) {
    auto* e = dynamic_cast<common::Events::ParamEvent*>(event);
    const int32_t id = e ? e->param.toInt() : 0;
    _Socket->sendMessage(CMD_TAKE_REWARD, common::BaseData::Int16(id));
}

// Called after the model has changed, because the red dots are worked out from what the model
// holds at that moment.
void WelfareController::recount() const { model().refreshHDTips(); }

// Fixed and recharge rewards arrive in one message but go to separate model calls. Null entries
// are skipped, and the recount and the event follow once, after both lists are in.
void WelfareController::handler4000(const std::shared_ptr<msg::SCMD4000>& m) {
    for (const auto& e : m->a_normal)
        if (e) model().setFixedAward(wireValue(e->a_id), wireValue(e->b_process), wireValue(e->c_state));
    for (const auto& e : m->b_charge)
        if (e) model().addDynamicAwards(wireValue(e->a_id), wireValue(e->b_process), wireValue(e->c_state));
    recount();
    notify(WelfareEvent::WELFARE_JL_CHANGE);
}

// Updates a single reward, unlike 4000, which brings lists. A reward the model does not hold is
// logged and left alone, with no recount and no event.
void WelfareController::handler4001(const std::shared_ptr<msg::WelfareInfo>& m) {
    const int32_t id = wireValue(m->a_id);
    auto award = model().getMyAwards(id);
    if (!award) {
        SLOG::WARN("welfare: 4001 for reward " + std::to_string(id) + " the model does not hold, skipped");
        return;
    }
    // Set before updateMyAward(), so that call finds the reward already marked as taken, and any
    // status it writes itself is the one that stays.
    award->getStatus = WelfareManager::TAKEN;
    model().updateMyAward(id, wireValue(m->b_process), wireValue(m->c_state));
    recount();
    notify(WelfareEvent::WELFARE_JL_CHANGE);
}

// Hands over the time, the turn and the list of ids in one call; 4003 later adds a single id to
// this state.
void WelfareController::handler4002(const std::shared_ptr<msg::SCMD4002>& m) {
    model().setFZInfo(wireValue(m->a_time), wireValue(m->b_turn), m->c_ids);
    recount();
}

void WelfareController::handler4003(const std::shared_ptr<msg::SCMD4003>& m) {
    model().addFZInfo(wireValue(m->a_id));
    recount();
}

// Changes just the entries the message lists. The event is raised once after the loop, so
// listeners do not react to a half-applied list.
void WelfareController::handler4004(const std::shared_ptr<msg::SCMD4004>& m) {
    for (const auto& e : m->a)
        if (e) model().setWelfareState(wireValue(e->a_id), wireValue(e->c_state), 0);
    notify(WelfareEvent::WELFARE_SW_CHANGE);
    recount();
}

void WelfareController::handler4005(const std::shared_ptr<msg::SCMD4005>& m) {
    const int32_t id = wireValue(m->id);
    // An id of 0 or less names no entry: no state changes, and neither the event nor the recount
    // follows.
    if (id <= 0) return;
    model().setWelfareState(id, WelfareManager::TAKEN, 0);
    notify(WelfareEvent::WELFARE_SW_CHANGE);
    recount();
}

void WelfareController::handler4006(const std::shared_ptr<msg::SCMD4006>& m) {
    model().setMjInfo(wireValue(m->a_times), m->b_num);
    recount();
}

// Passes the drawn number to the model without raising an event here; 9002 is the other way a
// waiting draw can end.
void WelfareController::handler4007(const std::shared_ptr<msg::SCMD4007>& m) {
    model().setMJAward(m->num);
    recount();
}

void WelfareController::handler4008(const std::shared_ptr<msg::SCMD4008>& m) {
    model().setQFTimes(wireValue(m->times));
    recount();
}

void WelfareController::handler4009(const std::shared_ptr<msg::SCMD4009>& m) {
    model().setQFAward(wireValue(m->a_type), wireValue(m->b_id), m->c_value);
    recount();
}

void WelfareController::handler4010(const std::shared_ptr<msg::SCMD4010>& m) {
    model().setXinShouCard(wireValue(m->a));
    recount();
}

// Builds the text in message order. For example, 5 of an item named A and 2 of an item named B
// give "A×5;B×2。", and a message with no usable award gives "。" alone.
std::string WelfareController::awardText(const msg::SCMD4011& m) {
    std::string text;
    bool first = true;
    for (const auto& award : m.b_awards) {
        if (!award) continue;
        const int32_t cfgId = wireValue(award->a_cfg);
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(cfgId);
        if (!cfg) {
            SLOG::WARN("welfare: code award of item " + std::to_string(cfgId) + " without a definition, left out");
            continue;
        }
        // The flag is cleared only when an award is really written, so a skipped first entry
        // leaves no separator at the start of the text.
        if (!first) text += AWARD_SEPARATOR;
        first = false;
        text += cfg->name + AWARD_TIMES + std::to_string(award->b_num);
    }
    return text + AWARD_END;
}

// The tip comes first, but a tip that fails with a runtime::Error is caught in showAward(), so the
// recount still runs.
void WelfareController::handler4011(const std::shared_ptr<msg::SCMD4011>& m) {
    showAward(Config::LanguageConfig::Get(TEXT_CODE_AWARD), awardText(*m));
    recount();
}

// Both wire values become flags that are true for 1 only: whether it is time, and whether the gift
// was taken.
void WelfareController::handler4012(const std::shared_ptr<msg::SCMD4012>& m) {
    model().setTiliInfo(wireValue(m->a_is_time) == 1, wireValue(m->b_is_take) == 1);
    recount();
}

// Shows the amount followed by the unit text from the language table. The model is not touched, so
// no recount is needed.
void WelfareController::handler4013(const std::shared_ptr<msg::SCMD4013>& m) {
    showAward(Config::LanguageConfig::Get(TEXT_STAMINA_AWARD),
              std::to_string(m->a_value) + Config::LanguageConfig::Get(TEXT_STAMINA_UNIT));
}

// Builds the prize list by slot rather than by arrival, so the entries may come in any order.
// Slots start at 1 and map to index slot - 1; a repeated slot keeps the later entry.
void WelfareController::handler4014(const std::shared_ptr<msg::SCMD4014>& m) {
    WelfareManager::QFList list;
    for (const auto& e : m->b_list) {
        if (!e) continue;
        const int32_t slot = wireValue(e->a_id);
        // Slot 0 or a negative slot would turn into a huge unsigned index below, so it is logged
        // and dropped.
        if (slot < 1) {
            SLOG::WARN("welfare: draw prize at slot " + std::to_string(slot) + " skipped");
            continue;
        }
        auto cfg = std::make_shared<vo::QFCfg>();
        cfg->id = slot;
        cfg->type = wireValue(e->b_type);
        cfg->value = wireValue(e->c_cfg);
        cfg->num = e->d_num;
        cfg->blick = wireValue(e->f_blick);
        // Slots are bytes: the list stays within 127 entries.
        if (list.size() < static_cast<size_t>(slot)) list.resize(static_cast<size_t>(slot));
        // If slot 3 comes first, the list grows to 3 entries and the prize lands at index 2.
        // Indexes 0 and 1 stay null until their slots arrive, so readers of the list must expect
        // null entries.
        list[static_cast<size_t>(slot - 1)] = std::move(cfg);
    }
    model().setQfItems(wireValue(m->a_type), std::move(list));
}

// The model receives the whole message as a shared pointer, next to the draw kind it belongs to.
void WelfareController::handler4015(const std::shared_ptr<msg::SCMD4015>& m) {
    model().setQfTimes(wireValue(m->a_type), m);
    recount();
}

void WelfareController::handler4016(const std::shared_ptr<msg::SCMD4016>& m) { model().setQfResult(m); }

// The award boxes live in WelfareBoxManager, not in the welfare model, yet the same recount
// follows a change to them.
void WelfareController::handler4100(const std::shared_ptr<msg::SCMD4100>& m) {
    WelfareBoxManager::getInstance()->setAward(m->a);
    recount();
}

void WelfareController::handler4101(const std::shared_ptr<msg::SCMD4101>& m) {
    WelfareBoxManager::getInstance()->takeAward(m->id);
    recount();
}

void WelfareController::handler4105(const std::shared_ptr<msg::SCMD4105>& m) { model().setCZAwardInfo(m->a_list); }

// Replaces the whole activity list. The old notices are removed first, so activities missing from
// the message disappear, and an empty message leaves none.
void WelfareController::handler4200(const std::shared_ptr<msg::SCMD4200>& m) {
    model().removeAllHDNotic();
    for (const auto& a : m->a_activities)
        if (a) addActivity(*a);
    notify(WelfareEvent::WELFARE_GG_CHANGE);
    recount();
}

// Adds one activity to those already held, without the clearing that 4200 does.
void WelfareController::handler4201(const std::shared_ptr<msg::SCMD42Activity>& m) {
    addActivity(*m);
    notify(WelfareEvent::WELFARE_GG_CHANGE);
    recount();
}

void WelfareController::handler4202(const std::shared_ptr<msg::SCMD4202>& m) {
    model().removeHDNotice(wireValue(m->a_id));
    notify(WelfareEvent::WELFARE_GG_CHANGE);
    recount();
}

// Writes the model's flag directly, then announces it; the red dots are not recounted for this
// message.
void WelfareController::handler4203(const std::shared_ptr<msg::SCMD4203>& m) {
    model()._is_first_charge = wireValue(m->is_first) == 1;
    notify(WelfareEvent::WELFARE_FIRST_CZ_CHANGE);
}

void WelfareController::handler4210(const std::shared_ptr<msg::SCMD4210>& m) {
    model().updateHdValue(*m);
    notify(WelfareEvent::WELFARE_GG_CHANGE);
}

// The message is not read: the two waiting marks alone decide what is taken back. They are checked
// separately, as a box take-all and a diamond draw can both be waiting; with neither set, nothing
// happens.
void WelfareController::handler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>&) {
    auto boxes = WelfareBoxManager::getInstance();
    if (boxes->takeAllPending()) boxes->restoreTakeAll();
    if (model()._mj_waiting) {
        // Cleared before the event, so a listener that starts a new draw at once does not have its
        // own mark wiped afterwards.
        model()._mj_waiting = false;
        notify(WelfareEvent::WELFARE_MJ_REFUSED);
    }
}

}  // namespace Module::Welfare::controller
