/*
 * Holds the plunder records and announces changes on the global bus, so views can redraw without
 * knowing who changed them. Changes to the report list's contents go through setReportList, which
 * stores the list and then derives the defence tab's count and the "new" mark from it. Marking
 * reports as read is the exception: it alters the shared report objects silently and relies on the
 * caller to assign the list again.
 */
#include "features/arena/Module/pvp/model/PVPManager.h"

#include <algorithm>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::pvp::model {

using ::common::Events::GameDispatcher;
using GameBase::Main::event::MainStatusEvent;
using Module::arena::model::val;

PVPManager::PVPManager() = default;

PVPManager::~PVPManager() = default;

void PVPManager::setRobInfo(std::shared_ptr<Socket::pvpCmd::SCMD1900> value) {
    _robInfo = std::move(value);
    GameDispatcher::sendNotify(PVPEvent::ROB_INFO_CHANGE);
}

void PVPManager::setReportList(ReportList value) {
    // Must come before the events: the count below and checkNewLabel both read the stored list, as
    // may listeners.
    _reportList = std::move(value);
    GameDispatcher::sendNotify(PVPEvent::REPORT_LIST_CHANGE);
    GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                               runtime::Value::object({{"type", runtime::Value(CONTENT_TYPE)},
                                                       {"key", runtime::Value(DEFEND_TAB_KEY)},
                                                       {"msgNum", runtime::Value(newDefendReportNum())}}));
    checkNewLabel();
}

// The event is sent with false as well, so a mark shown earlier goes out once the feature is
// closed or no report is new.
void PVPManager::checkNewLabel() {
    bool show = false;
    if (GameBase::GameMain::Model::EntryMgr::getInstance()->checkOpen(FEATURE_ID))
        show = newDefendReportNum() > 0 || Module::arena::model::ArenaManager::instance()->newReportNum() > 0;
    GameDispatcher::sendNotify(
        MainStatusEvent::NEW_TIP_STATUS_CHANGE,
        runtime::Value::object({{"type", runtime::Value(CONTENT_TYPE)}, {"show", runtime::Value(show)}}));
}

// The result is a new vector, but its entries point to the same report objects, so a flag changed
// through it also changes in the stored list.
PVPManager::ReportList PVPManager::getReportListByType(int32_t type) const {
    ReportList out;
    for (const auto& report : _reportList)
        if (type == 0 || val(report->b_type) == type) out.push_back(report);
    return out;
}

// Removes the first report with this id from a copy, then assigns the copy so that the count and
// mark are worked out again.
void PVPManager::deleteReport(int32_t id) {
    ReportList list = _reportList;
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& r) { return r->a_reportId == id; });
    if (it != list.end()) list.erase(it);
    setReportList(std::move(list));
}

// Counts reports that are both defensive and new: a new defence, a new attack and a read defence
// give 1.
int32_t PVPManager::newDefendReportNum() const {
    return static_cast<int32_t>(std::count_if(_reportList.begin(), _reportList.end(), [](const auto& r) {
        return val(r->b_type) == REPORT_DEFEND && val(r->i_isNew) == 1;
    }));
}

void PVPManager::setAllReportRead() {
    for (const auto& report : _reportList) report->i_isNew = Socket::Int8(0);
}

void PVPManager::setWeekAward(std::shared_ptr<Socket::pvpCmd::SCMD1906> value) {
    _weekAward = std::move(value);
    GameDispatcher::sendNotify(PVPEvent::WEEK_AWARD_INFO_CHANGE);
}

}  // namespace Module::pvp::model
