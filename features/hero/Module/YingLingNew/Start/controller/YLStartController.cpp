/*
 * Turns server hero messages into store changes and bus events, and player actions into requests.
 * Incoming data goes from a handler into YLStartManager's maps or a neighbouring manager first,
 * and the event follows, so listeners read finished state; the level event is the exception. Base
 * records are merged only once the stats list has arrived, so handler1500 and handler1501 depend
 * on each other through the store's init and reset flags. Line-up, captain and lock requests
 * change the store before they are sent, while the summon calls check the price or ask the player
 * first.
 */
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerLevelUpAsks.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/yinglingCmd/CCMD1500.h"
#include "net/Socket/yinglingCmd/CCMD1501.h"
#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1517.h"
#include "net/Socket/yinglingCmd/CCMD1518.h"
#include "net/Socket/yinglingCmd/CCMD1519.h"
#include "net/Socket/yinglingCmd/CCMD1520.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1517.h"
#include "net/Socket/yinglingCmd/SCMD1518.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "net/Socket/yinglingCmd/SCMD1520.h"
#include "net/Socket/yinglingCmd/SCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1523.h"
#include "net/Socket/yinglingCmd/SCMD1523Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::Start::controller {

using ::common::Events::GameDispatcher;
using model::YLStartManager;
namespace msg = Socket::yinglingCmd;

namespace {

// A bit-width field's value; 0 for one the frame did not carry.
template <class T>
int32_t bitsOf(const runtime::Nullable<T>& field) {
    // A missing field and a sent 0 look the same to callers. A base entry without its level, for a
    // hero stored at level 12, therefore counts as a change to level 0.
    return field.isNull() ? 0 : field->value;
}

// Hero ids travel as signed 32-bit integers in these lists.
std::vector<int32_t> wireIds(const std::vector<YLStartController::BaseRecord>& records) {
    // Null records are dropped, so the result can be shorter than the input; the order of the rest
    // is kept.
    std::vector<int32_t> ids;
    for (const auto& record : records)
        if (record) ids.push_back(static_cast<int32_t>(record->mercId));
    return ids;
}

}  // namespace

YLStartController::YLStartController() {
    using Self = YLStartController;
    // Each subscription is kept in mSubs, because dispose() ends them all by clearing that one
    // container. A handler added later must be stored there too, or it would outlive dispose().
    mSubs += on(this, &Self::handler1500);
    mSubs += on(this, &Self::handler1501);
    mSubs += on(this, &Self::handler1502);
    mSubs += on(this, &Self::handler1511);
    mSubs += on(this, &Self::handler1517);
    mSubs += on(this, &Self::handler1518);
    mSubs += on(this, &Self::handler1519);
    mSubs += on(this, &Self::handler1520);
    mSubs += on(this, &Self::handler1522);
    mSubs += on(this, &Self::handler1523);
    mSubs += on(this, &Self::handler1215);
}

void YLStartController::dispose() { mSubs.clear(); }

// ---- server messages ----

void YLStartController::handler1500(const std::shared_ptr<msg::SCMD1500>& message) {
    auto store = YLStartManager::getInstance();
    // Merging now would announce heroes whose stats are still unknown. The whole message is parked
    // instead, and handler1501 feeds it back through this method.
    if (!store->init()) {
        // The stats list has not come yet since the reset: the list waits for it.
        store->keepPendingBase(message);
        return;
    }
    mergeBaseList(*message);
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    // Cleared last, once base data is in the store. While the flag is set, handler1501 holds back
    // its own merc_info_change, since there may be no base records to show yet.
    store->setResetFlag(false);
}

// Updates or adds the heroes named in the message and leaves the others alone, so a partial list
// is fine; removal is handler1502's work. Existing records are changed in place, which means code
// holding a shared pointer to one sees the new values.
void YLStartController::mergeBaseList(const msg::SCMD1500& message) {
    auto store = YLStartManager::getInstance();
    auto& dic = store->baseMercDic();
    for (const auto& info : message.a_mercList) {
        if (!info) continue;
        const MercId id = info->a_mercId;
        const int32_t lv = bitsOf(info->c_lv);
        auto known = dic.find(id);
        // Only a hero already in the map can change level; a new one is added silently. With level
        // 10 stored and 11 received, the event carries lev 11 while the record still says 10.
        if (known != dic.end() && known->second->mercLv != lv)
            GameDispatcher::sendNotify(
                YLCommonEvent::MERC_LV_CHANGE,
                runtime::Value::object({{"mercId", runtime::Value(id)}, {"lev", runtime::Value(lv)}}));
        // The lv-change listeners may have changed the map.
        auto& record = dic[id];
        if (!record) record = std::make_shared<model::vo::MercBaseInfo>();
        record->mercId = id;
        record->mercCfgId = bitsOf(info->b_mercCfgId);
        record->mercLv = lv;
        record->isChuZhan = bitsOf(info->d_chuzhan);
        record->pos = bitsOf(info->e_pos);
        record->mercExp = info->f_exp;
        record->tupoNum = bitsOf(info->g_tupo);
        record->isLock = bitsOf(info->h_lock);
        record->advanLv = bitsOf(info->i_advan_lv);
    }
}

void YLStartController::handler1501(const std::shared_ptr<msg::SCMD1501>& message) {
    auto store = YLStartManager::getInstance();
    // Must come before the parked lists are replayed at the end; otherwise handler1500 would find
    // the store not ready and park them again.
    store->setInit(true);
    auto& dic = store->exMercDic();
    for (const auto& info : message->a_mercList)
        if (info) dic[info->a_mercId] = info;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_EXINFO_CHANGE);
    // Stats alone are worth a list refresh only when base records are already in place. After a
    // reset that refresh comes from handler1500 instead.
    if (!store->resetFlag()) GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    // Replayed after the stats are stored, so listeners to the resulting merc_info_change find
    // both halves of a hero.
    for (const auto& waiting : store->takePendingBase()) handler1500(waiting);
}

void YLStartController::handler1502(const std::shared_ptr<msg::SCMD1502>& message) {
    auto store = YLStartManager::getInstance();
    for (const auto& merc : message->a_mercList) {
        if (!merc) continue;
        // Both maps are keyed by hero id and must lose the entry together, or stats would remain
        // for a hero who no longer exists. One event after the loop covers the whole batch.
        store->exMercDic().erase(merc->a_mercId);
        store->baseMercDic().erase(merc->a_mercId);
    }
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
}

void YLStartController::handler1511(const std::shared_ptr<msg::SCMD1511>& message) {
    auto& levelUp = ::common::Seams::Seam<model::YLStartManagerLevelUpAsks>::ask();
    // A result of 0 or below leaves the earlier one standing, but the chosen heroes are cleared
    // either way, so the next attempt starts with an empty selection.
    if (message->a_result > 0) levelUp.setResult(message->a_result);
    levelUp.clearXisheng();
    GameDispatcher::sendNotify(YLCommonEvent::MERC_XISHENG_CLEAR);
}

void YLStartController::handler1517(const std::shared_ptr<msg::SCMD1517>& message) {
    // Only result 1 plays the effect; the clearing event follows whatever the result, after the
    // effect has been announced.
    if (bitsOf(message->a_result) == 1) GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_TP_EFFECT);
    GameDispatcher::sendNotify(YLCommonEvent::MERC_TUPO_CLEAR_ALL);
}

void YLStartController::handler1518(const std::shared_ptr<msg::SCMD1518>& message) {
    YLStartManager::getInstance()->setNew_mun(bitsOf(message->a));
}

void YLStartController::handler1519(const std::shared_ptr<msg::SCMD1519>& message) {
    // The message is kept whole for later readers. The level-up result is then set to -1, a value
    // handler1511 never writes because it passes on positive results only.
    YLStartManager::getInstance()->cmd1591 = message;
    ::common::Seams::Seam<model::YLStartManagerLevelUpAsks>::ask().setResult(-1);
}

void YLStartController::handler1520(const std::shared_ptr<msg::SCMD1520>& message) {
    // Stored before the two events, since neither carries the result and a listener has to read it
    // from the manager.
    YLCompose::YLCPManager::getInstance()->CP_RESULT = message->is_success;
    GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_NEW_CHANGE);
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_CP_EFFECT);
}

void YLStartController::handler1522(const std::shared_ptr<msg::SCMD1522>& message) {
    _point = message->point;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_POINT_CHANGE);
}

void YLStartController::handler1523(const std::shared_ptr<msg::SCMD1523>& message) {
    std::vector<std::shared_ptr<msg::SCMD1523Info>> rewards;
    for (const auto& reward : message->a_arr)
        if (reward) rewards.push_back(reward);
    // Counted after null entries are dropped, so two entries with one null still use the
    // single-reward tip. No rewards at all shows nothing.
    if (rewards.size() == 1) {
        Module::sysTips::tips::AwardTip::getInstance().showTip(AWARD_ITEM, bitsOf(rewards[0]->a_id), rewards[0]->b_num,
                                                               Config::LanguageConfig::textOrNumber(TEXT_AWARD));
        return;
    }
    for (const auto& reward : rewards) {
        auto item = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        item->a_type = Socket::Int8(AWARD_ITEM);
        item->b_cfg = Socket::Int16(bitsOf(reward->a_id));
        item->c_num = reward->b_num;
        // Called once per reward with a one-item list: three rewards give three calls, not one
        // call with three items.
        Module::sysTips::tips::AwardTip3::getInstance().showTip({item},
                                                                Config::LanguageConfig::textOrNumber(TEXT_AWARDS));
    }
}

void YLStartController::handler1215(const std::shared_ptr<Socket::itemCmd::SCMD1215>& message) {
    // Other results raise no event here.
    if (bitsOf(message->is_success) == 1) GameDispatcher::sendNotify(YLCommonEvent::MERC_STUFF_CP_SUCCESS);
}

// ---- requests ----

void YLStartController::initMercInfo() {
    send(std::make_shared<msg::CCMD1500>());
    send(std::make_shared<msg::CCMD1518>());
    send(std::make_shared<msg::CCMD1522>());
}

void YLStartController::send1501(const std::vector<MercId>& ids) {
    auto message = std::make_shared<msg::CCMD1501>();
    for (MercId id : ids) message->a_mercList.push_back(static_cast<int32_t>(id));
    send(message);
}

// The answer comes to handler1511, which empties the selection; nothing is removed from the store
// at this point.
void YLStartController::send1511(MercId id, const std::vector<BaseRecord>& food) {
    auto message = std::make_shared<msg::CCMD1511>();
    message->a_mercId = id;
    message->b_mercArr = wireIds(food);
    send(message);
}

// Materials stay in the store after sending; heroes leave it when handler1502 is told of their
// removal.
void YLStartController::send1517(MercId id, const std::vector<BaseRecord>& materials) {
    auto message = std::make_shared<msg::CCMD1517>();
    message->a_mercId = id;
    message->b_mercArr = wireIds(materials);
    send(message);
}

void YLStartController::send1514(int32_t type) {
    auto message = std::make_shared<msg::CCMD1514>();
    message->a_type = Socket::Int8(type);
    send(message);
}

void YLStartController::send1515(MercId id, int32_t state) {
    auto store = YLStartManager::getInstance();
    auto record = store->getBaseInfoByMercId(id);
    if (!record) return;  // only owned heroes stand in line-ups
    int32_t position = 0;
    if (state >= 1) {
        // Takes the highest position in use, not the first gap: members at 1, 2 and 4 give 5, and
        // an empty team gives 1. The hero's own old position counts too if it is already among the
        // members.
        for (const auto& merc : store->getTeamMember(0)) position = std::max(position, merc->pos);
        ++position;
    }
    record->isChuZhan = state;
    record->pos = position;
    // Writes the record back and raises merc_info_change, so the screens show the move without
    // waiting for a reply.
    setMercBase({record});
    auto message = std::make_shared<msg::CCMD1515>();
    message->a_mercId = id;
    message->b_state = Socket::Int8(state);
    send(message);
}

void YLStartController::send1521(MercId id, int32_t state) {
    auto store = YLStartManager::getInstance();
    auto record = store->getBaseInfoByMercId(id);
    if (!record) return;  // only owned heroes stand in line-ups
    int32_t position = 0;
    if (state >= 1) {
        for (const auto& merc : store->getTeamMember(1)) {
            // Resets whoever holds position 1 and also the hero itself, and skips the rest. With A
            // at 1, C at 2 and B at 3, making B captain clears A and B, leaves C alone, and then
            // puts B at 1.
            if (merc->pos != 1 && merc->mercId != id) continue;
            merc->isChuZhan = 0;
            merc->pos = 0;
            // Raises merc_info_change for each hero cleared, so listeners can run while position 1
            // is empty. They must cope with a team that has no captain for a moment.
            setMercBase({merc});
        }
        position = 1;
    }
    // For state 0 the loop above is skipped, and the hero simply ends with state 0 and position 0.
    record->isChuZhan = state;
    record->pos = position;
    setMercBase({record});
    auto message = std::make_shared<msg::CCMD1521>();
    message->a_mercId = id;
    message->b_state = Socket::Int8(state);
    send(message);
}

void YLStartController::send1520(MercId id) {
    auto message = std::make_shared<msg::CCMD1520>();
    message->id = static_cast<int32_t>(id);
    send(message);
}

void YLStartController::send1535(MercId first, MercId second) {
    auto message = std::make_shared<msg::CCMD1535>();
    message->a_id = static_cast<int32_t>(first);
    message->b_id = static_cast<int32_t>(second);
    send(message);
}

void YLStartController::read_new() {
    auto store = YLStartManager::getInstance();
    if (store->new_mun() <= 0) return;
    // Clearing the count first makes a repeated call return early, so one batch of new heroes is
    // reported once.
    store->setNew_mun(0);
    send(std::make_shared<msg::CCMD1519>());
}

void YLStartController::changeMercLock(MercId id) {
    auto record = YLStartManager::getInstance()->getBaseInfoByMercId(id);
    if (!record) return;  // only owned heroes are locked
    // Any value other than 1 counts as unlocked and becomes 1. The record is edited in place and
    // not written back through setMercBase, so the event is raised by hand below.
    record->isLock = record->isLock == 1 ? 0 : 1;
    const int32_t text = record->isLock == 1 ? TEXT_LOCKED : TEXT_UNLOCKED;
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                     runtime::Value(Config::LanguageConfig::textOrNumber(text)));
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    auto message = std::make_shared<msg::CCMD1548>();
    message->a_mercId = id;
    message->b_isLock = Socket::Int8(record->isLock);
    send(message);
}

// Sends ids only. The rewards arrive in handler1523, and the store is not touched here.
void YLStartController::do_decompose(const std::vector<MercId>& ids) {
    auto message = std::make_shared<msg::CCMD1523>();
    for (MercId id : ids) message->a_mercList.push_back(static_cast<int32_t>(id));
    send(message);
}

YLStartController::SummonPrice YLStartController::zhaoHuanPrice(const model::vo::MercZhaoHuanCfgVo& row) {
    using Module::sysTips::tips::SaleTip;
    const auto& money = Module::Economy::EconomyManager::getInstance().economy();
    // The order sets the priority, and later prices are ignored once one is found. A row with gold
    // 0, zuanshi 50 and shuijing 10 costs 50 diamonds. A row with none above 0 returns currency 0,
    // which priced() reports as false.
    if (row.gold > 0) return {SaleTip::GOLD, row.gold, money.gold};
    if (row.zuanshi > 0) return {SaleTip::DIAMOND, row.zuanshi, money.diamond};
    if (row.shuijing > 0) return {SaleTip::CRYSTAL, row.shuijing, money.crystal};
    return {};
}

void YLStartController::zhaoHuan(const std::shared_ptr<model::vo::MercZhaoHuanCfgVo>& row, bool confirmed) {
    using ::common::uiComponents::manager::TipsManager;
    using Module::sysTips::tips::SaleTip;
    // Set before any check, so even a call that ends early marks the last summon as a paid one.
    ZhaoHuan::model::YLZhaoHuanManager::getInstance()->IsLastCallFree = false;
    if (!row) return;
    const SummonPrice cost = zhaoHuanPrice(*row);
    if (!cost.priced()) return;
    const int32_t currency = cost.currency, price = cost.price;
    // An exact match is enough: owning 100 covers a price of 100. Nothing is deducted from the
    // player's money here.
    if (!cost.covered()) {
        TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                          runtime::Value(Config::LanguageConfig::textOrNumber(TEXT_NOT_ENOUGH)));
        return;
    }
    const int32_t type = row->type;
    // The confirmed flag matters for gold alone; diamonds and crystals go through the tip even
    // when it is true.
    if (currency == SaleTip::GOLD && confirmed) {
        send1514(type);
        return;
    }
    // The tip may answer after the controller is gone.
    std::weak_ptr<YLStartController> self = std::static_pointer_cast<YLStartController>(shared_from_this());
    // The kind is captured by value, so the callback does not need the row to stay alive. Any
    // button other than OK, or a controller that no longer exists, ends without a request.
    SaleTip::CallBack onClose = [self, type](const std::string& button) {
        if (button != SaleTip::OK_BUTTON) return;
        if (auto controller = self.lock()) controller->send1514(type);
    };
    TipsManager::show(SaleTip::NAME, runtime::Value::object({{"type", runtime::Value(currency)},
                                                             {"money", runtime::Value(price)},
                                                             {"callBack", runtime::Value::box(std::move(onClose))}}));
}

// No price is checked. The summon goes first and the free-times request follows it, so the count
// is asked for after the summon; the free list is requested only when freeCount is above 0.
void YLStartController::zhaoHuanFree(const std::shared_ptr<model::vo::MercZhaoHuanCfgVo>& row, int32_t freeCount) {
    ZhaoHuan::model::YLZhaoHuanManager::getInstance()->IsLastCallFree = true;
    if (!row) return;
    send1514(row->type);
    send(CMD_FREE_TIMES);
    if (freeCount > 0) send(CMD_FREE_LIST);
}

// Both numbers travel as 16-bit fields. Success comes back through handler1215.
void YLStartController::do_cp(int32_t cfgId, int32_t count) {
    auto message = std::make_shared<Socket::itemCmd::CCMD1215>();
    message->a_id = Socket::Int16(cfgId);
    message->b_num = Socket::Int16(count);
    send(message);
}

// ---- store writes ----

void YLStartController::setMercBase(const std::vector<BaseRecord>& records) {
    auto& dic = YLStartManager::getInstance()->baseMercDic();
    for (const auto& record : records)
        if (record) dic[record->mercId] = record;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
}

// Works like setMercBase on the stats map, but leaves the init flag alone, so base lists that are
// waiting stay parked until handler1501 runs.
void YLStartController::setMercEx(const std::vector<ExRecord>& records) {
    auto& dic = YLStartManager::getInstance()->exMercDic();
    for (const auto& record : records)
        if (record) dic[record->a_mercId] = record;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_EXINFO_CHANGE);
}

}  // namespace Module::YingLingNew::Start::controller
