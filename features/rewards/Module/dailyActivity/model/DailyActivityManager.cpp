/*
 * Turns a list of activity windows, which may overlap, into time slots that name the activities
 * running in them. handler4211 copies the message into nodes, calculateTimeList cuts them to the
 * day and collects the times at which they must be split, and turnToVo builds the slots from
 * neighbouring times. nodes and timeDic run in parallel by index through these steps. Listeners
 * are told once the slots are complete and sorted.
 */
#include "features/rewards/Module/dailyActivity/model/DailyActivityManager.h"

#include <algorithm>

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/rewards/Module/common/WireValue.h"
#include "features/rewards/Module/dailyActivity/model/LocalCalendar.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::dailyActivity::model {

using GameBase::Log::controller::SLOG;
using rewards::wireInt;

void DailyActivityManager::handler4211(const Socket::welfareCmd::SCMD4211& message, int32_t dayBegin, int32_t dayEnd) {
    // When noList holds, the earlier slots and day bounds stay and no event is sent.
    if (rewards::noList(message.a_infoList, &Socket::welfareCmd::SCMD4211Node::a_id)) return;
    mDayBegin = dayBegin;
    mDayEnd = dayEnd;
    if (!m_itemVoArr) m_itemVoArr = std::make_shared<Slots>();
    // The same vector is emptied and refilled, so a holder of the shared pointer sees the new
    // slots.
    m_itemVoArr->clear();
    std::vector<Node> nodes;
    nodes.reserve(message.a_infoList.size());
    for (const auto& info : message.a_infoList) {
        if (!info) continue;
        nodes.push_back({wireInt(info->a_id), wireInt(info->b_beginTime), wireInt(info->c_endTime)});
    }
    Boundaries timeDic;
    calculateTimeList(nodes, timeDic);
    turnToVo(nodes, timeDic);
    ::common::Events::ParamEvent event(EVENT_DAILY_LIST_CHANGE);
    dispatchEvent(event);
}

// Cuts the node to the day in place and tells whether anything is left. For a day from 1000 to
// 2000, a window 500 to 1500 becomes 1000 to 1500 and stays, while 500 to 900 is dropped, as its
// end is not after 1000. A dropped node may already have a changed begin, so callers must go by
// the result.
bool DailyActivityManager::isContinue(Node& node) const {
    auto notice = Module::Welfare::module::WelfareXmlMgr::getInstance()->getNoticeVo(node.a_id);
    if (!notice || notice->show_in_daily == 0) return false;
    if (node.b_beginTime < mDayBegin)
        node.b_beginTime = mDayBegin;
    else if (node.b_beginTime >= mDayEnd)
        return false;
    if (node.c_endTime > mDayEnd) {
        node.c_endTime = mDayEnd;
        return true;
    }
    return node.c_endTime > mDayBegin;
}

void DailyActivityManager::calculateTimeList(std::vector<Node>& nodes, Boundaries& timeDic) const {
    // Dropped nodes keep their index and an empty time list, so nodes and timeDic stay aligned and
    // turnToVo can pass over them.
    std::vector<bool> kept(nodes.size(), false);
    timeDic.assign(nodes.size(), {});
    for (size_t i = 0; i < nodes.size(); ++i) {
        showLog(nodes[i], "before");
        kept[i] = isContinue(nodes[i]);
        if (!kept[i]) continue;
        showLog(nodes[i], "after");
        timeDic[i] = {nodes[i].b_beginTime, nodes[i].c_endTime};
    }
    for (size_t a = 0; a < nodes.size(); ++a) {
        if (!kept[a]) continue;
        // Each pair is visited once; compareTime handles both directions.
        for (size_t b = a + 1; b < nodes.size(); ++b) {
            if (!kept[b]) continue;
            // Windows that only touch do not overlap.
            if (nodes[b].b_beginTime < nodes[a].c_endTime && nodes[a].b_beginTime < nodes[b].c_endTime)
                compareTime(timeDic, a, b, nodes);
        }
    }
}

// For windows 100 to 300 and 200 to 400, the first gains 200 and the second gains 300. Both are
// then cut at the same points across their overlap, which lets checkVo recognise the common slot.
void DailyActivityManager::compareTime(Boundaries& timeDic, size_t a, size_t b, const std::vector<Node>& nodes) {
    // Each side takes the other's begin and end that lie strictly inside its own window;
    // repeats are dropped once, when the list is sorted.
    auto inside = [&](size_t own, size_t other) {
        const Node& o = nodes[own];
        for (int32_t t : {nodes[other].b_beginTime, nodes[other].c_endTime})
            if (t > o.b_beginTime && t < o.c_endTime) timeDic[own].push_back(t);
    };
    inside(a, b);
    inside(b, a);
}

void DailyActivityManager::turnToVo(const std::vector<Node>& nodes, Boundaries& timeDic) {
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<DailyItemVo>> voDic;
    for (size_t i = 0; i < nodes.size(); ++i) {
        auto& times = timeDic[i];
        if (times.empty()) continue;
        // The split times were appended in pair order. Sorting puts equal times side by side,
        // which unique needs, and makes neighbours the bounds of a slot.
        std::sort(times.begin(), times.end());
        times.erase(std::unique(times.begin(), times.end()), times.end());
        // Continuing with 100, 200, 300 and 200, 300, 400, the slots are 100 to 200 with the first
        // id, 200 to 300 with both, and 300 to 400 with the second.
        for (size_t k = 1; k < times.size(); ++k) checkVo(voDic, times[k - 1], times[k], nodes[i].a_id);
    }
    // Slots were added activity by activity, so they need ordering by time; those with the same
    // begin keep the order in which they were added.
    std::stable_sort(m_itemVoArr->begin(), m_itemVoArr->end(),
                     [](const auto& x, const auto& y) { return x->beginTime < y->beginTime; });
}

void DailyActivityManager::checkVo(std::map<std::pair<int32_t, int32_t>, std::shared_ptr<DailyItemVo>>& voDic,
                                   int32_t begin, int32_t end, int32_t id) {
    auto& slot = voDic[{begin, end}];
    if (slot) {
        // An id sent twice with the same window is listed once in the slot.
        if (std::find(slot->idList.begin(), slot->idList.end(), id) == slot->idList.end()) slot->idList.push_back(id);
        return;
    }
    slot = std::make_shared<DailyItemVo>();
    slot->beginTime = begin;
    slot->endTime = end;
    slot->idList.push_back(id);
    // The list and the map share the object, so ids added to the slot later appear in the list
    // too.
    m_itemVoArr->push_back(slot);
}

void DailyActivityManager::showLog(const Node& node, const char* when) {
    auto stamp = [](int32_t seconds) {
        const std::tm t = LocalCalendar::local(seconds);
        // tm_mon counts from 0, hence the + 1. Numbers are not padded, so five past nine prints as
        // 9:5:0.
        return std::to_string(t.tm_mon + 1) + "-" + std::to_string(t.tm_mday) + "|" + std::to_string(t.tm_hour) + ":" +
               std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec);
    };
    const std::string tag = std::string("------") + when + "--change----";
    SLOG::INFO(tag + "begin----");
    SLOG::INFO("id:" + std::to_string(node.a_id));
    SLOG::INFO("beginTime:" + stamp(node.b_beginTime));
    SLOG::INFO("endTime:" + stamp(node.c_endTime));
    SLOG::INFO(tag + "end----");
}

}  // namespace Module::dailyActivity::model
