/*
 * Keeps the server's talent records per hero, sends the talent requests and opens the talent tree,
 * its preview and the tip. The first 1544 message becomes the stored list, and later ones replace
 * the records of heroes already in it. Changes to the list or the VIP level send out a new count
 * of free upgrade places. A timer reports upgrades whose end time has passed, and 9002 messages
 * turn result codes into floating words, warnings and page effects.
 */
#include "features/skill/Module/skill/control/TalentController.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/talent/SkillPreNewView.h"
#include "features/skill/Module/skill/view/talent/SkillTalentNewView.h"
#include "features/skill/Module/skill/view/talent/TalentPopups.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/yinglingCmd/CCMD1536.h"
#include "net/Socket/yinglingCmd/CCMD1537.h"
#include "net/Socket/yinglingCmd/CCMD1544.h"
#include "net/Socket/yinglingCmd/CCMD1545.h"
#include "net/Socket/yinglingCmd/CCMD1546.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "net/Socket/yinglingCmd/SCMD1544SkillInfo.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::skill::control {

using ::common::Events::GameDispatcher;
using runtime::Value;
namespace msg = Socket::yinglingCmd;

namespace {

constexpr int32_t ATTRIBUTES = 6;
// Attributes and skills share one numbering: attributes take 1 to 6 and skill slots 7 to 9, so
// this has to stay ATTRIBUTES + 1.
constexpr int32_t FIRST_SKILL_SLOT = 7;
constexpr int32_t SKILL_SLOTS = 3;

// Message fields may be absent; these helpers read an absent number or hero id as 0, so callers
// need no null checks of their own.
int32_t valueOf(const runtime::Nullable<Socket::Int8>& v) { return v ? v->value : 0; }
int32_t valueOf(const runtime::Nullable<Socket::Int32>& v) { return v ? v->value : 0; }
Socket::MercId mercOf(const msg::SCMD1544Info& record) {
    return record.a_mercId ? static_cast<Socket::MercId>(record.a_mercId->value) : 0;
}

}  // namespace

// All message, event and timer callbacks are bound through mSubs, which ties them to this
// controller's lifetime.
TalentController::TalentController()
    : _tree(GameBase::WindowMgr::model::PopKey::UI_SKILL_TALENT),
      _preview(GameBase::WindowMgr::model::PopKey::UI_SKILL_TALENT_PREVIEW) {
    using Self = TalentController;
    mSubs += on(this, &Self::handle1544);
    mSubs += on(this, &Self::handler9002);
    mSubs += GameDispatcher::addNotify(SHOW_TREE, runtime::Listener(mSubs.bind([this] { showTalentView(); })));
    mSubs += GameDispatcher::addNotify(SHOW_PREVIEW, runtime::Listener(mSubs.bind([this] { showPreView(); })));
    mSubs += GameDispatcher::addNotify(SHOW_TIP, runtime::Listener(mSubs.bind([this] { showTipView(); })));
    mSubs += GameDispatcher::addNotify(::common::Events::MGEvents::EVENT_VIP_CHANGE,
                                       runtime::Listener(mSubs.bind([this] { onVipChange(); })));
    mSubs += ::common::Time::TimerManage::getInstance().Add(
        1000, ::common::Time::TimerManage::Callback(mSubs.bind([this] { onTimer(); })));
}

TalentController::~TalentController() = default;

void TalentController::dispose() {
    // Without a stored list the next 1544 message is again taken whole, as the first one was, and
    // not merged into the old account's records.
    _talentInfo.reset();
    selecteIndex = 0;
    skillIndex = 0;
}

void TalentController::toGetTalentList() { send(std::make_shared<msg::CCMD1544>()); }

void TalentController::toUpgrade(Socket::MercId mercId, int32_t autoBuy, int32_t mustSucess, int32_t index) {
    auto message = std::make_shared<msg::CCMD1536>();
    message->a_mercId = Socket::Int32(static_cast<int32_t>(mercId));
    message->b_autoBuy = Socket::Int8(autoBuy);
    message->c_mustSucess = Socket::Int8(mustSucess);
    // The index goes out unchanged in d_skillId, narrowed to 16 bits.
    message->d_skillId = Socket::Int16(index);
    send(message);
}

void TalentController::toReset(Socket::MercId mercId) {
    auto message = std::make_shared<msg::CCMD1537>();
    message->a_mercId = Socket::Int32(static_cast<int32_t>(mercId));
    send(message);
}

void TalentController::toFinishNow(Socket::MercId mercId, int32_t useSpeedGoods) {
    auto message = std::make_shared<msg::CCMD1545>();
    message->a_mercId = Socket::Int32(static_cast<int32_t>(mercId));
    message->b_useSpeedGoods = Socket::Int8(useSpeedGoods);
    send(message);
}

void TalentController::tiFinisheTimer(Socket::MercId mercId) {
    auto message = std::make_shared<msg::CCMD1546>();
    message->a_merId = Socket::Int32(static_cast<int32_t>(mercId));
    send(message);
}

// Builds the record of a hero who has not trained yet: no running upgrade, no talent points, six
// attributes and three skill slots, all at level 0. Readers can then treat such a hero like any
// other.
std::shared_ptr<msg::SCMD1544Info> TalentController::createSCMD1544Info(Socket::MercId mercId) {
    auto record = std::make_shared<msg::SCMD1544Info>();
    record->a_mercId = Socket::Int32(static_cast<int32_t>(mercId));
    record->d_cd = Socket::Int32(0);
    record->f_talenPoint = Socket::Int8(0);
    record->b_attrList.clear();
    for (int32_t i = 1; i <= ATTRIBUTES; ++i) {
        auto attr = std::make_shared<msg::SCMD1544AttrInfo>();
        attr->a_attrIndex = Socket::Int8(i);
        attr->b_attrLevel = Socket::Int8(0);
        record->b_attrList.push_back(attr);
    }
    record->c_skillList.clear();
    for (int32_t i = 0; i < SKILL_SLOTS; ++i) {
        auto skill = std::make_shared<msg::SCMD1544SkillInfo>();
        skill->a_skillIndex = Socket::Int8(FIRST_SKILL_SLOT + i);
        skill->b_skillLevel = Socket::Int8(0);
        record->c_skillList.push_back(skill);
    }
    return record;
}

// Does not return null. The record is the stored object itself, so a change to it is seen by every
// other reader.
std::shared_ptr<msg::SCMD1544Info> TalentController::getTalentInfoByMerId(Socket::MercId mercId) {
    if (_talentInfo) {
        for (const auto& record : _talentInfo->a_talentList)
            if (record && mercOf(*record) == mercId) return record;
    }
    auto zero = createSCMD1544Info(mercId);
    // Storing the zero record gives a later 1544 message an entry to replace, since
    // updateTalentList only touches heroes already listed. It also makes this getter change the
    // list, so do not call it while looping over a_talentList. Before the first message there is
    // no list, and each call returns a fresh, unstored record.
    if (_talentInfo) _talentInfo->a_talentList.push_back(zero);
    return zero;
}

int32_t TalentController::getTalentNum(Socket::MercId mercId) {
    auto record = getTalentInfoByMerId(mercId);
    // The talent level is the level of the first attribute in the list, not a sum; an empty list
    // or a null first entry gives 0.
    if (record->b_attrList.empty() || !record->b_attrList.front()) return 0;
    return valueOf(record->b_attrList.front()->b_attrLevel);
}

int32_t TalentController::getHasSkillUpgradeNUm(Socket::MercId mercId) {
    auto record = getTalentInfoByMerId(mercId);
    // Adds up levels, not slots: skills at levels 2, 0 and 1 give 3.
    int32_t sum = 0;
    for (const auto& skill : record->c_skillList)
        if (skill) sum += valueOf(skill->b_skillLevel);
    return sum;
}

int32_t TalentController::getCurrentUpgradeNum() const {
    if (!_talentInfo) return 0;
    auto heroes = YingLingNew::Start::model::YLStartManager::getInstance();
    int32_t running = 0;
    // An end time of 1 or more marks an upgrade as running, and it counts only if the hero can
    // still be found. The clock is not consulted, so a finished upgrade keeps its place until a
    // new record from the server clears d_cd.
    for (const auto& record : _talentInfo->a_talentList)
        if (record && valueOf(record->d_cd) >= 1 && heroes->getBaseInfoByMercId(mercOf(*record))) ++running;
    return running;
}

int32_t TalentController::getNowCanUpgradeNum() const {
    auto vip = GameBase::vip::model::VipManager::getInstance();
    // The VIP level sets how many upgrades may run at once: an allowance of 3 with 2 running
    // leaves 1.
    return vip->getTalentNumById(vip->vipLev()) - getCurrentUpgradeNum();
}

void TalentController::handle1544(const std::shared_ptr<msg::SCMD1544>& message) {
    if (!_talentInfo) {
        // The message object itself becomes the store, so zero records added later go into its
        // list.
        _talentInfo = message;
        sendCountNotice();
        return;
    }
    if (!message->a_talentList.empty() && !_talentInfo->a_talentList.empty()) updateTalentList(*message);
}

void TalentController::updateTalentList(const msg::SCMD1544& message) {
    for (auto& stored : _talentInfo->a_talentList) {
        if (!stored) continue;
        const Socket::MercId hero = mercOf(*stored);
        // The search does not stop at the first match, so if a message names a hero twice, the
        // last record wins. The stored pointer is swapped and not written through, so code still
        // holding the old record keeps the old values.
        for (const auto& incoming : message.a_talentList)
            if (incoming && mercOf(*incoming) == hero) stored = incoming;
    }
    // Sent after the loop, so the count covers all replaced records and listeners may safely read
    // or extend the list.
    sendCountNotice();
    if (_talentView) _talentView->updateMerList();
}

void TalentController::sendCountNotice() {
    auto payload = Value::object();
    payload.set("type", Value(MAIN_TYPE));
    payload.set("key", Value(VIEW_KEY));
    payload.set("msgNum", Value(getNowCanUpgradeNum()));
    // The first notice carries the tab type, key and number for the main screen; the second has no
    // payload and only says that something changed.
    GameDispatcher::sendNotify(GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE, payload);
    GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_NEW_CHANGE);
}

void TalentController::onVipChange() { sendCountNotice(); }

void TalentController::onTimer() {
    if (!_talentInfo || _talentInfo->a_talentList.empty()) return;
    // Without a connection the finished upgrades are left for a later tick; nothing is lost,
    // because the records keep their end times.
    if (!Socket::CustomSocket::getInstance().mainSocket().connected()) return;
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
    for (const auto& record : _talentInfo->a_talentList) {
        if (!record) continue;
        const int32_t end = valueOf(record->d_cd);
        // d_cd is an end time in server seconds, with 0 for no upgrade. An end of 1000 is reported
        // once the server time reaches 1000, not at 999. The stored record is not changed here, so
        // the request repeats on each tick until a new record arrives.
        if (end > 0 && end <= now) tiFinisheTimer(mercOf(*record));
    }
}

// Puts a bold text from the language table on screen as a floating word; its ty value is endY,
// while the sy value is fixed at 450.
void TalentController::flutter(int32_t textId, int32_t fontSize, int32_t endY, int32_t color) {
    auto word = Value::object();
    word.set("txt", Value(Config::LanguageConfig::Get(textId)));
    word.set("bold", Value(true));
    word.set("fontSize", Value(fontSize));
    word.set("delay", Value(0.7));
    word.set("sy", Value(450));
    word.set("ty", Value(endY));
    word.set("alpha", Value(0));
    word.set("color", Value(color));
    GameDispatcher::sendNotify(::common::Events::EffectMessage::FlutterWordEffect, word);
}

void TalentController::warn(int32_t textId) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       Value(Config::LanguageConfig::Get(textId)), true, -1, -1);
}

void TalentController::handler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& message) {
    const int32_t code = message->a_ErrCode ? message->a_ErrCode->value : 0;
    const std::string content = message->b_Content ? *message->b_Content : std::string();
    constexpr int32_t GREEN = 0x00FF00, RED = 0xFF0000;
    // This code has its own content format, a number in text form, so it is handled before the
    // check for CODE_TALENT. Without an open tree page there is nothing to animate and the message
    // is dropped.
    if (code == CODE_ATTR_UP) {
        if (_talentView) _talentView->attrPlayEffect(runtime::toInt32(runtime::stringToNumber(content)));
        return;
    }
    if (code != CODE_TALENT) return;
    // For CODE_TALENT the content is a fixed keyword and has to match exactly; an unknown keyword
    // shows nothing.
    if (content == "true") {
        flutter(1645, 26, 350, GREEN);
    } else if (content == "skill_ok") {
        flutter(1646, 26, 350, GREEN);
        if (_talentView) {
            _talentView->setProNum();
            // Turns the shared slot number into a skill position counted from 1: slots 7, 8 and 9
            // become 1, 2 and 3. skillIndex has to name the upgraded slot by the time this answer
            // arrives.
            _talentView->skillPlayEffect(skillIndex - 6);
        }
    } else if (content == "failed_to_upgrade") {
        flutter(1647, 52, 550, RED);
        if (_talentView) _talentView->setProNum();
    } else if (content == "skill_reach_max_level") {
        warn(1648);
    } else if (content == "not_enought_item") {
        warn(1711);
    } else if (content == "attr_reach_max_level") {
        warn(1649);
    }
}

void TalentController::showTalentView() {
    // While the feature is closed the tree is not taken from the pool; SHOW_CONTENT is dispatched
    // in its place.
    if (!GameBase::GameMain::Model::EntryMgr::getInstance()->checkOpenAndShowTip(FEATURE_ID)) {
        ::common::Events::ParamEvent event(SHOW_CONTENT);
        GameDispatcher::getInstance()->dispatchEvent(event);
        return;
    }
    auto& page = _tree.retake();
    // Kept apart from _tree so that message handlers can reach the open page; a null value tells
    // them that no tree is showing.
    _talentView = _tree.page();
    // The page calls back only while it is held: it forgets the page once back in the pool.
    if (!mTreeClosed.active())
        mTreeClosed = page.addEventListener(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                            engine::events::EventListener([this] {
                                                // If the holder still has a page, the listener and
                                                // the reference stay. Otherwise both are dropped,
                                                // and the cancelled listener lets the next opening
                                                // register on whichever page it gets.
                                                if (_tree.page()) return;
                                                _talentView.reset();
                                                mTreeClosed.cancel();
                                            }));
    page.popView();
}

void TalentController::showPreView() {
    auto& page = _preview.retake();
    // The content is chosen before the page pops up, from the attribute-or-skill switch that
    // Talentmanager holds at this moment.
    manager::Talentmanager::getInstance()->isShowAttr ? page.setAttrInfo() : page.setSkillInfo();
    page.popView();
}

void TalentController::showTipView() {
    // The tip shows itself once its layout is built; later openings only put it up again.
    if (!_tipView) {
        _tipView = std::make_shared<view::talent::TalentTipView>();
        return;
    }
    _tipView->setIsPop(true);
}

void TalentController::disposeViewResource() {
    // The close listener goes first, so that disposing of the tree cannot run it on a half-cleared
    // state. The page reference follows, before the holder gives up its page.
    mTreeClosed.cancel();
    _talentView.reset();
    _tree.dispose();
    _preview.dispose();
    // The member is emptied before dispose runs, so a call back into this controller finds no tip,
    // and the next opening builds a new one.
    if (auto tip = std::exchange(_tipView, nullptr)) tip->dispose();
    view::talent::TalentShowSpeedUpView::resetInstance();
}

}  // namespace Module::skill::control
