/*
 * Keeps the client's welfare state: the registry of running notices, the award steps, the draw
 * results and the rows of three tables. Setters store what they are given, and many then send an
 * event so that listeners read the new state back through the getters. Notices and award steps are
 * objects fetched from WelfareXmlMgr and written in place, so their run-time fields are shared
 * with whoever else holds them. Red dots are separate: refreshHDTips recomputes them from the
 * whole state and has to be called after changes, as none of the setters here does it.
 */
#include "features/welfare/Module/Welfare/module/WelfareManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/TableRows.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "features/welfare/Module/Welfare/vo/TLCfg.h"
#include "features/welfare/Module/Welfare/vo/WelfareCfg.h"
#include "features/welfare/Module/Welfare/vo/ZFCfg.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/welfareCmd/SCMD4002Info.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4105Info.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Welfare::module {

using common::Events::GameDispatcher;
using controller::WelfareEvent;
using GameBase::Log::controller::SLOG;
using GameBase::Main::event::MainStatusEvent;
using GameBase::WindowMgr::model::PopKey;

namespace {

// The welfare hall's content type.
constexpr int32_t TYPE_6 = 6;

// Notice ids whose red dots count something of their own.
enum HDId : int32_t {
    // The number of this dot comes from the rewards seam, not from state held here.
    LOGIN_REWARDS = 7,
    SW_GOALS = 8,
    LUCKY_DRAW = 9,
    SIGN_IN = 11,
    STAMINA = 12,
    // Counts what SW_GOALS counts, plus one while the fixed award can be taken.
    SW_WITH_FIXED = 13,
    ACHIEVEMENTS = 17,
    JL_AWARDS = 18,
    LIANJI = 44,
};
// The QF type whose stored info supplies the LUCKY_DRAW dot.
constexpr int32_t LUCKY_DRAW_TYPE = 1;
// Notices whose tabid has this value make up the FL list.
constexpr int32_t FL_TAB = 1;

// Compared below with notice times multiplied by 1000, so it is in milliseconds.
double serverNow() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTime(); }

// A fresh record of exactly these keys.
runtime::Value tabCount(int32_t key, int32_t num) {
    // The key names the tab the count belongs to; the type is the same for all of them.
    return runtime::Value::object({{"type", TYPE_6}, {"key", key}, {"msgNum", num}});
}

bool invitationsOpen() {
    try {
        return GameBase::GameMain::Model::EntryMgr::getInstance()->isOpenInvite();
    } catch (const runtime::Error& e) {
        SLOG::WARN(std::string("welfare: no system values: ") + e.what());
        // Without system values the invitations count as open, so their tabs still get their
        // numbers.
        return true;
    }
}

// One award per row: the first column pair that applies; diamonds and wood
// carry the kinds of the row class.
template <class Cfg>
void readAward(const TableRows::Row& row, Cfg& cfg) {
    struct Column {
        const char* amount;
        const char* id;
        int32_t type;
    };
    // The order decides when several columns are filled: item_id 5, item_num 3 and gold 100 give
    // an ITEM with value 5 and num 3, and the gold is not read.
    const Column columns[] = {{"item_num", "item_id", Cfg::ITEM},
                              {"role_num", "role_id", Cfg::HERO},
                              {"diamond", nullptr, Cfg::DIAMOND},
                              {"wood", nullptr, Cfg::WOOD},
                              {"gold", nullptr, Cfg::GOLD}};
    for (const Column& c : columns) {
        // Items and heroes are recognised by their id column, the other kinds by the amount
        // itself. With gold 100 alone the key is 100, so value becomes 0 and num 100.
        const int32_t key = row.integer(c.id ? c.id : c.amount);
        if (key <= 0) continue;
        cfg.type = c.type;
        cfg.value = c.id ? key : 0;
        cfg.num = row.integer(c.amount);
        return;
    }
    // No column held a positive number; all three fields are set so that nothing depends on the
    // defaults of the row class.
    cfg.type = Cfg::NONE;
    cfg.value = 0;
    cfg.num = 0;
}

}  // namespace

WelfareManager::WelfareManager() {
    // The table rows outlive the model, which writes its windows onto them.
    WelfareXmlMgr::getInstance();
    // The three loads fill separate containers and do not depend on each other.
    pashZF();
    pashWelfare();
    pashTili();
}

// Reading the welfare table again replaces its rows, which drops the states written by
// setWelfareState. Award steps, QF data and the other counters are kept.
void WelfareManager::dispose() {
    pashWelfare();
    _zf_ids.clear();
    _hdNotices = Notices();
}

void WelfareManager::endSingleton() {
    // Windows and statuses sit on rows that WelfareXmlMgr keeps; emptying the lists below only
    // releases this model's references and would leave those values on the rows.
    WelfareXmlMgr::getInstance()->resetRunTime();
    _hdNotices.clear();
    _dynamicAwards.clear();
    _fixedAward.reset();
}

// ---- activity registry ----

void WelfareManager::addHDNotice(int32_t id, uint32_t endTime, uint32_t prepareTime, bool isShow, bool isShowTip) {
    // An id without a table row is ignored. A known one is updated in place, so adding an id again
    // refreshes its times and flags.
    auto notice = WelfareXmlMgr::getInstance()->getNoticeVo(id);
    if (!notice) return;
    notice->isShowTip = isShowTip;
    notice->endTime = endTime;
    notice->isShow = isShow;
    notice->prepareTime = prepareTime;
    // Compares pointers, which prevents duplicates because getNoticeVo hands out the same object
    // for an id.
    if (std::find(_hdNotices.begin(), _hdNotices.end(), notice) == _hdNotices.end()) _hdNotices.push_back(notice);
}

void WelfareManager::removeHDNotice(int32_t id) {
    auto notice = WelfareXmlMgr::getInstance()->getNoticeVo(id);
    // Removing only takes the notice off the registry; the times and flags last written stay on
    // the row.
    if (!notice) return;
    auto it = std::find(_hdNotices.begin(), _hdNotices.end(), notice);
    if (it != _hdNotices.end()) _hdNotices.erase(it);
}

void WelfareManager::removeAllHDNotic() { _hdNotices = Notices(); }

bool WelfareManager::isBegin(const WelfareNoticeVo* notice) const {
    if (!notice) return false;
    // Seconds against milliseconds in doubles: a comparison with NaN is false.
    const double now = serverNow();
    // Both limits are exclusive: prepareTime 100 and endTime 200 hold from just after 100000 ms to
    // just before 200000 ms. The product is formed in doubles because present-day seconds times
    // 1000 do not fit 32 bits. An endTime of 0 never passes here, unlike in notEnded.
    return static_cast<double>(notice->prepareTime) * 1000.0 < now &&
           now < static_cast<double>(notice->endTime) * 1000.0;
}

bool WelfareManager::notEnded(const WelfareNoticeVo& notice, double now) const {
    // An endTime of 0 means no end. prepareTime is not looked at, so a notice that has not begun
    // yet counts as not ended.
    return notice.endTime == 0 || static_cast<double>(notice.endTime) * 1000.0 > now;
}

bool WelfareManager::activityIsBegin(int32_t id) const {
    // Stricter than isOpen: the preparation time must have passed and an end must be set.
    return std::any_of(_hdNotices.begin(), _hdNotices.end(),
                       [&](const auto& n) { return n->id == id && isBegin(n.get()); });
}

std::vector<int32_t> WelfareManager::activeIdList() const {
    std::vector<int32_t> ids;
    for (const auto& n : _hdNotices)
        if (isBegin(n.get())) ids.push_back(n->id);
    return ids;
}

std::shared_ptr<WelfareNoticeVo> WelfareManager::liveNotice(int32_t id) const {
    // Looks only among registered notices; a row that exists in the table but was not added gives
    // null.
    for (const auto& n : _hdNotices)
        if (n->id == id) return n;
    return nullptr;
}

std::shared_ptr<WelfareNoticeVo> WelfareManager::getHDByType(int32_t id) const { return liveNotice(id); }

std::vector<int32_t> WelfareManager::getHDOpenType() const {
    // The time is read once, so the whole list is judged against the same instant.
    const double now = serverNow();
    std::vector<int32_t> ids;
    for (const auto& n : _hdNotices)
        if (notEnded(*n, now)) ids.push_back(n->id);
    return ids;
}

bool WelfareManager::isOpen(int32_t id) const {
    const double now = serverNow();
    return std::any_of(_hdNotices.begin(), _hdNotices.end(),
                       [&](const auto& n) { return n->id == id && notEnded(*n, now); });
}

WelfareManager::Notices WelfareManager::getMainpageHD() const {
    const double now = serverNow();
    Notices list;
    // A notice without a positive sub_icon is left out even while it is open.
    for (const auto& n : _hdNotices)
        if (notEnded(*n, now) && n->sub_icon > 0) list.push_back(n);
    return list;
}

WelfareManager::Notices WelfareManager::getHDNotices() const {
    Notices list;
    for (const auto& n : _hdNotices)
        if (n->isShow) list.push_back(n);
    return list;
}

WelfareManager::Notices WelfareManager::getFLNotices() const {
    Notices list;
    bool loginRewardsShown = true;
    bool asked = false;
    // Runs over the notices of the table, not over the registry, so FL entries need no
    // addHDNotice.
    for (const auto& n : WelfareXmlMgr::getInstance()->getNotices()) {
        if (n->tabid != FL_TAB) continue;
        if (n->id == LOGIN_REWARDS) {
            // The seam is asked at most once per call, and only if the table has a login rewards
            // row in this tab.
            if (!asked) loginRewardsShown = common::Seams::Seam<WelfareManagerRewardsAsks>::ask().loginRewardsNotShow();
            asked = true;
            if (!loginRewardsShown) continue;
        }
        list.push_back(n);
    }
    return list;
}

WelfareManager::Notices WelfareManager::getCurWelfareActiveList() const {
    Notices list;
    // The result follows the order of the registry; _welfare_active_list only filters it.
    for (const auto& n : _hdNotices) {
        const bool listed =
            std::find(_welfare_active_list.begin(), _welfare_active_list.end(), n->id) != _welfare_active_list.end();
        if (listed && isBegin(n.get())) list.push_back(n);
    }
    return list;
}

void WelfareManager::updateHdValue(const Socket::welfareCmd::SCMD4210& msg) {
    // Merges into the stored values: a type the message does not mention keeps its former value,
    // and null entries are skipped.
    for (const auto& info : msg.a_list)
        if (info) _hdValueDic[wireValue(info->a_type)] = wireValue(info->b_value);
}

double WelfareManager::getHDValue(int32_t type) const {
    auto it = _hdValueDic.find(type);
    // The stored number is a percentage: 150 gives 1.5. A type never received, or received as 0,
    // gives the neutral factor 1.0, so callers can multiply without a check.
    if (it == _hdValueDic.end() || it->second == 0) return 1.0;
    return it->second / 100.0;
}

// ---- red dots ----

int32_t WelfareManager::getHDNum(int32_t id) const {
    // An id without a case adds nothing to the sums, so a new notice that should show a dot needs
    // its own case here.
    switch (id) {
        case LOGIN_REWARDS: return common::Seams::Seam<WelfareManagerRewardsAsks>::ask().loginRewardsLeft();
        case SW_GOALS: {
            auto rows = getSWCfgs();
            return static_cast<int32_t>(
                std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r->state == CAN_TAKE; }));
        }
        case LUCKY_DRAW: {
            auto info = getQFInfo(LUCKY_DRAW_TYPE);
            // Stays 0 until setQfTimes has stored info for this type.
            return info ? wireValue(info->c_run) : 0;
        }
        case SIGN_IN: {
            auto days = GameBase::LoginAward::model::LoginAwardDataMgr::getInstance()->getAwards();
            // Counts the days that can be collected and are not gone yet.
            return static_cast<int32_t>(
                std::count_if(days.begin(), days.end(), [](const auto& d) { return !d.isGone && d.canGet; }));
        }
        // A single dot: the stamina is on offer now and has not been taken.
        case STAMINA: return _is_time && !_is_take ? 1 : 0;
        case SW_WITH_FIXED: return getHDNum(SW_GOALS) + (_fixedAward && _fixedAward->getStatus == CAN_TAKE ? 1 : 0);
        case ACHIEVEMENTS: return common::Seams::Seam<WelfareManagerRewardsAsks>::ask().achievementsCanGet();
        case JL_AWARDS:
            // Only the dynamic steps; the fixed award is counted under SW_WITH_FIXED.
            return static_cast<int32_t>(std::count_if(_dynamicAwards.begin(), _dynamicAwards.end(),
                                                      [](const auto& a) { return a->getStatus == CAN_TAKE; }));
        case LIANJI: return common::Seams::Seam<WelfareManagerMarketAsks>::ask().lianJiFreeTimes();
        default: return 0;
    }
}

int32_t WelfareManager::sumOf(const Notices& notices) const {
    int32_t sum = 0;
    for (const auto& n : notices) sum += getHDNum(n->id);
    return sum;
}

void WelfareManager::refreshHDTips() const {
    // All sums are taken before the first event goes out, so the two tab counts and the total rest
    // on the same numbers.
    const int32_t hdSum = sumOf(getHDNotices());
    const int32_t flSum = sumOf(getFLNotices());
    const int32_t active = common::Seams::Seam<WelfareManagerRewardsAsks>::ask().activeChestsCanGet();
    GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE, tabCount(PopKey::UI_WELFARE_HD, hdSum));
    GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE, tabCount(PopKey::UI_WELFARE_FL, flSum));

    int32_t own = 0;
    int32_t invitedBy = 0;
    // Without invitation data both counts stay 0.
    if (auto data = InviteSystem::Model::InviteModel::GetInstance()->awardData) {
        // Three entries in k_awardList and an e_inviteAwardState of 2 give 4.
        own = static_cast<int32_t>(data->k_awardList.size()) + (wireValue(data->e_inviteAwardState) == 2 ? 1 : 0);
        invitedBy = (wireValue(data->i_chongZhiAwardState) == 2 ? 1 : 0) +
                    (wireValue(data->j_inviteCodeAwardState) == 2 ? 1 : 0);
    }
    if (invitationsOpen()) {
        GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE, tabCount(PopKey::INVITE_MY, own));
        GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE, tabCount(PopKey::INVITE_OTHER, invitedBy));
    }
    GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE, tabCount(PopKey::ACTIVE_REWARD, active));
    GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE, tabCount(PopKey::ACHIEVEMENT_MAIN_PANEL, 0));

    const int32_t total = hdSum + flSum + own + invitedBy + active;
    // With 2 for HD, 1 for FL, 4 and 0 for invitations and 1 for chests, show is 8. A negative
    // total, possible if a seam answers below zero, is sent as 0.
    GameDispatcher::sendNotify(MainStatusEvent::NEW_TIP_STATUS_CHANGE,
                               runtime::Value::object({{"type", TYPE_6}, {"show", total > 0 ? total : 0}}));
}

// ---- SW and JL ----

std::vector<std::shared_ptr<vo::WelfareCfg>> WelfareManager::getSWCfgs() const {
    // The map's keys ascend, so the first rows come out sorted by id.
    std::vector<std::shared_ptr<vo::WelfareCfg>> rows;
    for (const auto& [id, group] : _welfareCfgDic)
        if (!group.empty() && group.front()->id >= SW_FIRST_ID) rows.push_back(group.front());
    return rows;
}

void WelfareManager::setWelfareState(int32_t id, int32_t state, int32_t index) {
    auto it = _welfareCfgDic.find(id);
    // The index is a position within the rows of that id, in table order. It is checked for sign
    // before the cast to size_t, which would turn -1 into a huge number.
    if (it == _welfareCfgDic.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) {
        SLOG::WARN("welfare: state for a row the table lacks: " + std::to_string(id));
        return;
    }
    // Lists from getSWCfgs share these objects and see the new state at once.
    it->second[static_cast<size_t>(index)]->state = state;
}

void WelfareManager::setFixedAward(int32_t id, int32_t progress, int32_t status) {
    auto award = WelfareXmlMgr::getInstance()->getAwardVo(id, progress);
    if (!award) {
        SLOG::WARN("welfare: fixed award the table lacks: " + std::to_string(id) + "/" + std::to_string(progress));
        // An unknown pair leaves the former fixed award and its status in force.
        return;
    }
    _fixedAward = award;
    // Written to the table's row itself, so a dynamic entry for the same id and progress shows
    // this status too.
    _fixedAward->getStatus = status;
}

void WelfareManager::addDynamicAwards(int32_t id, int32_t progress, int32_t status) {
    auto award = WelfareXmlMgr::getInstance()->getAwardVo(id, progress);
    if (!award) {
        SLOG::WARN("welfare: award the table lacks: " + std::to_string(id) + "/" + std::to_string(progress));
        return;
    }
    award->getStatus = status;
    // Adding the same step again only changes its status. A second entry would be counted twice by
    // the JL_AWARDS dot.
    if (std::find(_dynamicAwards.begin(), _dynamicAwards.end(), award) == _dynamicAwards.end())
        _dynamicAwards.push_back(award);
}

std::shared_ptr<WelfareAwardVo> WelfareManager::getMyAwards(int32_t id) const {
    // The fixed award wins over a dynamic one with the same id; among dynamic steps the one added
    // first is returned.
    if (_fixedAward && _fixedAward->id == id) return _fixedAward;
    for (const auto& a : _dynamicAwards)
        if (a->id == id) return a;
    return nullptr;
}

void WelfareManager::updateMyAward(int32_t id, int32_t progress, int32_t status) {
    // Has to come before the lookup: it moves the fixed award to the new step, so getMyAwards then
    // returns that one and the progress already matches.
    if (_fixedAward && _fixedAward->id == id) setFixedAward(id, progress, status);
    auto award = getMyAwards(id);
    if (!award) return;
    // A step is a table row of its own, so new progress means another object. Going from progress
    // 1 to 2 of an id swaps the row for 2 into the list, while the row for 1 keeps its last
    // status.
    if (award->progress != progress) {
        auto next = WelfareXmlMgr::getInstance()->getAwardVo(id, progress);
        if (!next) {
            SLOG::WARN("welfare: award progress the table lacks: " + std::to_string(id) + "/" +
                       std::to_string(progress));
            // Nothing is changed when the table has no such step: the old one stays listed with
            // its old status.
            return;
        }
        auto it = std::find(_dynamicAwards.begin(), _dynamicAwards.end(), award);
        // Replaced at the same position, which keeps the order of the list. A fixed award need not
        // be in this list, hence the check.
        if (it != _dynamicAwards.end()) *it = next;
        award = next;
    }
    award->getStatus = status;
}

// ---- QF, MJ, ZF, TL, DH, CZ ----

void WelfareManager::setQfItems(int32_t type, QFList items) {
    // Stored before the event is sent, so a listener calling getQfItems finds the new items. The
    // whole list of the type is replaced.
    _welfareQfDic[type] = std::move(items);
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_QF_ITEMS_CHANGE);
}

WelfareManager::QFList WelfareManager::getQfItems(int32_t type) const {
    // Uses find rather than the index operator, which would insert an entry and is not allowed in
    // a const method.
    auto it = _welfareQfDic.find(type);
    return it == _welfareQfDic.end() ? QFList() : it->second;
}

void WelfareManager::setQfTimes(int32_t type, std::shared_ptr<Socket::welfareCmd::SCMD4015> info) {
    _welfareQfTimesDIc[type] = std::move(info);
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_QF_INFO_CHANGE);
}

std::shared_ptr<Socket::welfareCmd::SCMD4015> WelfareManager::getQFInfo(int32_t type) const {
    auto it = _welfareQfTimesDIc.find(type);
    // Null until info for the type has arrived; callers must check, as getHDNum does.
    return it == _welfareQfTimesDIc.end() ? nullptr : it->second;
}

void WelfareManager::setQfResult(std::shared_ptr<Socket::welfareCmd::SCMD4016> result) {
    // The type is read first because the pointer is moved away in the next step. The result must
    // not be null.
    const int32_t type = wireValue(result->a_type);
    _welfareQfResultDic[type] = std::move(result);
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_QF_RESULT);
}

void WelfareManager::setQFTimes(int32_t times) {
    _qf_times = times;
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_QF_CHANGE);
}

void WelfareManager::setQFAward(int32_t type, int32_t id, int32_t value) {
    // Sends no event, unlike the setters around it; the three values belong together and are set
    // in one call.
    _qf_type = type;
    _qf_id = id;
    _qf_value = value;
}

void WelfareManager::setMjInfo(int32_t times, int32_t diamond) {
    _mj_times = times;
    _mj_diamond = diamond;
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_MJ_CHANGE);
}

void WelfareManager::setMJAward(int32_t award) {
    _mj_award = award;
    // Cleared before the event, so a listener already sees that the draw is no longer pending.
    _mj_waiting = false;
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_MJ_AWARD_CHANGE);
}

void WelfareManager::setFZInfo(int32_t times, int32_t turn,
                               const std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4002Info>>& ids) {
    _zf_times = times;
    _zf_trun = turn;
    // The ids are collected apart and then replace the stored ones, so ids gained earlier through
    // addFZInfo remain only if this list has them.
    std::vector<int32_t> got;
    got.reserve(ids.size());
    for (const auto& e : ids)
        if (e) got.push_back(wireValue(e->a));
    _zf_ids = std::move(got);
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_ZF_CHANGE);
}

void WelfareManager::addFZInfo(int32_t id) {
    // Ids start at 1; anything lower is neither stored nor announced.
    if (id < 1) return;
    _zf_ids.push_back(id);
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_ZF_GOT, id);
}

const std::vector<std::shared_ptr<vo::ZFCfg>>* WelfareManager::getZfCfg(int32_t turn) const {
    auto it = _zfCfgDic.find(turn);
    // Points into the map, so it must not be kept beyond the next pashZF, which replaces the
    // contents. An unknown turn gives null.
    return it == _zfCfgDic.end() ? nullptr : &it->second;
}

void WelfareManager::setTiliInfo(bool isTime, bool isTake) {
    _is_time = isTime;
    _is_take = isTake;
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_TILI_CHANGE);
}

void WelfareManager::setXinShouCard(int32_t state) {
    _xscard = state;
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_XSCard_CHANGE);
}

std::vector<std::shared_ptr<WelfareChargeVo>> WelfareManager::getCZCfgs() const {
    std::vector<std::shared_ptr<WelfareChargeVo>> rows;
    for (const auto& [id, row] : WelfareXmlMgr::getInstance()->chargeDic()) rows.push_back(row);
    return rows;
}

void WelfareManager::setCZAwardInfo(const std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4105Info>>& list) {
    // The list is a full replacement: offers it does not name lose their info. If an id comes
    // twice, the later entry stays.
    _czAwardList.clear();
    for (const auto& e : list)
        if (e) _czAwardList[wireValue(e->a_id)] = e;
}

std::shared_ptr<Socket::welfareCmd::SCMD4105Info> WelfareManager::getCZAwardInfo(int32_t id) const {
    auto it = _czAwardList.find(id);
    return it == _czAwardList.end() ? nullptr : it->second;
}

int32_t WelfareManager::awardDay() const {
    // Read from the login award model at each call, so no copy here can go stale.
    return GameBase::LoginAward::model::LoginAwardDataMgr::getInstance()->_awardDay;
}

int32_t WelfareManager::awardTurn() const {
    return GameBase::LoginAward::model::LoginAwardDataMgr::getInstance()->_awardTurn;
}

// ---- tables ----

void WelfareManager::pashWelfare() {
    SLOG::RE();
    // Filled apart and swapped in at the end. A table that cannot be read yields no rows, so the
    // map then becomes empty instead of keeping the old rows.
    decltype(_welfareCfgDic) rows;
    TableRows::eachItem(WELFARE_FILE, [&rows](const TableRows::Row& row) {
        auto cfg = std::make_shared<vo::WelfareCfg>();
        cfg->id = row.integer("id");
        readAward(row, *cfg);
        cfg->process = row.integer("process");
        cfg->name = row.text("name");
        cfg->des = row.text("des");
        cfg->des2 = row.text("des2");
        // Rows with the same id are appended in file order, which is the order the index of
        // setWelfareState refers to. The id is still readable here because std::move only casts;
        // the pointer is taken over inside push_back.
        rows[cfg->id].push_back(std::move(cfg));
    });
    _welfareCfgDic = std::move(rows);
    SLOG::PE("welfare");
}

void WelfareManager::pashZF() {
    SLOG::RE();
    decltype(_zfCfgDic) rows;
    TableRows::eachItem(ZF_FILE, [&rows](const TableRows::Row& row) {
        auto cfg = std::make_shared<vo::ZFCfg>();
        cfg->id = row.integer("id");
        readAward(row, *cfg);
        // Grouped by the "turn" column, not by id; getZfCfg looks the rows up by that number.
        rows[row.integer("turn")].push_back(std::move(cfg));
    });
    _zfCfgDic = std::move(rows);
    SLOG::PE("welfare_fz");
}

void WelfareManager::pashTili() {
    SLOG::RE();
    decltype(_tlCfgArr) rows;
    TableRows::eachItem(TILI_FILE, [&rows](const TableRows::Row& row) {
        auto cfg = std::make_shared<vo::TLCfg>();
        cfg->id = row.integer("id");
        cfg->lv = row.integer("lv");
        cfg->title = row.text("title");
        cfg->des = row.text("des");
        cfg->value = row.integer("value");
        cfg->icon = row.integer("icon");
        // A flat list in file order, with no grouping by id or lv.
        rows.push_back(std::move(cfg));
    });
    _tlCfgArr = std::move(rows);
    SLOG::PE("tili_take");
}

}  // namespace Module::Welfare::module
